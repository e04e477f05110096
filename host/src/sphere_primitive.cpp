#include "host/sphere_primitive.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "host/allocator.h"
#include "host/array.h"
#include "host/direction_texture.h"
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

// Lattice coordinates run from 0 to 2s per axis (twice the segment count, so the half edge is s), in even
// steps. A lattice point on an edge of the cube has two coordinates at 0 or 2s and lies at c / 2 along
// the third, free one; its place among the 12 (s + 1) edge points is the free axis, which end of the
// cube each of the other two lies at, and c / 2. A corner counts as lying on its edge along x.
std::size_t EdgeSlot(const std::array<std::int64_t, 3>& c, std::int32_t segments) {
  const std::int64_t top = 2LL * segments;
  int free = 0;
  while (free < 3 && (c[free] == 0 || c[free] == top)) ++free;
  if (free == 3) free = 0;
  const int first = free == 0 ? 1 : 0;
  const int second = free == 2 ? 1 : 2;
  const std::size_t ends = (c[first] == top ? 2u : 0u) + (c[second] == top ? 1u : 0u);
  return ((static_cast<std::size_t>(free) * 4 + ends) * static_cast<std::size_t>(segments + 1)) +
         static_cast<std::size_t>(c[free] / 2);
}

constexpr std::int32_t kNoPoint = -1;

bool OnPoleAxis(const Vector& d) { return d.x == 0.0 && d.z == 0.0; }

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The texture coordinates are held in the tag's compact form: each point's own coordinate is shared by
// the corners at that point, and a corner whose coordinate differs (moved by whole turns so that no quad
// spans the seam, or a pole taking its quad's longitude) gets a value of its own. Until the points are
// all made, such a value is named by a negative index: -1 for the first.
std::int32_t ExtraValueIndex(std::size_t extra) { return -1 - static_cast<std::int32_t>(extra); }

// Room for the corners' own values beside the points' from the start: they lie along the seam and at the
// poles, about four per segment, so twice that spares the values a copy into a larger block at the end
// (which the host's memory reserve would then keep for the rest of the build). More still fit, copied.
std::int64_t ExtraValueRoom(std::int32_t segments) { return 8LL * segments + 16; }

struct SphereBuilder {
  std::int32_t segments;
  double radius;
  std::vector<std::int32_t> edgePoints;  // points shared between faces, by EdgeSlot; kNoPoint before made
  PointList& points;
  PolygonList& polygons;
  HostArray<UVCoordinate>& values;        // one per point, in point order
  HostArray<UVWCornerValues>& corners;    // one per polygon
  std::vector<UVCoordinate> extraValues;  // corners' own values, after the points' in the end
  std::vector<std::int32_t> grid;         // the point index of each lattice point of two rows of a face
  std::vector<Vector> units;              // the direction of each of those lattice points
  // The directions of the points made in the current row of lattice points, whose texture coordinates are
  // taken together once the row is done, and those coordinates.
  std::vector<Vector> rowDirections;
  std::vector<UVCoordinate> rowValues;
  bool texture = true;  // false once the values cannot be stored

  // The index of lattice point (u, v) of `face`, made on first use, and its direction from the centre.
  std::int32_t PointIndex(const CubeFace& face, std::int32_t u, std::int32_t v, Vector& r_unit) {
    std::array<std::int64_t, 3> c{};
    for (int axis = 0; axis < 3; ++axis) {
      c[axis] =
          static_cast<std::int64_t>(face.origin[axis] + 1) * segments + 2LL * (face.du[axis] * u + face.dv[axis] * v);
    }
    const double scale = 1.0 / segments;
    Vector p{static_cast<double>(c[0]) * scale - 1.0, static_cast<double>(c[1]) * scale - 1.0,
             static_cast<double>(c[2]) * scale - 1.0};
    const double length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    r_unit = p / length;
    const bool onEdge = u == 0 || v == 0 || u == segments || v == segments;
    if (onEdge) {
      std::int32_t& shared = edgePoints[EdgeSlot(c, segments)];
      if (shared != kNoPoint) return shared;
      shared = static_cast<std::int32_t>(points.size());
    }
    points.push_back(p * (radius / length));
    rowDirections.push_back(r_unit);
    return static_cast<std::int32_t>(points.size() - 1);
  }

  // The value corner `point` (direction `unit`) of a quad at longitude `quadU` takes: moved by whole turns
  // to lie within half a turn of the quad's, or the quad's own at a pole.
  std::int32_t CornerValue(std::int32_t point, const Vector& unit, double quadU) {
    const UVCoordinate own = values[point];
    const double u = OnPoleAxis(unit) ? quadU : own.u + std::round(quadU - own.u);
    if (SameBits(u, own.u)) return point;
    extraValues.push_back({u, own.v});
    return ExtraValueIndex(extraValues.size() - 1);
  }

