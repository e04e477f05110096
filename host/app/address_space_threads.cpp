/*
 * Turns a memory limit into a thread count: with 16 jobs, 1 GiB gives 8 threads and 100 MiB still
 * gives 1.
 */
#include "address_space_threads.h"

#include <algorithm>

namespace vxhost {

unsigned ThreadsThatFit(unsigned jobs, std::uint64_t limitBytes) {
  if (limitBytes == 0) return std::max(1u, jobs);
  const std::uint64_t fit = std::max<std::uint64_t>(1, limitBytes / kAddressSpacePerThread);
  return static_cast<unsigned>(std::clamp<std::uint64_t>(fit, 1, std::max(1u, jobs)));
}

}  // namespace vxhost
