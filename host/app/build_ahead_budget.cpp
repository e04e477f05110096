/*
 * Picks the budget in bytes: with 1024 MiB left, a request for 800 gives 512 MiB, no request 256
 * MiB.
 */
#include "build_ahead_budget.h"

#include <algorithm>

namespace vxhost {

std::uint64_t BuildAheadBudget(std::optional<std::uint64_t> givenMegabytes, std::uint64_t memoryLeft) {
  constexpr std::uint64_t kMegabyte = 1024 * 1024;
  if (givenMegabytes) return std::min(*givenMegabytes * kMegabyte, memoryLeft / 2);
  return std::min(kDefaultBuildAheadBytes, memoryLeft / 4);
}

}  // namespace vxhost