  // Whether every corner of the quad keeps its point's value without the quad's longitude, off the poles:
  // - within a fifth of a turn of each other and over a tenth of a turn from the seam, the corners have the
  //   longitude of their middle between theirs (up to rounding), so none is moved by a turn;
  // - with every u strictly between 0 and a half (or a half and 1) every corner has x < 0 (x > 0), so has
  //   their middle, whose u then lies in [0, 0.5) ([0.5, 1]): less than half a turn from each corner's,
  //   which is not moved.
  bool KeepsPointValues(const std::int32_t (&quad)[4], const Vector* const (&unit)[4]) const {
    double low = 1.0;
    double high = 0.0;
    for (int k = 0; k < 4; ++k) {
      if (OnPoleAxis(*unit[k])) return false;
      low = std::min(low, values[quad[k]].u);
      high = std::max(high, values[quad[k]].u);
    }
    if (low > 0.1 && high < 0.9 && high - low < 0.2) return true;
    return (low > 0.0 && high < 0.5) || (low > 0.5 && high < 1.0);
  }

  void AddQuadValues(const std::int32_t (&quad)[4], const Vector* const (&unit)[4]) {
    if (KeepsPointValues(quad, unit)) {
      corners.Append({quad[0], quad[1], quad[2], quad[3]});
      return;
    }
    Vector middle;
    for (const Vector* corner : unit) middle = middle + *corner;
    // A quad centred on a pole (odd segment counts) takes the longitude of its first corner.
    const double quadU = OnPoleAxis(middle) ? values[quad[0]].u : DirectionLongitudeU(middle);
    std::int32_t value[4];
    for (int k = 0; k < 4; ++k) value[k] = CornerValue(quad[k], *unit[k], quadU);
    corners.Append({value[0], value[1], value[2], value[3]});
  }

  // The texture coordinates of the row's new points, in point order.
  void AppendRowValues() {
    if (texture) {
      DirectionTextureCoordinates(rowDirections, rowValues);
      for (std::size_t k = 0; k < rowDirections.size(); ++k) texture = texture && values.Append(rowValues[k]);
    }
    rowDirections.clear();
  }

  // Row v of lattice points of `face`, into slot v % 2 of the grid and the directions.
  void AddRow(const CubeFace& face, std::int32_t v) {
    const std::size_t side = static_cast<std::size_t>(segments) + 1;
    const std::size_t row = static_cast<std::size_t>(v % 2) * side;
    for (std::int32_t u = 0; u <= segments; ++u) grid[row + u] = PointIndex(face, u, v, units[row + u]);
    AppendRowValues();
  }

  // The points are made a row at a time and each row's quads right after the row above them, so only two
  // rows of lattice points are held: the same points, quads and values in the same order as every point
  // of the face first, with the working rows in cache.
  void AddFace(const CubeFace& face) {
    const std::size_t side = static_cast<std::size_t>(segments) + 1;
    grid.resize(2 * side);
    units.resize(grid.size());
    rowDirections.reserve(side);
    rowValues.resize(side);
    AddRow(face, 0);
    for (std::int32_t v = 0; v < segments; ++v) {
      AddRow(face, v + 1);
      const std::size_t row = static_cast<std::size_t>(v % 2) * side;
      const std::size_t next = static_cast<std::size_t>((v + 1) % 2) * side;
      for (std::int32_t u = 0; u < segments; ++u) {
        const std::size_t at[4] = {row + u, row + u + 1, next + u + 1, next + u};
        const std::int32_t quad[4] = {grid[at[0]], grid[at[1]], grid[at[2]], grid[at[3]]};
        polygons.push_back({quad[0], quad[1], quad[2], quad[3]});
        if (texture) AddQuadValues(quad, {&units[at[0]], &units[at[1]], &units[at[2]], &units[at[3]]});
      }
    }
  }

  // The texture coordinates of the finished sphere, or nullptr when they could not be stored.
  std::unique_ptr<UVWTag> TextureTag() {
    if (!texture || !values.Reserve(values.Count() + static_cast<std::int64_t>(extraValues.size()))) return nullptr;
    const auto pointCount = static_cast<std::int32_t>(values.Count());
    for (const UVCoordinate& extra : extraValues) values.Append(extra);
    for (UVWCornerValues& q : corners) {
      for (std::int32_t* value : {&q.a, &q.b, &q.c, &q.d}) {
        if (*value < 0) *value = pointCount - 1 - *value;
      }
    }
    return UVWTag::FromSharedValues(std::move(values), std::move(corners));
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
  HostArray<UVCoordinate> values;
  HostArray<UVWCornerValues> corners;
  std::unique_ptr<UVWTag> uvw;
  try {
    const auto pointCount = static_cast<std::size_t>(6 * quadsPerFace + 2);
    result->Points().reserve(pointCount);
    result->Polygons().reserve(static_cast<std::size_t>(6 * quadsPerFace));
    // Without the memory for the texture coordinates the sphere goes without them.
    const bool texture = values.Reserve(static_cast<std::int64_t>(pointCount) + ExtraValueRoom(segments)) &&
                         corners.Reserve(6 * quadsPerFace);
    SphereBuilder builder{segments, radius, {}, result->Points(), result->Polygons(), values, corners, {}, {},
                          {},       {},     {}, texture};
    builder.edgePoints.assign(12 * static_cast<std::size_t>(segments + 1), kNoPoint);
    for (const CubeFace& face : kFaces) builder.AddFace(face);
    uvw = builder.TextureTag();
  } catch (const std::bad_alloc&) {
    ReportAllocationFailure();
    return nullptr;
  }
  if (uvw) result->InsertTag(std::move(uvw));
  result->SetName(sphere.GetName());
  return result;
}

}  // namespace host
