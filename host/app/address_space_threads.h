// The threads a run gives itself under a memory limit: an address-space limit, or the room a memory
// control group leaves the run. Each thread beyond the first takes memory that a run on one thread does
// not: its stack (8 MB of address space, less of it resident) and what it holds while it works (the pieces
// of a file it formats, the object it builds beside the others). A run takes one thread more for every
// kAddressSpacePerThread of its limit, so that the threads beyond the first take at most about an eighth
// of it, and the threads grow with the limit: a larger limit never gives fewer.
#pragma once

#include <cstdint>

namespace vxhost {

inline constexpr std::uint64_t kAddressSpacePerThread = std::uint64_t{128} << 20;

// At most `jobs` threads, and under a limit of `limitBytes` (0: none) one for the first
// kAddressSpacePerThread of it and one more for each further one; at least 1.
unsigned ThreadsThatFit(unsigned jobs, std::uint64_t limitBytes);

}  // namespace vxhost
