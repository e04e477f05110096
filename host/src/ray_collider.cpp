/*
 * Finds the nearest triangle a ray meets, using a binary tree of bounding boxes. Init copies the
 * object's polygons as triangles, and Build reorders them so that each leaf covers a contiguous
 * run. Intersect walks the tree with a stack, skipping boxes beyond the nearest hit so far, and
 * keeps the result for GetNearestIntersection. Init must come before Intersect, and each new ray
 * or rebuild discards the last hit.
 */
#include "host/ray_collider.h"

#include <algorithm>
#include <cmath>

#include "host/objects.h"

namespace host {
namespace {

constexpr std::int32_t kLeafSize = 4;
bool gAvailable = true;

Vector Min(const Vector& a, const Vector& b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector Max(const Vector& a, const Vector& b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
double Axis(const Vector& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Whether the ray (origin, inverse direction) meets the box before `limit`.
bool HitsBox(const Vector& low, const Vector& high, const Vector& origin, const Vector& inverse, double limit) {
  // The stretch from near to far is the part of the ray inside all slabs so far. Starting at 0
  // leaves out boxes behind the origin.
  double near = 0.0;
  double far = limit;
  for (int axis = 0; axis < 3; ++axis) {
    const double o = Axis(origin, axis);
    const double inv = Axis(inverse, axis);
    // For a direction component of 0, inv is infinite: an origin between the planes gives opposite
    // infinities and no limit, one outside gives two of the same sign and an empty stretch.
    double t0 = (Axis(low, axis) - o) * inv;
    double t1 = (Axis(high, axis) - o) * inv;
    if (std::isnan(t0) || std::isnan(t1)) {
      // A direction component of 0 with the origin on the slab's plane: inside when within the slab.
      if (o < Axis(low, axis) || o > Axis(high, axis)) return false;
      continue;
    }
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return false;
  }
  return true;
}

// The nodes Build makes over `count` triangles.
std::size_t NodeCount(std::int32_t count) {
  // Must split as Build does, or the reserved size would be wrong. For 10 triangles: two halves of
  // 5, each a node with leaves of 2 and 3, so 1 + 3 + 3 = 7.
  if (count <= kLeafSize) return count > 0 ? 1 : 0;
  const std::int32_t half = count / 2;
  return 1 + NodeCount(half) + NodeCount(count - half);
}

}  // namespace

RayCollider::RayCollider() = default;
RayCollider::~RayCollider() = default;

bool RayCollider::Init(const PolygonObject& object, bool forceRebuild) {
  // The object is recognised by its address alone, so after its points or polygons change the
  // caller must pass forceRebuild.
  if (!forceRebuild && preparedFor_ == &object) return !triangles_.empty();
  preparedFor_ = &object;
  triangles_.clear();
  nodes_.clear();
  hasHit_ = false;
  const std::int32_t points = object.GetPointCount();
  const Vector* p = object.GetPointR();
  const auto inside = [points](std::int32_t i) { return i >= 0 && i < points; };
  const auto add = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t polygon) {
    // Corners are copied, so later edits of the object do not reach the collider. The normal's
    // side follows the order a, b, c.
    triangles_.push_back({p[a], p[b], p[c], Normalize(Cross(p[b] - p[a], p[c] - p[a])), polygon});
  };
  // The lists made to their final size at once: grown by doubling, a list and the larger one it moves to
  // would be held together.
  std::size_t triangles = 0;
  for (std::int32_t i = 0; i < object.GetPolygonCount(); ++i) triangles += object.GetPolygonR()[i].IsTriangle() ? 1 : 2;
  triangles_.reserve(triangles);
  nodes_.reserve(NodeCount(static_cast<std::int32_t>(triangles)));
  for (std::int32_t i = 0; i < object.GetPolygonCount(); ++i) {
    const Polygon& q = object.GetPolygonR()[i];
    if (!inside(q.a) || !inside(q.b) || !inside(q.c) || !inside(q.d)) {
      // One index out of range rejects the whole object; with no nodes built, Intersect finds
      // nothing.
      triangles_.clear();
      return false;
    }
    add(q.a, q.b, q.c, i);
    // A quadrangle is cut along its a-c diagonal, and both halves report the same polygon index.
    if (!q.IsTriangle()) add(q.a, q.c, q.d, i);
  }
  if (!triangles_.empty()) Build(0, static_cast<std::int32_t>(triangles_.size()));
  return true;
}

// Nodes are stored parent first, so a first child stands at its parent's index + 1 and only the
// second child's index is kept, in `first`. A count of 0 marks such an inner node. With 10
// triangles the root is 0 and its children are 1 and 4.
std::int32_t RayCollider::Build(std::int32_t first, std::int32_t count) {
  const auto index = static_cast<std::int32_t>(nodes_.size());
  nodes_.emplace_back();
  Vector low = triangles_[first].a, high = low;
  Vector centreLow{1e300, 1e300, 1e300}, centreHigh{-1e300, -1e300, -1e300};
  for (std::int32_t i = first; i < first + count; ++i) {
    const Triangle& t = triangles_[i];
    low = Min(Min(low, t.a), Min(t.b, t.c));
    high = Max(Max(high, t.a), Max(t.b, t.c));
    const Vector centre = (t.a + t.b + t.c) / 3.0;
    centreLow = Min(centreLow, centre);
    centreHigh = Max(centreHigh, centre);
  }
  nodes_[index].low = low;
  nodes_[index].high = high;
  if (count <= kLeafSize) {
    nodes_[index].first = first;
    nodes_[index].count = count;
    return index;
  }
  // The split runs along the axis where the triangles' centres spread widest.
  const Vector extent = centreHigh - centreLow;
  const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  const std::int32_t half = count / 2;
  // Splitting by number rather than by position makes both halves non-empty even when all centres
  // coincide, so the recursion ends.
  std::nth_element(triangles_.begin() + first, triangles_.begin() + first + half, triangles_.begin() + first + count,
                   [axis](const Triangle& l, const Triangle& r) {
                     // The corner sum is three times the centre and sorts the same without the
                     // division.
                     return Axis(l.a + l.b + l.c, axis) < Axis(r.a + r.b + r.c, axis);
                   });
  // Has to be built before the second half, so that it lands directly behind its parent.
  Build(first, half);
  const std::int32_t second = Build(first + half, count - half);
  nodes_[index].first = second;
  return index;
}

bool RayCollider::Intersect(const Vector& origin, const Vector& direction, double length, bool twoSided) {
  hasHit_ = false;
  const Vector dir = Normalize(direction);
  // The negated comparison also turns away a NaN length.
  if (nodes_.empty() || Dot(dir, dir) == 0.0 || !(length > 0.0)) return false;
  const Vector inverse{1.0 / dir.x, 1.0 / dir.y, 1.0 / dir.z};
  // Shrinks with each hit, so that boxes and triangles farther away drop out.
  double nearest = length;
  std::vector<std::int32_t> stack{0};
  while (!stack.empty()) {
    const Node& node = nodes_[static_cast<std::size_t>(stack.back())];
    // Read before the pop, as it is needed to find the first child.
    const auto at = stack.back();
    stack.pop_back();
    if (!HitsBox(node.low, node.high, origin, inverse, nearest)) continue;
    if (node.count == 0) {
      stack.push_back(node.first);
      stack.push_back(at + 1);
      continue;
    }
    for (std::int32_t i = node.first; i < node.first + node.count; ++i) {
      const Triangle& t = triangles_[static_cast<std::size_t>(i)];
      // One-sided rays meet only triangles whose normal points against the direction; edge-on ones
      // are skipped too.
      if (!twoSided && !(Dot(t.normal, dir) < 0.0)) continue;
      // Moeller-Trumbore: the ray's distance and the hit's barycentric coordinates.
      const Vector e1 = t.b - t.a;
      const Vector e2 = t.c - t.a;
      const Vector pv = Cross(dir, e2);
      const double det = Dot(e1, pv);
      // The ray is parallel to the triangle's plane, or the triangle has no area.
      if (det == 0.0) continue;
      const Vector tv = origin - t.a;
      const double u = Dot(tv, pv) / det;
      if (u < 0.0 || u > 1.0) continue;
      const Vector qv = Cross(tv, e1);
      const double v = Dot(dir, qv) / det;
      if (v < 0.0 || u + v > 1.0) continue;
      const double distance = Dot(e2, qv) / det;
      // A hit exactly at the ray's length counts, and of two equally near triangles the one tested
      // later wins.
      if (distance < 0.0 || distance > nearest) continue;
      nearest = distance;
      hasHit_ = true;
      hit_ = {origin + dir * distance, t.normal, distance, t.polygon};
    }
  }
  return hasHit_;
}

// Passing nullptr just asks whether the last ray hit.
bool RayCollider::GetNearestIntersection(RayHit* hit) const {
  if (!hasHit_) return false;
  if (hit != nullptr) *hit = hit_;
  return true;
}

bool RayColliderLibraryAvailable() { return gAvailable; }

// Affects only later calls of AllocRayCollider; colliders already made keep working.
void SetRayColliderLibraryAvailable(bool available) { gAvailable = available; }

std::unique_ptr<RayCollider> AllocRayCollider() {
  if (!gAvailable) return nullptr;
  return std::make_unique<RayCollider>();
}

}  // namespace host
