#include "portable_math/portable_math.h"
#include "host/metaball.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/console.h"

namespace host {
namespace {

// A point's field reaches this many hull values; the surface lies where the field of a lone point at one
// hull value, (1 - (1/2)^2)^2, is reached.
constexpr double kFieldReach = 2.0;
constexpr float kSurfaceLevel = 0.5625f;
// Cells are widened by at least this factor beyond what the caps need, so rounding cannot miss them.
constexpr double kWidenMargin = 1.001;

bool Finite(const Vector& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::vector<Vector> ChildPoints(const BaseObject& metaball) {
  std::vector<Vector> points;
  for (const auto& child : metaball.Children()) {
    if (child->GetType() != HOST_SPLINE_OBJECT) continue;
    const Matrix& m = child->GetMl();
    for (const Vector& p : static_cast<const SplineObject&>(*child).Points()) {
      const Vector q = m * p;
      if (Finite(q)) points.push_back(q);
    }
  }
  return points;
}

struct Grid {
  Vector origin;
  double cell = 0.0;
  std::array<std::int64_t, 3> size{};  // samples along x, y, z
  std::vector<float> field;

  std::int64_t Index(std::int64_t i, std::int64_t j, std::int64_t k) const { return (k * size[1] + j) * size[0] + i; }
  Vector Position(std::int64_t i, std::int64_t j, std::int64_t k) const {
    return origin + Vector{static_cast<double>(i), static_cast<double>(j), static_cast<double>(k)} * cell;
  }
};

double Component(const Vector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Sample counts for a cell width over the padded box.
// The samples along each axis; a count beyond the grid's cap (or not a number) counts as one past it, so
// that no count leaves the range of whole numbers.
std::array<std::int64_t, 3> SampleCounts(const Vector& extent, double cell) {
  std::array<std::int64_t, 3> size{};
  constexpr double kPastCap = static_cast<double>(kMetaballMaxGridSamples) + 1.0;
  for (int a = 0; a < 3; ++a) {
    const double count = std::ceil(Component(extent, a) / cell) + 1.0;
    size[a] = static_cast<std::int64_t>(count >= 1.0 && count <= kPastCap ? count : kPastCap);
  }
  return size;
}

double SampleTotal(const std::array<std::int64_t, 3>& size) {
  return static_cast<double>(size[0]) * static_cast<double>(size[1]) * static_cast<double>(size[2]);
}

// The box the grid spans for a cell width: the points' box with every point's reach and one cell beyond.
Vector GridExtent(const Vector& box, double reach, double cell) {
  const double margin = reach + cell;
  return box + Vector{margin, margin, margin} * 2.0;
}

// The cell width within both caps, starting from the wanted width; reports a widening on the console.
double CappedCell(const BaseObject& metaball, const Vector& box, double wanted, double reach, std::size_t points) {
  double cell = wanted;
  for (int attempt = 0; attempt < 64; ++attempt) {
    const double samples = SampleTotal(SampleCounts(GridExtent(box, reach, cell), cell));
    const double perPoint = portable::Pow(2.0 * reach / cell + 2.0, 3.0);
    const double work = perPoint * static_cast<double>(points);
    const double over = std::max(samples / static_cast<double>(kMetaballMaxGridSamples),
                                 work / static_cast<double>(kMetaballMaxFieldWork));
    if (over <= 1.0) break;
    cell *= portable::Cbrt(over) * kWidenMargin;
  }
  if (cell != wanted) {
    ConsolePrint("Metaball \"" + metaball.GetName() + "\": its surface would need more than " +
                 std::to_string(kMetaballMaxGridSamples) + " grid samples or " +
                 std::to_string(kMetaballMaxFieldWork) + " field samples; its cells are widened from " +
                 FloatToString(wanted) + " to " + FloatToString(cell) + " units");
  }
  return cell;
}

void AddField(Grid& grid, const Vector& p, double reach) {
  const double reach2 = reach * reach;
  std::array<std::int64_t, 3> lo{};
  std::array<std::int64_t, 3> hi{};
  for (int a = 0; a < 3; ++a) {
    const double c = (Component(p, a) - Component(grid.origin, a)) / grid.cell;
    lo[a] = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(c - reach / grid.cell)), 0);
    hi[a] = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(c + reach / grid.cell)), grid.size[a] - 1);
  }
  for (std::int64_t k = lo[2]; k <= hi[2]; ++k) {
    for (std::int64_t j = lo[1]; j <= hi[1]; ++j) {
      for (std::int64_t i = lo[0]; i <= hi[0]; ++i) {
        const Vector d = grid.Position(i, j, k) - p;
        const double d2 = Dot(d, d);
        if (d2 >= reach2) continue;
        const double t = 1.0 - d2 / reach2;
        grid.field[static_cast<std::size_t>(grid.Index(i, j, k))] += static_cast<float>(t * t);
      }
    }
  }
}

