// The points of the leaf grids, written leaf after leaf straight into the leaves object, scaled, with the
// extents taken over them on the way: no grid of the whole tree is held between the leaf stage and the
// object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/math.h"
#include "host/objects.h"

namespace verdanix {

// The point list of a polygon object, which the leaf points go into.
using ObjectPointList = std::remove_reference_t<decltype(std::declval<host::PolygonObject&>().Points())>;

class LeafPointWriter {
 public:
  // Leaves of the template `grid` (rows of `cols` + 1 points, row after row) appended to `r_points`, every
  // point multiplied by `scale`.
  LeafPointWriter(std::span<const host::Vector> grid, std::int32_t cols, double scale, ObjectPointList& r_points);

  // Appends one leaf: its point j is (frame * (grid[j] * size) + anchor + rowNoise[row of j]) * scale, the
  // products and sums of host::Matrix * host::Vector in their order. `rowNoise` has one entry per row.
  void AppendLeaf(const host::Matrix& frame, double size, const host::Vector& anchor,
                  std::span<const host::Vector> rowNoise);

  // Writes the points still staged and gives the extents of every appended point: those that extending
  // +infinity and -infinity point by point with std::min and std::max gives, to the bit.
  void Finish(host::Vector& r_min, host::Vector& r_max);

 private:
  void Flush();

  ObjectPointList& points_;
  std::vector<host::Vector> grid_;
  std::int32_t cols_ = 0;
  double scale_ = 1.0;
  // Whole leaves on their way into `points_` (see StagedAppend).
  std::vector<host::Vector> stage_;
  std::size_t staged_ = 0;
  // The extents of the points flushed so far.
  host::Vector min_;
  host::Vector max_;
};

}  // namespace verdanix
