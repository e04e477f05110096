/*
 * Measures the generated meshes of a tree, so that tests can judge its shape by numbers.
 * MeasureTree takes the trunk mesh with its "Branches" and "Leaves" children and fills one
 * TreeShape, which the helpers add to by reference. Wood is cut into connected pieces, each piece
 * is read back as a tube of rings, and tubes whose bases lie near another tube are joined, so that
 * wood not reaching the trunk can be added up as loose. Leaves are measured as separate cards, for
 * area, collapse and image stretch. The order of steps matters: the height and the foot must be
 * known before the measures that compare against them.
 */
#include "sylvanset1/tree_shape_measures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/uvw_tag.h"

namespace sylvanset1::testing {
namespace {

// Disjoint sets over the numbers 0 to n - 1, each starting as its own root. It serves twice: for
// mesh points that share polygons, and for tubes that touch.
class UnionFind {
 public:
  explicit UnionFind(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), std::size_t{0}); }
  // Each step points i at its grandparent and moves there, which shortens the path for later
  // calls. With the chain 3 to 2 to 1 to 0, Find(3) sets 3's parent to 1, goes to 1 and then
  // reaches 0.
  std::size_t Find(std::size_t i) {
    while (parent_[i] != i) i = parent_[i] = parent_[parent_[i]];
    return i;
  }
  // Hangs one root under the other. Joining two members of the same set only sets a root to
  // itself, so repeated joins change nothing.
  void Join(std::size_t a, std::size_t b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<std::size_t> parent_;
};

// Splits a quad along its a-c diagonal and adds the two triangles, each half the length of a cross
// product. A unit square gives 0.5 + 0.5 = 1. A bent quad is measured as these two flat triangles.
double QuadArea(const host::PointList& points, const host::Polygon& q) {
  const host::Vector a = points[static_cast<std::size_t>(q.a)];
  const host::Vector b = points[static_cast<std::size_t>(q.b)];
  const host::Vector c = points[static_cast<std::size_t>(q.c)];
  const host::Vector d = points[static_cast<std::size_t>(q.d)];
  if (q.IsTriangle()) return 0.5 * host::Length(host::Cross(b - a, c - a));
  return 0.5 * host::Length(host::Cross(b - a, c - a)) + 0.5 * host::Length(host::Cross(c - a, d - a));
}

// The polygons of `mesh` grouped into pieces that share points: one group of polygon indices a piece.
std::vector<std::vector<std::int32_t>> ConnectedPieces(const host::PolygonObject& mesh,
                                                       const std::vector<std::int32_t>& polygons) {
  // Points are joined by index and not by place, so two pieces that merely touch, with points of
  // their own, stay apart.
  UnionFind points(mesh.GetPointCount() > 0 ? static_cast<std::size_t>(mesh.GetPointCount()) : 0);
  const host::PolygonList& list = mesh.Polygons();
  for (std::int32_t i : polygons) {
    const host::Polygon& q = list[static_cast<std::size_t>(i)];
    points.Join(static_cast<std::size_t>(q.a), static_cast<std::size_t>(q.b));
    points.Join(static_cast<std::size_t>(q.a), static_cast<std::size_t>(q.c));
    points.Join(static_cast<std::size_t>(q.a), static_cast<std::size_t>(q.d));
  }
  std::unordered_map<std::size_t, std::size_t> pieceOfRoot;
  std::vector<std::vector<std::int32_t>> pieces;
  for (std::int32_t i : polygons) {
    const std::size_t root = points.Find(static_cast<std::size_t>(list[static_cast<std::size_t>(i)].a));
    // The new piece's number is the count before it is added, so pieces are numbered in the order
    // their first polygon appears. For a root already known, emplace changes nothing and gives
    // back the earlier number.
    const auto [at, added] = pieceOfRoot.emplace(root, pieces.size());
    if (added) pieces.emplace_back();
    pieces[at->second].push_back(i);
  }
  return pieces;
}

// A stretch of wood as its axis: the centre and mean radius of every ring, base first.
struct Tube {
  std::vector<host::Vector> centres;
  std::vector<double> radii;
  double area = 0.0;  // of the cones between its rings
};

// Side area of a cut cone, without its end discs: pi times the sum of the radii times the slant.
// Radii 3 and 0 at a distance of 4 give a slant of 5 and an area of 15 pi.
double ConeArea(const host::Vector& a, double ra, const host::Vector& b, double rb) {
  const double slant = std::hypot(host::Length(b - a), ra - rb);
  return std::numbers::pi * (ra + rb) * slant;
}

// The rings a piece of quads sweeps: its points run ring after ring of S points, and a tube of R rings
// has (R - 1) S quads, so S is the points less the quads.
Tube RingsOfPiece(const host::PolygonObject& mesh, const std::vector<std::int32_t>& piece) {
  Tube tube;
  std::vector<std::int32_t> corners;
  for (std::int32_t i : piece) {
    const host::Polygon& q = mesh.Polygons()[static_cast<std::size_t>(i)];
    corners.insert(corners.end(), {q.a, q.b, q.c, q.d});
  }
  // Sorting and dropping repeats gives the piece's points in index order, which is what lets a
  // ring be taken as the next S entries below.
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  const std::size_t n = corners.size();
  const std::size_t quads = piece.size();
  // With 5 rings of 8 points there are 40 points and 4 * 8 = 32 quads, so 40 - 32 = 8 sides.
  std::size_t sides = n > quads ? n - quads : 0;
  // The test for fewer than 3 sides comes first, so the remainder is never taken by zero. The
  // single ring this fallback leaves has no length and is dropped by AppendWoodRuns.
  if (sides < 3 || n % sides != 0) sides = n;  // not a tube: one ring of all its points
  for (std::size_t first = 0; first < n; first += sides) {
    host::Vector centre;
    for (std::size_t k = first; k < first + sides; ++k) centre = centre + mesh.Points()[static_cast<std::size_t>(corners[k])];
    centre = centre / static_cast<double>(sides);
    double radius = 0.0;
    for (std::size_t k = first; k < first + sides; ++k) {
      radius += host::Length(mesh.Points()[static_cast<std::size_t>(corners[k])] - centre);
    }
    tube.centres.push_back(centre);
    tube.radii.push_back(radius / static_cast<double>(sides));
  }
  return tube;
}

// The stretches of a tube that are wood: a stretch between two rings thinner than kLeastRadius is no
// wood to see, so the tube breaks there (a branch swept at zero radius leaves its children in the air).
void AppendWoodRuns(const Tube& rings, std::vector<Tube>& r_runs) {
  Tube run;
  // Ends the current run and starts an empty one. A run with fewer than two rings has no stretch
  // and is dropped, so each run handed on has a base ring, whose radius MeasureWood reads with
  // front().
  const auto close = [&] {
    if (run.centres.size() >= 2) r_runs.push_back(run);
    run = Tube();
  };
  for (std::size_t i = 0; i + 1 < rings.centres.size(); ++i) {
    // Both ends must be thin for a break, so a tip tapering to zero still counts as wood. Radii 2,
    // 2, 0, 0, 2 break only between the two zeros and give two runs.
    if (std::max(rings.radii[i], rings.radii[i + 1]) < kLeastRadius) {
      close();
      continue;
    }
    // A run's first stretch also adds its base ring; later stretches add only their far ring, so
    // no ring is held twice.
    if (run.centres.empty()) {
      run.centres.push_back(rings.centres[i]);
      run.radii.push_back(rings.radii[i]);
    }
    run.centres.push_back(rings.centres[i + 1]);
    run.radii.push_back(rings.radii[i + 1]);
    run.area += ConeArea(rings.centres[i], rings.radii[i], rings.centres[i + 1], rings.radii[i + 1]);
  }
  // The last run has no thin stretch after it to close it.
  close();
}

// Distance from `p` to the solid cone between two rings.
double DistanceToSegment(const host::Vector& p, const host::Vector& a, double ra, const host::Vector& b, double rb) {
  const host::Vector ab = b - a;
  const double lengthSquared = host::Dot(ab, ab);
  // The nearest place on the axis, as a share from 0 at a to 1 at b. The clamp keeps it between
  // the rings, and two rings with the same centre use a, which avoids a division by zero.
  const double t = lengthSquared > 0.0 ? std::clamp(host::Dot(p - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
  // The radius is interpolated at that place and taken from the distance to the axis; a point
  // inside gives 0. Halfway between radii 2 and 4 the radius is 3, so a point 5 from the axis is
  // at distance 2.
  return std::max(0.0, host::Length(p - (a + ab * t)) - (ra + (rb - ra) * t));
}

// Axis segments of all tubes in a grid of cells, each segment in every cell its reach touches.
class SegmentGrid {
 public:
  // Keeps a reference to the tubes, so the vector must outlive the grid and stay unchanged. The
  // reach given here is the largest that ForTubesNear may be asked for: beyond it, a segment could
  // be missing from the point's cell.
  SegmentGrid(const std::vector<Tube>& tubes, double reach) : tubes_(tubes) {
    for (std::size_t t = 0; t < tubes.size(); ++t) {
      for (std::size_t s = 0; s + 1 < tubes[t].centres.size(); ++s) {
        const host::Vector& a = tubes[t].centres[s];
        const host::Vector& b = tubes[t].centres[s + 1];
        // Growing the box by the larger radius and the reach puts the segment into each cell from
        // which it could be found, so a lookup needs only the point's own cell and no neighbours.
        const double grow = std::max(tubes[t].radii[s], tubes[t].radii[s + 1]) + reach;
        const Cell low = CellOf(host::Vector(std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow, std::min(a.z, b.z) - grow));
        const Cell high = CellOf(host::Vector(std::max(a.x, b.x) + grow, std::max(a.y, b.y) + grow, std::max(a.z, b.z) + grow));
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
          for (std::int64_t y = low[1]; y <= high[1]; ++y) {
            for (std::int64_t z = low[2]; z <= high[2]; ++z) cells_[Key({x, y, z})].push_back({t, s});
          }
        }
      }
    }
  }

  // Calls `near(tube)` for every tube other than `self` whose solid comes within `reach` of `p`.
  template <class Near>
  void ForTubesNear(const host::Vector& p, std::size_t self, double reach, Near&& near) const {
    const auto found = cells_.find(Key(CellOf(p)));
    if (found == cells_.end()) return;
    for (const auto& [t, s] : found->second) {
      if (t == self) continue;
      const Tube& tube = tubes_[t];
      if (DistanceToSegment(p, tube.centres[s], tube.radii[s], tube.centres[s + 1], tube.radii[s + 1]) <= reach) near(t);
    }
  }

 private:
  using Cell = std::array<std::int64_t, 3>;
  static constexpr double kCellSize = 50.0;
  static Cell CellOf(const host::Vector& p) {
    // Rounds down and not towards zero, so cells have equal size on both sides of the origin: -10
    // falls in cell -1 and 10 in cell 0, where a plain cast would put both in cell 0.
    return {static_cast<std::int64_t>(std::floor(p.x / kCellSize)), static_cast<std::int64_t>(std::floor(p.y / kCellSize)),
            static_cast<std::int64_t>(std::floor(p.z / kCellSize))};
  }
  // Different cells may get the same key and then share a list. That costs time but no accuracy,
  // because ForTubesNear measures the distance for each entry.
  static std::int64_t Key(const Cell& c) { return (c[0] * 73856093) ^ (c[1] * 19349663) ^ (c[2] * 83492791); }

  const std::vector<Tube>& tubes_;
  std::unordered_map<std::int64_t, std::vector<std::pair<std::size_t, std::size_t>>> cells_;
};

// The first direct child with both this name and the polygon type, or null. The pointer belongs to
// the cache and is valid only as long as it is.
const host::PolygonObject* ChildMesh(const host::BaseObject& cache, const std::string& name) {
  for (const auto& child : cache.Children()) {
    if (child->GetName() == name && child->GetType() == host::HOST_POLYGON_OBJECT) {
      return static_cast<const host::PolygonObject*>(child.get());
    }
  }
  return nullptr;
}

std::vector<std::int32_t> AllPolygons(const host::PolygonObject& mesh) {
  std::vector<std::int32_t> all(static_cast<std::size_t>(mesh.GetPolygonCount()));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

// With no such tag the whole mesh counts. A tag that exists but selects nothing gives an empty
// list, which callers have to handle.
std::vector<std::int32_t> SelectedPolygons(const host::PolygonObject& mesh, const std::string& selection) {
  for (const auto& tag : mesh.Tags()) {
    if (tag->GetType() == host::HOST_POLYGON_SELECTION_TAG && tag->GetName() == selection) {
      return static_cast<const host::SelectionTag&>(*tag).Selected();
    }
  }
  return AllPolygons(mesh);
}

// Starts inside out, with low at the largest double and high at the lowest, so the first point
// added sets both. A box without points stays inverted, which is how Empty recognises it.
struct Box {
  host::Vector low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  host::Vector high{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::lowest()};
  void Add(const host::PolygonObject& mesh) {
    for (const host::Vector& p : mesh.Points()) {
      low = host::Vector(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
      high = host::Vector(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
  }
  bool Empty() const { return low.x > high.x; }
  double Height() const { return Empty() ? 0.0 : high.y - low.y; }
  // The mean of the extents in x and z, so 4 by 6 gives a width of 5.
  double Width() const { return Empty() ? 0.0 : 0.5 * ((high.x - low.x) + (high.z - low.z)); }
};

void MeasureWood(const host::PolygonObject& trunk, const host::PolygonObject* branches, TreeShape& r_shape) {
  std::vector<Tube> tubes;
  for (const auto& piece : ConnectedPieces(trunk, SelectedPolygons(trunk, "trunk"))) {
    AppendWoodRuns(RingsOfPiece(trunk, piece), tubes);
  }
  // Tubes below this number come from the trunk and the later ones from the branches; the search
  // for the trunk's largest stretch relies on it.
  const std::size_t trunkTubes = tubes.size();
  if (branches != nullptr) {
    for (const auto& piece : ConnectedPieces(*branches, AllPolygons(*branches))) {
      AppendWoodRuns(RingsOfPiece(*branches, piece), tubes);
    }
  }
  double widestBase = 0.0;
  for (const Tube& tube : tubes) widestBase = std::max(widestBase, tube.radii.front());
  // The widest base makes the grid's reach at least as large as any asked for in the loop below.
  // Both the grid and the numbers in joined need the list of tubes to be complete by now.
  const SegmentGrid grid(tubes, kJoinDistance + widestBase);
  UnionFind joined(tubes.size());
  for (std::size_t t = 0; t < tubes.size(); ++t) {
    // The base ring's surface within the distance: its centre within that and its radius.
    const double reach = kJoinDistance + tubes[t].radii.front();
    // Only a tube's base is tested against the others' solids, as that is where wood should be
    // attached. The joins chain: a twig on a branch on the trunk ends up in the trunk's set.
    grid.ForTubesNear(tubes[t].centres.front(), t, reach, [&](std::size_t other) { joined.Join(t, other); });
  }
  // Without trunk wood there is nothing to be loose from, and neither wood area is added to.
  if (trunkTubes == 0) return;
  // The trunk's piece is the one holding the trunk's largest stretch.
  std::size_t trunkTube = 0;
  for (std::size_t t = 1; t < trunkTubes; ++t) {
    if (tubes[t].area > tubes[trunkTube].area) trunkTube = t;
  }
  const std::size_t trunkPiece = joined.Find(trunkTube);
  for (std::size_t t = 0; t < tubes.size(); ++t) {
    r_shape.woodArea += tubes[t].area;
    // Sets are compared after all the joins are made, since a later join may still link an earlier
    // tube to the trunk.
    if (joined.Find(t) != trunkPiece) r_shape.looseWoodArea += tubes[t].area;
  }
}

void MeasureCards(const host::PolygonObject& leaves, TreeShape& r_shape) {
  std::vector<double> areas;
  // A card is one connected piece of the leaf mesh, however many polygons it has.
  for (const auto& piece : ConnectedPieces(leaves, AllPolygons(leaves))) {
    double area = 0.0;
    for (std::int32_t i : piece) area += QuadArea(leaves.Points(), leaves.Polygons()[static_cast<std::size_t>(i)]);
    areas.push_back(area);
  }
  r_shape.cards = static_cast<std::int64_t>(areas.size());
  r_shape.cardArea = std::accumulate(areas.begin(), areas.end(), 0.0);
  if (areas.empty()) return;
  std::vector<double> sorted = areas;
  // Finds the median without a full sort. For an even count it is the upper of the two middle
  // values: the third smallest of four.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
  const double median = sorted[sorted.size() / 2];
  // Collapse is judged against the median card, so the tree's scale does not matter. If the median
  // itself is 0, no card is below it and none is counted.
  r_shape.collapsedCards = std::count_if(areas.begin(), areas.end(), [&](double a) { return a < kCollapsedShare * median; });
}

// Length per unit u over length per unit v on one polygon: the polygon's edges from corner a, e1 to b
// and e2 to d, are Pu t1.u + Pv t1.v and Pu t2.u + Pv t2.v for their texture offsets t1, t2. Nothing for a
// polygon whose texture offsets or v length are degenerate.
std::optional<double> PolygonStretch(const host::PointList& points, const host::Polygon& q, const host::UVWPolygon& uv) {
  const host::Vector e1 = points[static_cast<std::size_t>(q.b)] - points[static_cast<std::size_t>(q.a)];
  const host::Vector e2 = points[static_cast<std::size_t>(q.IsTriangle() ? q.c : q.d)] - points[static_cast<std::size_t>(q.a)];
  const host::Vector t1 = uv.b - uv.a;
  const host::Vector t2 = (q.IsTriangle() ? uv.c : uv.d) - uv.a;
  // Solves the two edge equations for Pu and Pv by Cramer's rule. Edges (2, 0, 0) and (0, 1, 0)
  // with texture offsets (1, 0) and (0, 1) give det 1, lengths 2 and 1, and a stretch of 2.
  const double det = t1.x * t2.y - t2.x * t1.y;
  // A det near zero means that the texture offsets are parallel or have no length, so the
  // equations have no single answer.
  if (std::abs(det) < 1e-9) return std::nullopt;
  const host::Vector pu = (e1 * t2.y - e2 * t1.y) * (1.0 / det);
  const host::Vector pv = (e2 * t1.x - e1 * t2.x) * (1.0 / det);
  if (host::Length(pv) <= 0.0) return std::nullopt;
  return host::Length(pu) / host::Length(pv);
}

void MeasureImageStretch(const host::PolygonObject& leaves, TreeShape& r_shape) {
  const host::UVWTag* uvw = nullptr;
  for (const auto& tag : leaves.Tags()) {
    if (tag->GetType() == host::HOST_UVW_TAG) uvw = static_cast<const host::UVWTag*>(tag.get());
  }
  // The texture corners are looked up by polygon number, so a tag of another length can't be
  // matched and the stretch stays as it was.
  if (uvw == nullptr || uvw->GetPolygonCount() != leaves.GetPolygonCount()) return;
  std::vector<double> stretches;
  for (std::int32_t i = 0; i < leaves.GetPolygonCount(); ++i) {
    const std::optional<double> stretch =
        PolygonStretch(leaves.Points(), leaves.Polygons()[static_cast<std::size_t>(i)], uvw->Get(i));
    if (stretch) stretches.push_back(*stretch);
  }
  if (stretches.empty()) return;
  // The median keeps a few badly distorted polygons from deciding the result, as they would in a
  // mean.
  std::nth_element(stretches.begin(), stretches.begin() + static_cast<std::ptrdiff_t>(stretches.size() / 2), stretches.end());
  r_shape.imageStretch = stretches[stretches.size() / 2];
}

host::Vector PolygonCentre(const host::PointList& points, const host::Polygon& q) {
  const host::Vector sum = points[static_cast<std::size_t>(q.a)] + points[static_cast<std::size_t>(q.b)] +
                           points[static_cast<std::size_t>(q.c)];
  if (q.IsTriangle()) return sum / 3.0;
  return (sum + points[static_cast<std::size_t>(q.d)]) / 4.0;
}

double LowestPoint(const host::PolygonObject& mesh, const std::vector<std::int32_t>& polygons) {
  // Stays at the largest double when there are no polygons, so callers check for that first.
  double lowest = std::numeric_limits<double>::max();
  for (std::int32_t i : polygons) {
    const host::Polygon& q = mesh.Polygons()[static_cast<std::size_t>(i)];
    for (std::int32_t corner : {q.a, q.b, q.c, q.d}) lowest = std::min(lowest, mesh.Points()[static_cast<std::size_t>(corner)].y);
  }
  return lowest;
}

// What of `mesh` lies below the foot: its lowest point, and the area of its polygons centred below it.
void MeasureBelowFoot(const host::PolygonObject& mesh, TreeShape& r_shape) {
  for (const host::Polygon& q : mesh.Polygons()) {
    const double area = QuadArea(mesh.Points(), q);
    r_shape.surfaceArea += area;
    // Polygons are not cut at the foot: one lying across it counts with its whole area or not at
    // all, depending on its centre.
    if (PolygonCentre(mesh.Points(), q).y < r_shape.foot) r_shape.areaBelowFoot += area;
  }
  if (mesh.GetPolygonCount() > 0) {
    // Called once for each mesh, so the deepest one wins. A mesh wholly above the foot gives a
    // negative difference, which can't lower a depth already found.
    r_shape.depthBelowFoot = std::max(r_shape.depthBelowFoot, r_shape.foot - LowestPoint(mesh, AllPolygons(mesh)));
  }
}

void MeasureHighCards(const host::PolygonObject& leaves, double top, double height, TreeShape& r_shape) {
  // The lower limit of the high part, measured down from the top of the whole tree and not from
  // the top of the crown.
  const double least = top - kHighCrownShare * height;
  for (const host::Polygon& q : leaves.Polygons()) {
    if (PolygonCentre(leaves.Points(), q).y >= least) r_shape.cardAreaHigh += QuadArea(leaves.Points(), q);
  }
}

// Goes through the whole hierarchy whatever the names, so it also counts meshes that the other
// measures pass over.
void CountPolygons(const host::BaseObject& object, std::int64_t& r_count) {
  if (object.GetType() == host::HOST_POLYGON_OBJECT) r_count += static_cast<const host::PolygonObject&>(object).GetPolygonCount();
  for (const auto& child : object.Children()) CountPolygons(*child, r_count);
}

}  // namespace

// The area of a circle with the crown's width as its diameter: a width of 4 gives 4 pi.
double TreeShape::CrownDisc() const { return std::numbers::pi * 0.25 * crownWidth * crownWidth; }

TreeShape MeasureTree(const host::BaseObject& cache) {
  TreeShape shape;
  CountPolygons(cache, shape.polygons);
  // The count of polygons is already taken, so a root that is not a mesh gives a shape with that
  // number alone.
  if (cache.GetType() != host::HOST_POLYGON_OBJECT) return shape;
  const auto& trunk = static_cast<const host::PolygonObject&>(cache);
  const host::PolygonObject* branches = ChildMesh(cache, "Branches");
  const host::PolygonObject* leaves = ChildMesh(cache, "Leaves");
  Box all;
  all.Add(trunk);
  if (branches != nullptr) all.Add(*branches);
  Box crown;
  if (leaves != nullptr) {
    all.Add(*leaves);
    crown.Add(*leaves);
    MeasureCards(*leaves, shape);
    MeasureImageStretch(*leaves, shape);
  }
  shape.height = all.Height();
  shape.width = all.Width();
  shape.crownWidth = crown.Width();
  MeasureWood(trunk, branches, shape);
  const std::vector<std::int32_t> trunkPolygons = SelectedPolygons(trunk, "trunk");
  // Must be set before the loop below, which measures each mesh against it. An empty trunk
  // selection puts the foot at 0 instead of at LowestPoint's starting value.
  shape.foot = trunkPolygons.empty() ? 0.0 : LowestPoint(trunk, trunkPolygons);
  for (const host::PolygonObject* mesh : {&trunk, branches, leaves}) {
    if (mesh != nullptr) MeasureBelowFoot(*mesh, shape);
  }
  if (leaves != nullptr && !all.Empty()) MeasureHighCards(*leaves, all.high.y, shape.height, shape);
  return shape;
}

}  // namespace sylvanset1::testing
