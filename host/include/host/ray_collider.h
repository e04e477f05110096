// The ray collider library: casts rays against the faces of a polygon object, in the object's own point
// space, and reports the nearest hit with the normal of the face that was hit.
//
// Faces: a quad (a, b, c, d) is cast as the triangles (a, b, c) and (a, c, d), a triangle (c == d) as
// (a, b, c). A face's normal is (b - a) x (c - a) of its triangle, normalised. With the two-sided option
// off, this collider counts only the faces whose normal points against the ray (dot(normal, direction)
// < 0), so a ray leaving a face through its back passes it; with the option on every face counts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/math.h"

namespace host {

class PolygonObject;

constexpr std::int32_t ID_HOST_RAY_COLLIDER_LIBRARY = 1000499;

struct RayHit {
  Vector point;
  Vector faceNormal;
  double distance = 0.0;      // along the ray, from its origin
  std::int32_t polygon = -1;  // the polygon of the object that was hit
};

class RayCollider {
 public:
  RayCollider();
  ~RayCollider();
  RayCollider(const RayCollider&) = delete;
  RayCollider& operator=(const RayCollider&) = delete;

  // Takes a copy of the object's faces. `forceRebuild` rebuilds even when this collider was already
  // prepared for the same object. False (no faces) when a corner index lies outside the points.
  bool Init(const PolygonObject& object, bool forceRebuild);
  // Casts one ray from `origin` along `direction` (normalised here) up to `length`. True when it hits a
  // face; the nearest hit is then kept for GetNearestIntersection.
  bool Intersect(const Vector& origin, const Vector& direction, double length, bool twoSided);
  // The nearest hit of the last ray; false when it hit nothing.
  bool GetNearestIntersection(RayHit* hit) const;

 private:
  struct Triangle {
    Vector a, b, c;
    Vector normal;
    std::int32_t polygon;
  };
  struct Node {
    Vector low, high;        // bounds of the node's triangles
    std::int32_t first = 0;  // a leaf: its first triangle; an inner node: its second child
    std::int32_t count = 0;  // triangles of a leaf, 0 for an inner node (its first child follows it)
  };
  std::int32_t Build(std::int32_t first, std::int32_t count);

  const PolygonObject* preparedFor_ = nullptr;
  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
  bool hasHit_ = false;
  RayHit hit_;
};

// Whether the library is present. While it is missing, AllocRayCollider gives nothing. For tests of the
// "library missing" paths.
bool RayColliderLibraryAvailable();
void SetRayColliderLibraryAvailable(bool available);

// A new collider, or nullptr while the library is missing.
std::unique_ptr<RayCollider> AllocRayCollider();

}  // namespace host
