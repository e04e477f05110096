// What a part step leaves for the assembly: how many instances it built and where their swept grids lie
// in the working point list.
#pragma once

#include <cstdint>

#include "host/array.h"
#include "host/objects.h"

namespace verdanix::flower {

// Points and polygons of a build, at most: the host's arrays are indexed by 32-bit numbers, and the
// working lists must stay within memory. A build that would pass either gives an empty object instead.
inline constexpr std::int64_t kMaxFlowerPoints = 50'000'000;
inline constexpr std::int64_t kMaxFlowerPolygons = 50'000'000;

enum class GridKind : std::uint8_t { kStrip, kTube };

struct PartBlock {
  GridKind kind = GridKind::kStrip;
  std::int64_t instances = 0;  // instances whose grids were appended
  std::int32_t rows = 0;       // rows of one instance's grid
  std::int32_t columns = 0;    // points per row
  std::int64_t firstPoint = 0;
  std::int64_t pointCount = 0;
  // An instance was refused because the points would pass kMaxFlowerPoints or memory ran out: the list
  // takes no more, and the part's loop stops.
  bool overflowed = false;

  std::int64_t PointsPerInstance() const { return static_cast<std::int64_t>(rows) * columns; }
  // Quadrangles of one instance: a strip's rows x (columns - 1), a tube's rows x columns.
  std::int64_t PolygonsPerInstance() const {
    if (rows < 2 || columns < 1) return 0;
    const std::int64_t across = kind == GridKind::kStrip ? columns - 1 : columns;
    return (rows - 1) * across;
  }
  std::int64_t PolygonCount() const { return instances * PolygonsPerInstance(); }
};

// Appends one instance's swept grid. A grid that is not rows x columns long (a sweep that could not run)
// is not appended; the part then keeps only the instances that were. A grid that would take the list past
// kMaxFlowerPoints, or that memory cannot hold, is refused and marks the block as overflowed.
bool AppendGrid(const host::VectorArray& grid, host::PointList& r_points, PartBlock& r_block);

// The points in a list the parts append to.
inline std::int64_t PointCount(const host::PointList& points) { return static_cast<std::int64_t>(points.size()); }

}  // namespace verdanix::flower
