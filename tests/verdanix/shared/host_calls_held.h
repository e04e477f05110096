// The builders' noise and curve seams held at a way of calling the host for a test's scope.
#pragma once

#include "shared/build_noise.h"
#include "shared/curve_values.h"
#include "shared/host_calls.h"

namespace verdanix::testing {

// Holds the noise seam at `noise` and the curve seam at `curves` while it lives, and both batched again
// after, however the test ends: the settings are process-wide.
class HostCallsHeld {
 public:
  explicit HostCallsHeld(HostCalls noise, HostCalls curves = HostCalls::kBatched) {
    SetHostNoiseCalls(noise);
    SetHostCurveCalls(curves);
  }
  ~HostCallsHeld() {
    SetHostNoiseCalls(HostCalls::kBatched);
    SetHostCurveCalls(HostCalls::kBatched);
  }
  HostCallsHeld(const HostCallsHeld&) = delete;
  HostCallsHeld& operator=(const HostCallsHeld&) = delete;
};

}  // namespace verdanix::testing