constexpr std::array<std::array<int, 3>, 8> kCorners = {
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}}};
// The twelve edges of a cell as pairs of corners.
constexpr std::array<std::array<int, 2>, 12> kEdges = {
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

// One surface point per cell the surface crosses, at the mean of the crossings on the cell's edges.
// Answers the point index of every cell (-1 where the surface does not cross).
std::vector<std::int32_t> CellPoints(const Grid& grid, std::vector<Vector>& r_points) {
  const std::int64_t cx = grid.size[0] - 1;
  const std::int64_t cy = grid.size[1] - 1;
  const std::int64_t cz = grid.size[2] - 1;
  std::vector<std::int32_t> index(static_cast<std::size_t>(cx * cy * cz), -1);
  for (std::int64_t k = 0; k < cz; ++k) {
    for (std::int64_t j = 0; j < cy; ++j) {
      for (std::int64_t i = 0; i < cx; ++i) {
        std::array<float, 8> v{};
        int inside = 0;
        for (int c = 0; c < 8; ++c) {
          v[c] =
              grid.field[static_cast<std::size_t>(grid.Index(i + kCorners[c][0], j + kCorners[c][1], k + kCorners[c][2]))];
          if (v[c] >= kSurfaceLevel) ++inside;
        }
        if (inside == 0 || inside == 8) continue;
        Vector sum;
        int crossings = 0;
        for (const auto& [a, b] : kEdges) {
          if ((v[a] >= kSurfaceLevel) == (v[b] >= kSurfaceLevel)) continue;
          const double t = (kSurfaceLevel - v[a]) / (v[b] - v[a]);
          const Vector pa = grid.Position(i + kCorners[a][0], j + kCorners[a][1], k + kCorners[a][2]);
          const Vector pb = grid.Position(i + kCorners[b][0], j + kCorners[b][1], k + kCorners[b][2]);
          sum = sum + pa + (pb - pa) * t;
          ++crossings;
        }
        index[static_cast<std::size_t>((k * cy + j) * cx + i)] = static_cast<std::int32_t>(r_points.size());
        r_points.push_back(sum * (1.0 / crossings));
      }
    }
  }
  return index;
}

// One quad per grid edge the surface crosses, joining the points of the four cells around the edge. For
// an edge along axis a the cells run around it counter-clockwise seen from +a, so the quad faces +a; it
// is turned when the edge leaves the body toward -a.
std::vector<Polygon> EdgeQuads(const Grid& grid, const std::vector<std::int32_t>& cellPoint) {
  std::vector<Polygon> quads;
  const std::array<std::int64_t, 3> cells{grid.size[0] - 1, grid.size[1] - 1, grid.size[2] - 1};
  const auto cellAt = [&](std::array<std::int64_t, 3> c) -> std::int32_t {
    for (int a = 0; a < 3; ++a) {
      if (c[a] < 0 || c[a] >= cells[a]) return -1;
    }
    return cellPoint[static_cast<std::size_t>((c[2] * cells[1] + c[1]) * cells[0] + c[0])];
  };
  for (int a = 0; a < 3; ++a) {
    const int u = (a + 1) % 3;
    const int w = (a + 2) % 3;
    std::array<std::int64_t, 3> s{};
    for (s[2] = 0; s[2] < grid.size[2]; ++s[2]) {
      for (s[1] = 0; s[1] < grid.size[1]; ++s[1]) {
        for (s[0] = 0; s[0] < grid.size[0]; ++s[0]) {
          if (s[a] + 1 >= grid.size[a]) continue;
          std::array<std::int64_t, 3> e = s;
          ++e[a];
          const bool lowInside = grid.field[static_cast<std::size_t>(grid.Index(s[0], s[1], s[2]))] >= kSurfaceLevel;
          const bool highInside = grid.field[static_cast<std::size_t>(grid.Index(e[0], e[1], e[2]))] >= kSurfaceLevel;
          if (lowInside == highInside) continue;
          std::array<std::int32_t, 4> corner{};
          const std::array<std::array<int, 2>, 4> around = {{{-1, -1}, {0, -1}, {0, 0}, {-1, 0}}};
          bool complete = true;
          for (int q = 0; q < 4; ++q) {
            std::array<std::int64_t, 3> c = s;
            c[u] += around[q][0];
            c[w] += around[q][1];
            corner[q] = cellAt(c);
            complete = complete && corner[q] >= 0;
          }
          if (!complete) continue;
          if (lowInside) {
            quads.push_back({corner[0], corner[1], corner[2], corner[3]});
          } else {
            quads.push_back({corner[0], corner[3], corner[2], corner[1]});
          }
        }
      }
    }
  }
  return quads;
}

// The overall change count of each metaball when its cache was built, by serial number.
std::unordered_map<std::uint64_t, std::uint32_t>& BuiltAt() {
  static std::unordered_map<std::uint64_t, std::uint32_t> counts;
  return counts;
}

}  // namespace

