/*
 * Appends one instance's grid to the shared point list and counts it in its part's block, whose
 * overflow flag ends the grass and leaf loops.
 */
#include "flower/builder/part_block.h"

#include <algorithm>
#include <new>

#include "host/allocator.h"

namespace verdanix::flower {

bool AppendGrid(const host::VectorArray& grid, host::PointList& r_points, PartBlock& r_block) {
  const std::int64_t n = r_block.PointsPerInstance();
  // A grid of the wrong size is refused without raising the overflow flag.
  if (n == 0 || grid.Count() != n) return false;
  const std::int64_t at = PointCount(r_points);
  if (at + n > kMaxFlowerPoints) {
    r_block.overflowed = true;
    return false;
  }
  try {
    // Grows by doubling, so that appending instance after instance stays linear.
    if (static_cast<std::size_t>(at + n) > r_points.capacity()) {
      r_points.reserve(std::max(static_cast<std::size_t>(at + n), 2 * r_points.capacity()));
    }
    r_points.insert(r_points.end(), grid.Data(), grid.Data() + n);
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    r_block.overflowed = true;
    return false;
  }
  // Counted only once the insert has succeeded, so a refused grid leaves the block's counts
  // matching the list.
  ++r_block.instances;
  r_block.pointCount += n;
  return true;
}

}  // namespace verdanix::flower
