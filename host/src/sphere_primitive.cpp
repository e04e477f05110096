#include "portable_math/portable_math.h"
#include "host/sphere_primitive.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <unordered_map>
#include <vector>

#include "host/uvw_tag.h"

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

constexpr double kPi = 3.141592653589793;

// A direction from the centre: its unit vector and its place on the texture (see the header).
struct SphereDirection {
  Vector unit;
  Vector uv;
};

// The longitude of a direction as u: 0.5 towards -z, rising towards +x, 0 and 1 towards +z.
double LongitudeU(const Vector& d) { return 0.5 + portable::Atan2(d.x, -d.z) / (2.0 * kPi); }

bool OnPoleAxis(const Vector& d) { return d.x == 0.0 && d.z == 0.0; }

SphereDirection DirectionOf(const Vector& unit) {
  const double latitude = portable::Acos(std::clamp(unit.y, -1.0, 1.0));
  return {unit, {LongitudeU(unit), latitude / kPi, 0.0}};
}

// The corners of one quad on the texture: each corner's longitude is moved by whole turns to lie within half
// a turn of the quad's own, so no quad spans the seam; a pole takes the quad's longitude.
UVWPolygon QuadUvs(const std::vector<SphereDirection>& directions, const Polygon& quad) {
  const SphereDirection* corners[4] = {&directions[static_cast<std::size_t>(quad.a)],
                                       &directions[static_cast<std::size_t>(quad.b)],
                                       &directions[static_cast<std::size_t>(quad.c)],
                                       &directions[static_cast<std::size_t>(quad.d)]};
  Vector middle;
  for (const SphereDirection* corner : corners) middle = middle + corner->unit;
  // A quad centred on a pole (odd segment counts) takes the longitude of its first corner.
  const double quadU = OnPoleAxis(middle) ? corners[0]->uv.x : LongitudeU(middle);
  Vector uv[4];
  for (int k = 0; k < 4; ++k) {
    uv[k] = corners[k]->uv;
    uv[k].x = OnPoleAxis(corners[k]->unit) ? quadU : uv[k].x + std::round(quadU - uv[k].x);
  }
  return {uv[0], uv[1], uv[2], uv[3]};
}

struct SphereBuilder {
  std::int32_t segments;
  double radius;
  std::unordered_map<std::uint64_t, std::int32_t> edgePoints;  // points shared between faces
  PointList& points;
  PolygonList& polygons;
  std::vector<SphereDirection>& directions;  // one per point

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
    directions.push_back(DirectionOf(p / length));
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
  std::vector<SphereDirection> directions;
  try {
    result->Points().reserve(static_cast<std::size_t>(6 * quadsPerFace + 2));
    result->Polygons().reserve(static_cast<std::size_t>(6 * quadsPerFace));
    directions.reserve(static_cast<std::size_t>(6 * quadsPerFace + 2));
    SphereBuilder builder{segments, radius, {}, result->Points(), result->Polygons(), directions};
    for (const CubeFace& face : kFaces) builder.AddFace(face);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // Without the memory for the tag the sphere goes without texture coordinates.
  if (std::unique_ptr<UVWTag> uvw = UVWTag::AllocForOverwrite(result->GetPolygonCount())) {
    UVWPolygon* entries = uvw->GetDataAddressW();
    const PolygonList& quads = result->Polygons();
    for (std::size_t i = 0; i < quads.size(); ++i) entries[i] = QuadUvs(directions, quads[i]);
    result->InsertTag(std::move(uvw));
  }
  result->SetName(sphere.GetName());
  return result;
}

}  // namespace host