std::unique_ptr<PolygonObject> BuildMetaballSurface(const BaseObject& metaball) {
  const double hull = metaball.Data().GetFloat(HOST_METABALL_HULL);
  const double wanted = metaball.Data().GetFloat(HOST_METABALL_RENDER_SUBDIVISION);
  if (!(hull > 0.0) || !(wanted > 0.0) || !std::isfinite(hull) || !std::isfinite(wanted)) return nullptr;
  const std::vector<Vector> points = ChildPoints(metaball);
  if (points.empty()) return nullptr;

  const double reach = kFieldReach * hull;
  Vector low = points.front();
  Vector high = points.front();
  for (const Vector& p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  const Vector furthest{std::max(-low.x, high.x), std::max(-low.y, high.y), std::max(-low.z, high.z)};
  if (std::max({furthest.x, furthest.y, furthest.z}) > kMetaballMaxCoordinate) {
    ConsolePrint("Metaball \"" + metaball.GetName() + "\": its points reach beyond " +
                 FloatToString(kMetaballMaxCoordinate) + " units; no surface is built");
    return nullptr;
  }
  // One cell of room beyond every point's reach, so the surface closes inside the grid.
  Grid grid;
  grid.cell = CappedCell(metaball, high - low, wanted, reach, points.size());
  const double margin = reach + grid.cell;
  grid.origin = low - Vector{margin, margin, margin};
  grid.size = SampleCounts(GridExtent(high - low, reach, grid.cell), grid.cell);
  if (SampleTotal(grid.size) > static_cast<double>(kMetaballMaxGridSamples)) return nullptr;
  grid.field.assign(static_cast<std::size_t>(grid.size[0] * grid.size[1] * grid.size[2]), 0.0f);
  for (const Vector& p : points) AddField(grid, p, reach);

  std::vector<Vector> surfacePoints;
  const std::vector<std::int32_t> cellPoint = CellPoints(grid, surfacePoints);
  const std::vector<Polygon> quads = EdgeQuads(grid, cellPoint);
  auto surface =
      PolygonObject::Alloc(static_cast<std::int32_t>(surfacePoints.size()), static_cast<std::int32_t>(quads.size()));
  if (!surface) return nullptr;
  std::copy(surfacePoints.begin(), surfacePoints.end(), surface->GetPointW());
  std::copy(quads.begin(), quads.end(), surface->GetPolygonW());
  surface->SetName(metaball.GetName());
  return surface;
}

bool EvaluateMetaball(BaseObject& metaball) {
  const std::uint32_t count = metaball.ChangeCount(HOST_DIRTY_ALL);
  auto& builtAt = BuiltAt();
  const auto found = builtAt.find(metaball.Serial());
  if (metaball.GetCache() != nullptr && found != builtAt.end() && found->second == count) return false;
  metaball.SetCache(BuildMetaballSurface(metaball));
  builtAt[metaball.Serial()] = count;
  return true;
}

}  // namespace host
