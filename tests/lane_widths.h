// Every vector path against the plain one: tests run their cases at each lane width through the one cap
// (host/lanes/processor.h) and put back the cap the environment set when they end.
#pragma once

#include "host/lanes/processor.h"

namespace vxtest {

// The widths to test at, widest first; a width the processor lacks runs the next narrower path.
inline constexpr int kLaneWidths[] = {host::lanes::kEight, host::lanes::kFour, host::lanes::kPlain};

// Holds the cap at the width given while it lives, and puts the environment's cap back after.
class LanesAtMost {
 public:
  explicit LanesAtMost(int lanes) { host::lanes::SetLanesAtMost(lanes); }
  ~LanesAtMost() { host::lanes::SetLanesAtMost(host::lanes::LanesAtMostFromEnvironment()); }
  LanesAtMost(const LanesAtMost&) = delete;
  LanesAtMost& operator=(const LanesAtMost&) = delete;
};

}  // namespace vxtest
