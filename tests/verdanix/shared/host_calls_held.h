// The builders' noise and curve seams held at a way of calling the host for a test's scope.
#pragma once

#include "shared/host_calls.h"

namespace verdanix::testing {

// Holds the noise seam at `noise` and the curve seam at `curves` while it lives, and both batched again
// after, however the test ends: the settings are process-wide.
class HostCallsHeld {
 public:
  explicit HostCallsHeld(HostCalls noise, HostCalls curves = HostCalls::kBatched) {
    SetHostCalls(HostSeam::kNoise, noise);
    SetHostCalls(HostSeam::kCurves, curves);
  }
  ~HostCallsHeld() {
    SetHostCalls(HostSeam::kNoise, HostCalls::kBatched);
    SetHostCalls(HostSeam::kCurves, HostCalls::kBatched);
  }
  HostCallsHeld(const HostCallsHeld&) = delete;
  HostCallsHeld& operator=(const HostCallsHeld&) = delete;
};

}  // namespace verdanix::testing
