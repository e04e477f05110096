#include "scatter/scatter_candidates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "host/array.h"
#include "host/base_select.h"
#include "host/lanes/compiled_for.h"
#include "scatter/scatter_params.h"
#include "seeded_random.h"
#include "shapeworks_client.h"

namespace verdanix {
namespace {

using host::Vector;

bool CornersInside(const host::Polygon& p, std::int32_t points) {
  const auto in = [points](std::int32_t i) { return i >= 0 && i < points; };
  return in(p.a) && in(p.b) && in(p.c) && in(p.d);
}

// Triangle j's corner indices: (a, b, c) then (c, d, a) of polygon j / 2; a triangle's second is (c, c, a).
using SampleTriangle = std::array<std::int32_t, 3>;

SampleTriangle TriangleOf(const host::Polygon* polygons, std::size_t j) {
  const host::Polygon& p = polygons[j / 2];
  return j % 2 == 0 ? SampleTriangle{p.a, p.b, p.c} : SampleTriangle{p.c, p.d, p.a};
}

[[gnu::always_inline]] inline double TriangleArea(const Vector& a, const Vector& b, const Vector& c) {
  return 0.5 * host::Length(host::Cross(b - a, c - a));
}

Vector Mix(const Vector& a, const Vector& b, const Vector& c, double u, double v) {
  return a + (b - a) * u + (c - a) * v;
}

// For each of `count` polygons, its two triangles (a, b, c) and (c, d, a): whether their corners are
// points of the mesh, and their area on the reference points (0 for a triangle whose corners are not).
// Each polygon is worked out alone and without a branch (a corner outside the points reads point 0, and
// the area it gives is not kept), so the loop runs in vector lanes with the same operations. `points`
// is at least 1.
[[gnu::always_inline]] inline void TriangleAreasInLanes(const host::Polygon* polygons, std::size_t count,
                                                        const Vector* R, std::int32_t points, char* r_usable,
                                                        double* r_share) {
  for (std::size_t p = 0; p < count; ++p) {
    const host::Polygon& q = polygons[p];
    const auto in = [points](std::int32_t i) { return i >= 0 && i < points; };
    const bool inA = in(q.a), inB = in(q.b), inC = in(q.c), inD = in(q.d);
    const Vector& a = R[inA ? q.a : 0];
    const Vector& b = R[inB ? q.b : 0];
    const Vector& c = R[inC ? q.c : 0];
    const Vector& d = R[inD ? q.d : 0];
    const bool first = inA && inB && inC;
    const bool second = inC && inD && inA;
    const double firstArea = TriangleArea(a, b, c);
    const double secondArea = TriangleArea(c, d, a);
    r_usable[2 * p] = first ? 1 : 0;
    r_usable[2 * p + 1] = second ? 1 : 0;
    r_share[2 * p] = first ? firstArea : 0.0;
    r_share[2 * p + 1] = second ? secondArea : 0.0;
  }
}

[[gnu::noinline]] void TriangleAreas(const host::Polygon* polygons, std::size_t count, const Vector* R,
                                     std::int32_t points, char* r_usable, double* r_share) {
  host::lanes::CompiledForWidest<TriangleAreasInLanes>(polygons, count, R, points, r_usable, r_share);
}

// advances[i] = the draws an attempt that starts at draw i takes: 3 when draws i and i + 1 fall inside the
// triangle (their sum is not above 1), else 2. Each is worked out alone, so the loop runs in vector lanes
// with the same sums and tests.
[[gnu::always_inline]] inline void AdvancesInLanes(const double* draws, std::size_t count, std::uint8_t* r_advances) {
  for (std::size_t i = 0; i < count; ++i) r_advances[i] = draws[i] + draws[i + 1] > 1.0 ? 2 : 3;
}

[[gnu::noinline]] void Advances(const double* draws, std::size_t count, std::uint8_t* r_advances) {
  host::lanes::CompiledForWidest<AdvancesInLanes>(draws, count, r_advances);
}

// The generator's draws in order, made a row at a time (several side by side) and read through a window
// of the next three, so that an attempt reads its draws before it knows how many it takes. How many each
// attempt takes is known for the whole row before the attempts run, so that the place of the next attempt
// waits on one table read rather than on the draws and their test.
class DrawWindow {
 public:
  static constexpr std::size_t kWidth = 3;

  explicit DrawWindow(shapeworks::SeededRandom& random) : random_(random) {}
  // The next kWidth draws, the first of them the next one taken.
  const double* Next() {
    if (next_ + kWidth > kLength) Refill();
    return values_.data() + next_;
  }
  // Whether the attempt at the draws Next showed takes all kWidth of them.
  bool TakesAll() const { return advances_[next_] == kWidth; }
  // Takes the draws of the attempt at the draws Next showed.
  void Advance() { next_ += advances_[next_]; }

