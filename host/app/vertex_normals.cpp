/*
 * Sums face normals, weighted by area, into world-space shading normals, in two ways. Without an
 * angle limit, a constructor pass records which polygons touch a run of points, and later calls
 * sum one run at a time from that record. With a limit, everything is worked out in the
 * constructor: faces are listed per point, filtered per corner by angle, and the results are
 * stored once and indexed. Both ways sum in the mesh's own space and turn the sum to world space
 * last, through the same matrix and the same fallback for sums of no length.
 */
#include "vertex_normals.h"

#include <array>
#include <bit>
#include <cmath>
#include <algorithm>
#include <numbers>
#include <unordered_map>

#include "host/tags.h"

namespace vxhost {
namespace {

// Points outside every face, and faces without area, still get a normal a reader accepts.
constexpr host::Vector kFallbackNormal{0.0, 1.0, 0.0};

// The face's normal, as long as twice its area (a quad's from its diagonals), in the mesh's own space;
// zero for a face with a corner that names no point of the `pointCount`.
host::Vector AreaNormal(const host::Vector* points, std::int64_t pointCount, const host::Polygon& p) {
  // The fourth corner is tested for triangles too. A face that fails adds zero to its valid
  // corners, so it can stay in the sums without a special case.
  for (const std::int32_t corner : {p.a, p.b, p.c, p.d}) {
    if (corner < 0 || corner >= pointCount) return {};
  }
  if (p.IsTriangle()) return host::Cross(points[p.b] - points[p.a], points[p.c] - points[p.a]);
  // For the unit square (0,0,0), (1,0,0), (1,1,0), (0,1,0) the diagonals (1,1,0) and (-1,1,0) give
  // (0,0,2), twice the area of 1.
  return host::Cross(points[p.c] - points[p.a], points[p.d] - points[p.b]);
}

// The matrix that carries a normal of the mesh's own space to world space with the faces' winding: the
// cofactors of the placing matrix's axes.
host::Matrix NormalMatrix(const host::Matrix& world) {
  // Cofactors need no division, so a matrix that flattens an axis is no special case. Scaling x by
  // 2 gives axes of lengths 1, 2, 2: the normal (1,1,0) becomes (1,2,0), still at right angles to
  // the face direction (1,-1,0), which becomes (2,-1,0).
  host::Matrix m;
  m.xAxis = host::Cross(world.yAxis, world.zAxis);
  m.yAxis = host::Cross(world.zAxis, world.xAxis);
  m.zAxis = host::Cross(world.xAxis, world.yAxis);
  return m;
}

std::array<std::int32_t, 4> CornersOf(const host::Polygon& p) { return {p.a, p.b, p.c, p.d}; }
// Bounds the loops over CornersOf, which returns four entries even for a triangle; without it a
// triangle's fourth entry would count as one more corner.
int CornerCount(const host::Polygon& p) { return p.IsTriangle() ? 3 : 4; }

host::Vector UnitOrFallback(const host::Vector& v) {
  const double length = host::Length(v);
  // An infinite or NaN length passes the vector through unchanged, so a bad matrix stays visible
  // to the caller instead of turning into the fallback.
  return length > 0.0 && std::isfinite(length) ? v / length : (std::isfinite(length) ? kFallbackNormal : v);
}

}  // namespace

Smoothing SmoothingOf(const host::PolygonObject& geometry, const host::BaseObject* owner) {
  const host::BaseTag* tag = host::FindTag(geometry, host::HOST_PHONG_TAG);
  if (tag == nullptr && owner != nullptr) tag = host::FindTag(*owner, host::HOST_PHONG_TAG);
  if (tag == nullptr) return {};
  Smoothing smoothing{true, std::nullopt};
  if (tag->Data().GetBool(host::HOST_PHONG_ANGLE_LIMIT)) {
    const double angle = tag->Data().GetFloat(host::HOST_PHONG_ANGLE, host::HOST_PHONG_DEFAULT_ANGLE);
    // Two faces never meet at more than pi, so such a limit excludes nothing and is left unset.
    if (angle < std::numbers::pi) smoothing.limitAngle = angle;
  }
  return smoothing;
}

// Keeps a reference to the geometry, which must outlive this object and stay unchanged, as Run
// reads its points and polygons again. `pointsPerRun` must be above zero because it divides.
PointNormals::PointNormals(const host::PolygonObject& geometry, const host::Matrix& world, std::int64_t pointsPerRun)
    : geometry_(geometry), toWorld_(NormalMatrix(world)), pointsPerRun_(pointsPerRun) {
  const std::int64_t pointCount = geometry.GetPointCount();
  // Rounds up so that a short last run gets an entry: 10 points in runs of 4 give (10 + 3) / 4 = 3
  // runs, the last with 2 points.
  runs_.resize(static_cast<std::size_t>((pointCount + pointsPerRun - 1) / pointsPerRun));
  std::vector<bool> seen(runs_.size(), false);
  const host::Polygon* polygons = geometry.GetPolygonR();
  const auto polygonCount = static_cast<std::int32_t>(geometry.GetPolygonCount());
  for (std::int32_t i = 0; i < polygonCount; ++i) {
    const std::array<std::int32_t, 4> corners = CornersOf(polygons[i]);
    for (int k = 0; k < CornerCount(polygons[i]); ++k) {
      if (corners[k] < 0 || corners[k] >= pointCount) continue;  // names no point: adds to none
      const auto run = static_cast<std::size_t>(corners[k] / pointsPerRun);
      if (!seen[run]) {
        seen[run] = true;
        runs_[run].first = i;
      }
      // Polygons come in ascending order, so the latest one to touch the run is its last.
      runs_[run].last = i;
    }
  }
}

// `run` must be below the number of runs made by the constructor.
void PointNormals::Run(std::int64_t run, std::vector<host::Vector>& r_normals) const {
  const std::int64_t begin = run * pointsPerRun_;
  const std::int64_t end = std::min<std::int64_t>(geometry_.GetPointCount(), begin + pointsPerRun_);
  r_normals.assign(static_cast<std::size_t>(end - begin), host::Vector{});
  const host::Vector* points = geometry_.GetPointR();
  const host::Polygon* polygons = geometry_.GetPolygonR();
  const PolygonRange& range = runs_[static_cast<std::size_t>(run)];
  // Every point adds its faces' normals in polygon order, whichever run it is in.
  for (std::int32_t i = range.first; i <= range.last; ++i) {
    const std::array<std::int32_t, 4> corners = CornersOf(polygons[i]);
    bool touches = false;
    for (int k = 0; k < CornerCount(polygons[i]); ++k) touches |= corners[k] >= begin && corners[k] < end;
    // The range can also hold polygons that belong wholly to other runs; they are passed over
    // before their normal is computed.
    if (!touches) continue;
    const host::Vector n = AreaNormal(points, geometry_.GetPointCount(), polygons[i]);
    for (int k = 0; k < CornerCount(polygons[i]); ++k) {
      // Corners in other runs are skipped here, and those runs visit the face again for them. The
      // sums therefore don't depend on the run size.
      if (corners[k] >= begin && corners[k] < end) r_normals[static_cast<std::size_t>(corners[k] - begin)] += n;
    }
  }
  for (host::Vector& sum : r_normals) sum = UnitOrFallback(host::TransformDirection(toWorld_, sum));
}

CornerNormals::CornerNormals(const host::PolygonObject& geometry, const host::Matrix& world, double limitAngle) {
  const host::Vector* points = geometry.GetPointR();
  const host::Polygon* polygons = geometry.GetPolygonR();
  const std::int64_t pointCount = geometry.GetPointCount();
  const auto polygonCount = static_cast<std::int32_t>(geometry.GetPolygonCount());
  const host::Matrix toWorld = NormalMatrix(world);

  // The faces around each point, as offsets into one list.
  std::vector<std::int64_t> firstFace(static_cast<std::size_t>(pointCount) + 1, 0);
  const auto names = [pointCount](std::int32_t point) { return point >= 0 && point < pointCount; };
  for (std::int32_t i = 0; i < polygonCount; ++i) {
    const std::array<std::int32_t, 4> corners = CornersOf(polygons[i]);
    for (int k = 0; k < CornerCount(polygons[i]); ++k) {
      // Counted one slot above the point, so that the running sum below turns counts into starts:
      // counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5. Point p's faces then lie
      // from entry p up to entry p + 1.
      if (names(corners[k])) ++firstFace[static_cast<std::size_t>(corners[k]) + 1];
    }
  }
  for (std::size_t p = 1; p < firstFace.size(); ++p) firstFace[p] += firstFace[p - 1];
  std::vector<std::int32_t> faces(static_cast<std::size_t>(firstFace.back()));
  // Write positions that advance as faces are filed, leaving the starts in firstFace intact for
  // the lookup below.
  std::vector<std::int64_t> filled(firstFace.begin(), firstFace.end() - 1);
  std::vector<host::Vector> areaNormals(static_cast<std::size_t>(polygonCount));
  std::vector<host::Vector> units(static_cast<std::size_t>(polygonCount));
  for (std::int32_t i = 0; i < polygonCount; ++i) {
    areaNormals[static_cast<std::size_t>(i)] = AreaNormal(points, pointCount, polygons[i]);
    units[static_cast<std::size_t>(i)] = host::Normalize(areaNormals[static_cast<std::size_t>(i)]);
    const std::array<std::int32_t, 4> corners = CornersOf(polygons[i]);
    for (int k = 0; k < CornerCount(polygons[i]); ++k) {
      if (names(corners[k])) faces[static_cast<std::size_t>(filled[static_cast<std::size_t>(corners[k])]++)] = i;
    }
  }

  // Cosine falls as the angle grows from 0 to pi, so "within the limit" becomes "dot product at
  // least this". A limit of 60 degrees gives 0.5: faces at 45 degrees (0.71) blend, faces at 90
  // degrees (0) don't.
  const double minCosine = std::cos(limitAngle);
  // Compares bit patterns rather than doubles, so a NaN normal matches itself and is stored once;
  // 0.0 and -0.0 count as different.
  struct Key {
    std::uint64_t x, y, z;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const { return (k.x * 0x9E3779B97F4A7C15ull) ^ (k.y * 31 + k.z); }
  };
  std::unordered_map<Key, std::int32_t, KeyHash> known;
  // A triangle's fourth slot stays 0.
  cornerValues_.assign(4 * static_cast<std::size_t>(polygonCount), 0);
  for (std::int32_t i = 0; i < polygonCount; ++i) {
    const std::array<std::int32_t, 4> corners = CornersOf(polygons[i]);
    const host::Vector& own = units[static_cast<std::size_t>(i)];
    for (int k = 0; k < CornerCount(polygons[i]); ++k) {
      host::Vector sum;
      const auto point = static_cast<std::size_t>(corners[k]);
      // A corner that names no point gets an empty loop, so its sum stays zero and the fallback
      // normal is used; `point` is not used as an index then.
      for (std::int64_t f = names(corners[k]) ? firstFace[point] : 0; names(corners[k]) && f < firstFace[point + 1];
           ++f) {
        const auto other = static_cast<std::size_t>(faces[static_cast<std::size_t>(f)]);
        // The corner's own face is taken without the test, since rounding or a face without area
        // could make it fail against itself. Angles are measured in the mesh's own space, before
        // the placing matrix.
        if (other == static_cast<std::size_t>(i) || host::Dot(own, units[other]) >= minCosine) {
          sum += areaNormals[other];
        }
      }
      const host::Vector n = UnitOrFallback(host::TransformDirection(toWorld, sum));
      const Key key{std::bit_cast<std::uint64_t>(n.x), std::bit_cast<std::uint64_t>(n.y),
                    std::bit_cast<std::uint64_t>(n.z)};
      // The index offered is the one the new value takes if it is pushed next; for a known key the
      // stored index is kept.
      const auto [it, added] = known.try_emplace(key, static_cast<std::int32_t>(values_.size()));
      if (added) values_.push_back(n);
      cornerValues_[4 * static_cast<std::size_t>(i) + static_cast<std::size_t>(k)] = it->second;
    }
  }
}

}  // namespace vxhost
