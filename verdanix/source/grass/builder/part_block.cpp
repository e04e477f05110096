/*
 * Appends one instance's grid to the end of a part's points and counts it in the block; a refusal
 * leaves the block's counts as they were, and one for lack of room also sets overflowed, on which
 * a build loop can stop.
 */
#include "grass/builder/part_block.h"

#include <algorithm>
#include <cstring>

namespace verdanix::flower {

bool AppendGrid(const host::VectorArray& grid, host::VectorArray& r_points, PartBlock& r_block) {
  const std::int64_t n = r_block.PointsPerInstance();
  if (n == 0 || grid.Count() != n) return false;
  const std::int64_t at = r_points.Count();
  if (at + n > MAX_FLOWER_POINTS) {
    r_block.overflowed = true;
    return false;
  }
  // Grows by doubling, so that appending instance after instance stays linear.
  const bool grown = (at + n <= r_points.Capacity() || r_points.Reserve(std::max(at + n, 2 * r_points.Capacity()))) &&
                     r_points.Resize(at + n);
  if (!grown) {
    r_block.overflowed = true;
    return false;
  }
  // Data() is read after the growth, which may move the array; `at` is still the old count, so the
  // grid lands right behind the earlier points.
  std::memcpy(static_cast<void*>(r_points.Data() + at), grid.Data(),
              static_cast<std::size_t>(n) * sizeof(host::Vector));
  ++r_block.instances;
  r_block.pointCount += n;
  return true;
}

}  // namespace verdanix::flower
