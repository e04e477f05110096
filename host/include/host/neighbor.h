// The host's polygon adjacency (`Neighbor`): for every point of a mesh, the polygons that use it. It is
// built from a point count, a polygon array and a polygon count (no selection); the geometry library's
// vertex normals use it.
//
// Stand-in choices:
// - A polygon uses each of its distinct corner indices once: a, b, c, and d when d differs from c (a
//   triangle repeats c in d); a degenerate polygon that repeats a corner is listed once for that point.
// - The polygons of a point are listed in ascending polygon index.
// - Building fails (Init returns false, the adjacency stays empty) when a count is negative, the polygon
//   array is null while the polygon count is positive, a corner index lies outside 0 .. pointCount - 1, or
//   memory runs out.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/objects.h"

namespace host {

class Neighbor {
 public:
  Neighbor() = default;

  // Builds the adjacency; true when it could be built. A second call rebuilds it.
  bool Init(std::int32_t pointCount, const Polygon* polygons, std::int32_t polygonCount);
  bool IsBuilt() const { return built_; }
  std::int32_t GetPointCount() const { return built_ ? static_cast<std::int32_t>(offsets_.size()) - 1 : 0; }
  // The indices of the polygons using `point`, ascending; empty for a point outside the mesh or when the
  // adjacency is not built. The span stays valid until the next Init.
  std::span<const std::int32_t> GetPointPolys(std::int32_t point) const;

 private:
  bool built_ = false;
  std::vector<std::int64_t> offsets_;  // pointCount + 1 entries into polys_
  std::vector<std::int32_t> polys_;    // polygon indices, grouped by point
};

}  // namespace host
