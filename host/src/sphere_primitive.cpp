#include "host/sphere_primitive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <unordered_map>
#include <vector>

namespace host {
namespace {

constexpr std::int32_t kDefaultRadius = 100;
constexpr std::int32_t kDefaultSegments = 24;

// One face of the cube [-1, 1]³: the lattice point (u, v) of the face lies at origin + u·du + v·dv, in
// lattice steps. The axes are chosen so that du × dv points out of the cube.
struct CubeFace {
  std::array<int, 3> origin;  // in units of the half edge: -1 or 1 per axis
  std::array<int, 3> du;
  std::array<int, 3> dv;
};

constexpr std::array<CubeFace, 6> kFaces{{
    {{1, -1, 1}, {0, 0, -1}, {0, 1, 0}},   // +x
    {{-1, -1, -1}, {0, 0, 1}, {0, 1, 0}},  // -x
    {{-1, 1, 1}, {1, 0, 0}, {0, 0, -1}},   // +y
    {{-1, -1, -1}, {1, 0, 0}, {0, 0, 1}},  // -y
    {{-1, -1, 1}, {1, 0, 0}, {0, 1, 0}},   // +z
    {{1, -1, -1}, {-1, 0, 0}, {0, 1, 0}},  // -z
}};

// Lattice coordinates run from 0 to 2s per axis (twice the segment count, so the half edge is s).
std::uint64_t LatticeKey(const std::array<std::int64_t, 3>& c) {
  return (static_cast<std::uint64_t>(c[0]) << 42) | (static_cast<std::uint64_t>(c[1]) << 21) |
         static_cast<std::uint64_t>(c[2]);
}

struct SphereBuilder {
  std::int32_t segments;
  double radius;
  std::unordered_map<std::uint64_t, std::int32_t> edgePoints;  // points shared between faces
  PointList& points;
  PolygonList& polygons;

  // The index of lattice point (u, v) of `face`, made on first use.
  std::int32_t PointIndex(const CubeFace& face, std::int32_t u, std::int32_t v) {
    std::array<std::int64_t, 3> c{};
    for (int axis = 0; axis < 3; ++axis) {
      c[axis] =
          static_cast<std::int64_t>(face.origin[axis] + 1) * segments + 2LL * (face.du[axis] * u + face.dv[axis] * v);
    }
    const bool onEdge = u == 0 || v == 0 || u == segments || v == segments;
    if (onEdge) {
      const auto [it, inserted] = edgePoints.try_emplace(LatticeKey(c), static_cast<std::int32_t>(points.size()));
      if (!inserted) return it->second;
    }
    const double scale = 1.0 / segments;
    Vector p{static_cast<double>(c[0]) * scale - 1.0, static_cast<double>(c[1]) * scale - 1.0,
             static_cast<double>(c[2]) * scale - 1.0};
    const double length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    points.push_back(p * (radius / length));
    return static_cast<std::int32_t>(points.size() - 1);
  }

  void AddFace(const CubeFace& face) {
    const std::int32_t side = segments + 1;
    std::vector<std::int32_t> grid(static_cast<std::size_t>(side) * side);
    for (std::int32_t v = 0; v <= segments; ++v) {
      for (std::int32_t u = 0; u <= segments; ++u)
        grid[static_cast<std::size_t>(v) * side + u] = PointIndex(face, u, v);
    }
    for (std::int32_t v = 0; v < segments; ++v) {
      for (std::int32_t u = 0; u < segments; ++u) {
        const std::size_t row = static_cast<std::size_t>(v) * side;
        const std::size_t next = row + side;
        polygons.push_back({grid[row + u], grid[row + u + 1], grid[next + u + 1], grid[next + u]});
      }
    }
  }
};

}  // namespace

std::unique_ptr<BaseObject> AllocSpherePrimitive() {
  auto sphere = std::make_unique<BaseObject>(HOST_SPHERE_PRIMITIVE);
  sphere->SetName("Sphere");
  sphere->Data().SetInt32(HOST_SPHERE_RADIUS, kDefaultRadius);
  sphere->Data().SetInt32(HOST_SPHERE_SEGMENTS, kDefaultSegments);
  sphere->Data().SetInt32(HOST_SPHERE_TYPE, HOST_SPHERE_TYPE_HEXAHEDRON);
  return sphere;
}

std::unique_ptr<PolygonObject> PolygonizeSphere(const BaseObject& sphere) {
  if (sphere.GetType() != HOST_SPHERE_PRIMITIVE) return nullptr;
  const BaseContainer& data = sphere.Data();
  const std::int32_t segments =
      std::clamp(data.GetInt32(HOST_SPHERE_SEGMENTS, kDefaultSegments), 1, HOST_SPHERE_MAX_SEGMENTS);
  const double radius = data.GetFloat(HOST_SPHERE_RADIUS, kDefaultRadius);
  const std::int64_t quadsPerFace = static_cast<std::int64_t>(segments) * segments;
  auto result = PolygonObject::Alloc(0, 0);
  if (!result) return nullptr;
  try {
    result->Points().reserve(static_cast<std::size_t>(6 * quadsPerFace + 2));
    result->Polygons().reserve(static_cast<std::size_t>(6 * quadsPerFace));
    SphereBuilder builder{segments, radius, {}, result->Points(), result->Polygons()};
    for (const CubeFace& face : kFaces) builder.AddFace(face);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  result->SetName(sphere.GetName());
  return result;
}

}  // namespace host
