/*
 * Answers which polygons use a given point, from two flat arrays built once by Init. The polygon
 * numbers in polys_ are grouped by point, and offsets_ has one entry more than there are points,
 * so entries i and i + 1 bound the group of point i. GetPointPolys returns a view into polys_,
 * which the next Init invalidates.
 */
#include "host/neighbor.h"

#include <new>

#include "host/allocator.h"

namespace host {
namespace {

// The distinct corners of a polygon, in the order a, b, c, d; returns how many.
int DistinctCorners(const Polygon& p, std::int32_t (&out)[4]) {
  const std::int32_t corners[4] = {p.a, p.b, p.c, p.d};
  const int used = p.IsTriangle() ? 3 : 4;
  int count = 0;
  for (int i = 0; i < used; ++i) {
    bool seen = false;
    // A polygon that repeats a corner must be counted and listed once for that point; both passes
    // in Init rely on the same answer.
    for (int k = 0; k < count; ++k) seen = seen || out[k] == corners[i];
    if (!seen) out[count++] = corners[i];
  }
  return count;
}

}  // namespace

bool Neighbor::Init(std::int32_t pointCount, const Polygon* polygons, std::int32_t polygonCount) {
  built_ = false;
  offsets_.clear();
  polys_.clear();
  if (pointCount < 0 || polygonCount < 0) return false;
  if (polygons == nullptr && polygonCount > 0) return false;
  try {
    std::vector<std::int64_t> offsets(static_cast<std::size_t>(pointCount) + 1, 0);
    std::int32_t corners[4];
    // Count the uses of every point (validating the indices), then fill in polygon order.
    for (std::int32_t p = 0; p < polygonCount; ++p) {
      const int count = DistinctCorners(polygons[p], corners);
      for (int k = 0; k < count; ++k) {
        if (corners[k] < 0 || corners[k] >= pointCount) return false;
        ++offsets[static_cast<std::size_t>(corners[k]) + 1];
      }
    }
    // Counts sit one slot up, so the running sum turns them into starts. For triangles (0,1,2) and
    // (0,2,3) over 4 points, the counts 2,1,2,1 give offsets 0,2,3,5,6 and polys 0,1,0,0,1,1.
    for (std::size_t i = 1; i < offsets.size(); ++i) offsets[i] += offsets[i - 1];
    std::vector<std::int32_t> polys(static_cast<std::size_t>(offsets.back()));
    // A separate write position per point leaves the starts intact; filling in polygon order keeps
    // each group ascending.
    std::vector<std::int64_t> next(offsets.begin(), offsets.end() - 1);
    for (std::int32_t p = 0; p < polygonCount; ++p) {
      const int count = DistinctCorners(polygons[p], corners);
      for (int k = 0; k < count; ++k) polys[static_cast<std::size_t>(next[corners[k]]++)] = p;
    }
    // The members are replaced only after both arrays are complete, so an early return leaves them
    // empty, never half built.
    offsets_ = std::move(offsets);
    polys_ = std::move(polys);
  } catch (const std::bad_alloc&) {
    ReportAllocationFailure();
    offsets_.clear();
    polys_.clear();
    return false;
  }
  built_ = true;
  return true;
}

std::span<const std::int32_t> Neighbor::GetPointPolys(std::int32_t point) const {
  if (!built_ || point < 0 || point >= GetPointCount()) return {};
  const auto begin = static_cast<std::size_t>(offsets_[static_cast<std::size_t>(point)]);
  const auto end = static_cast<std::size_t>(offsets_[static_cast<std::size_t>(point) + 1]);
  if (begin == end) return {};
  return {polys_.data() + begin, end - begin};
}

}  // namespace host