 private:
  // The draws not taken yet moved to the front, the rest of the row drawn after them.
  void Refill() {
    const std::size_t left = kLength - next_;
    std::copy(values_.begin() + static_cast<std::ptrdiff_t>(next_), values_.end(), values_.begin());
    random_.UniformMany(std::span(values_).subspan(left));
    Advances(values_.data(), kLength - 1, advances_.data());
    next_ = 0;
  }

  static constexpr std::size_t kLength = 1024;
  shapeworks::SeededRandom& random_;
  std::array<double, kLength> values_{};
  std::array<std::uint8_t, kLength> advances_{};  // of each draw but the last, as Advances gives
  std::size_t next_ = kLength;
};

}  // namespace

ScatterPolygonData BuildScatterPolygonData(const ScatterSettings& settings, const host::PolygonObject& mesh,
                                           const host::VertexMapTag* map, const host::SelectionTag* selection) {
  ScatterPolygonData data;
  const std::int32_t polygons = mesh.GetPolygonCount();
  if (map != nullptr) {
    data.hasVertexMap = true;
    const std::int32_t m = map->GetDataCount();
    const float* values = map->GetDataAddressR();
    std::vector<double> pointWeight(static_cast<std::size_t>(m), 0.0);
    host::BaseSelect passing;
    const double t = settings.vertexMapThreshold;
    for (std::int32_t k = 0; k < m; ++k) {
      const double v = values[k];
      if (!settings.vertexMapInvert && v >= t) {
        pointWeight[static_cast<std::size_t>(k)] = v;
        passing.Select(k);
      } else if (settings.vertexMapInvert && v <= 1.0 - t) {
        pointWeight[static_cast<std::size_t>(k)] = static_cast<double>(1.0f - values[k]);
        passing.Select(k);
      }
    }
    // Corners beyond the map have no weight and do not pass.
    const auto weight = [&](std::int32_t i) {
      return i >= 0 && i < m ? pointWeight[static_cast<std::size_t>(i)] : 0.0;
    };
    data.polygonWeight.assign(static_cast<std::size_t>(polygons), 0.0);
    for (std::int32_t p = 0; p < polygons; ++p) {
      const host::Polygon& q = mesh.GetPolygonR()[p];
      if (passing.IsSelected(q.a) || passing.IsSelected(q.b) || passing.IsSelected(q.c) || passing.IsSelected(q.d)) {
        data.weightedPolygons.push_back(p);
      }
      data.polygonWeight[static_cast<std::size_t>(p)] = (weight(q.a) + weight(q.b) + weight(q.c) + weight(q.d)) * 0.25;
    }
  }
  if (selection != nullptr) {
    data.hasSelection = true;
    for (std::int32_t p = 0; p < polygons; ++p) {
      if (selection->IsSelected(p) != settings.invertSelection) data.selectedPolygons.push_back(p);
    }
  }
  return data;
}

ScatterCandidates SampleScatterSurface(const host::PolygonObject& mesh, std::span<const host::Vector> reference,
                                       std::int64_t count, std::int32_t seed, bool byCount, double density) {
  ScatterCandidates candidates;
  const std::size_t triangles = 2 * static_cast<std::size_t>(mesh.GetPolygonCount());
  const auto T = static_cast<std::int64_t>(triangles);
  const std::int32_t points = mesh.GetPointCount();
  const host::Polygon* polygons = mesh.GetPolygonR();
  const Vector* P = mesh.GetPointR();
  const Vector* R = reference.data();

  // Per triangle, once: whether its corners exist and its share of the reference area. Its normal is
  // taken only when a sample lands on it. The tables come from the host's allocator, whose reserve keeps
  // their pages for the next build, and every entry is written. Without the memory the build fails as
  // the output pass expects of every allocation.
  host::HostArray<char> usable;
  host::FloatArray share;
  if (!usable.ResizeForOverwrite(T) || !share.ResizeForOverwrite(T)) throw std::bad_alloc();
  if (points > 0) {
    TriangleAreas(polygons, triangles / 2, R, points, usable.Data(), share.Data());
  } else {
    std::fill(usable.begin(), usable.end(), 0);
    std::fill(share.begin(), share.end(), 0.0);
  }
  // The unusable triangles add their share of 0, which leaves the sum as it is.
  double total = 0.0;
  for (const double s : share) total += s;
  // With no area at all the shares mean nothing: the area test then accepts every attempt.
  const bool acceptAll = !(total > 0.0) || !std::isfinite(total);
  if (!acceptAll) {
    for (double& s : share) s /= total;
  }

  shapeworks::SeededRandom random;
  random.Seed(seed);
  if (count <= 0 || T == 0) return candidates;
  candidates.positions.reserve(static_cast<std::size_t>(count));
  candidates.referencePositions.reserve(static_cast<std::size_t>(count));
  candidates.normals.reserve(static_cast<std::size_t>(count));
  candidates.polygonIndex.reserve(static_cast<std::size_t>(count));
  const double countPlusOne = static_cast<double>(count) + 1.0;
  const double densityFactor = density * 0.01;
  const std::int64_t maxAttempts = std::clamp(std::min(count, kMaxSurfaceAttempts) * kSurfaceAttemptsPerCandidate,
                                              kMinSurfaceAttempts, kMaxSurfaceAttempts);
  std::int64_t accepted = 0;
  DrawWindow draws(random);
  // Attempt k tries triangle k mod T; attempts run from 1. An attempt takes two draws (u, v) and, when they
  // fall inside the triangle, a third (r) for the area test; its tests are made without branches, as most
  // attempts fail them at random and only an accepted one does more.
  std::size_t j = T == 1 ? 0 : 1;
  for (std::int64_t k = 1; accepted < count && k <= maxAttempts; ++k, j = j + 1 == triangles ? 0 : j + 1) {
    const double* d = draws.Next();
    const double u = d[0];
    const double v = d[1];
    const double r = d[2];  // the next attempt's first draw when u and v fall outside
    const bool inside = draws.TakesAll();
    const double q = byCount ? r / countPlusOne : r * densityFactor;
    const auto i = static_cast<std::int64_t>(j);
    const bool take = inside & (usable[i] != 0) & (acceptAll | !(q > share[i]));
    draws.Advance();
    if (!take) continue;
    const SampleTriangle t = TriangleOf(polygons, j);
    const Vector normal = host::Normalize(host::Cross(P[t[1]] - P[t[0]], P[t[2]] - P[t[0]]));
    candidates.Append(Mix(P[t[0]], P[t[1]], P[t[2]], u, v), Mix(R[t[0]], R[t[1]], R[t[2]], u, v), normal,
                      static_cast<std::int32_t>(j / 2));
    ++accepted;
  }
  return candidates;
}

ScatterCandidates ScatterPolygonCentres(const host::PolygonObject& mesh, std::span<const host::Vector> reference) {
  ScatterCandidates candidates;
  const Vector* P = mesh.GetPointR();
  const Vector* R = reference.data();
  for (std::int32_t p = 0; p < mesh.GetPolygonCount(); ++p) {
    const host::Polygon& q = mesh.GetPolygonR()[p];
    if (!CornersInside(q, mesh.GetPointCount())) continue;
    const std::int32_t d = q.IsTriangle() ? q.a : q.d;
    const Vector normal = host::Normalize(host::Cross(P[q.b] - P[d], P[q.c] - P[q.a]));
    candidates.Append((P[q.a] + P[q.b] + P[q.c] + P[q.d]) * 0.25, (R[q.a] + R[q.b] + R[q.c] + R[q.d]) * 0.25, normal,
                      p);
  }
  return candidates;
}

ScatterCandidates ScatterMeshPoints(const host::PolygonObject& mesh, std::span<const host::Vector> reference) {
  ScatterCandidates candidates;
  const std::int32_t points = mesh.GetPointCount();
  const host::VectorArray normals = shapeworks::VertexNormals(mesh);
  // The highest polygon holding each point: later polygons overwrite earlier ones.
  std::vector<std::int32_t> owner(static_cast<std::size_t>(points), 0);
  for (std::int32_t p = 0; p < mesh.GetPolygonCount(); ++p) {
    const host::Polygon& q = mesh.GetPolygonR()[p];
    for (const std::int32_t corner : {q.a, q.b, q.c, q.d}) {
      if (corner >= 0 && corner < points) owner[static_cast<std::size_t>(corner)] = p;
    }
  }
  for (std::int32_t i = 0; i < points; ++i) {
    const Vector normal = i < normals.Count() ? normals[i] : Vector{};
    candidates.Append(mesh.GetPointR()[i], reference[static_cast<std::size_t>(i)], normal,
                      owner[static_cast<std::size_t>(i)]);
  }
  return candidates;
}

ScatterCandidates BuildScatterCandidates(const ScatterInputs& inputs) {
  const ScatterSettings& s = *inputs.settings;
  const host::PolygonObject& mesh = *inputs.currentState;
  switch (s.mode) {
    case SCATTER_MODE_SURFACE:
      return SampleScatterSurface(mesh, inputs.referencePoints, s.count, s.seed, s.byCount, s.density);
    case SCATTER_MODE_POINTS: return ScatterMeshPoints(mesh, inputs.referencePoints);
    case SCATTER_MODE_POLYGON_CENTERS: return ScatterPolygonCentres(mesh, inputs.referencePoints);
    default: return {};
  }
}

}  // namespace verdanix
