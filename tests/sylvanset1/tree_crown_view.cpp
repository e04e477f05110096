/*
 * Measures a tree's look from its meshes in one pass of MeasureCrownView. It gathers the root mesh
 * and its direct children, finds the tree's foot, top and crown extent, and projects every polygon
 * straight down onto a square grid to get the hidden share of the ground disc. Widths are then
 * taken from the points in thin height bands, and the leaf mesh alone gives the facing and card
 * figures. The extents must come first, because they size the grid and scale the bands. A tree
 * with no meshes or no height gives a view of zeros.
 */
#include "sylvanset1/tree_crown_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "host/tags.h"
#include "host/uvw_tag.h"

namespace sylvanset1::testing {
namespace {

// Compares the type id before the static_cast, and gives null for anything that is not a polygon
// object.
const host::PolygonObject* AsMesh(const host::BaseObject& object) {
  return object.GetType() == host::HOST_POLYGON_OBJECT ? static_cast<const host::PolygonObject*>(&object) : nullptr;
}

// Passes over a UVW tag whose polygon count differs from the mesh's, because CoverMesh reads the
// tag with the mesh's polygon index.
const host::UVWTag* UvwOf(const host::PolygonObject& mesh) {
  for (const auto& tag : mesh.Tags()) {
    if (tag->GetType() == host::HOST_UVW_TAG) {
      const auto* uvw = static_cast<const host::UVWTag*>(tag.get());
      if (uvw->GetPolygonCount() == mesh.GetPolygonCount()) return uvw;
    }
  }
  return nullptr;
}

// A corner of a triangle seen from above: its ground position and texture coordinates.
struct GroundCorner {
  double x;
  double z;
  double u;
  double v;
};

// The cells of a square grid over the crown's ground disc that something hides from above.
class GroundGrid {
 public:
  // The grid is a square centred on the crown, with 240 by 240 cells whatever the crown's size. A
  // diameter of 0 gives a cell size of 0, which Cover rejects before dividing by it.
  GroundGrid(double centreX, double centreZ, double diameter)
      : left_(centreX - 0.5 * diameter), front_(centreZ - 0.5 * diameter), cell_(diameter / kTopCoverCells),
        hidden_(static_cast<std::size_t>(kTopCoverCells) * kTopCoverCells, false) {}

  // Hides the cells whose centres the triangle covers where `opaque` (when given) says the card is.
  void Cover(const GroundCorner& a, const GroundCorner& b, const GroundCorner& c, const LeafOpacity* opaque) {
    // Twice the signed ground area of the triangle. The sign cancels in the weights below, so
    // either winding works. A triangle seen edge-on has almost no ground area: it hides nothing
    // and would make the division meaningless.
    const double det = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
    if (std::abs(det) < 1e-12 || cell_ <= 0.0) return;
    // Limits the loops to the triangle's bounding box, clipped to the grid. A triangle wholly
    // outside gives a first index above the last, so the loops do not run.
    const int x0 = std::max(0, static_cast<int>(std::floor((std::min({a.x, b.x, c.x}) - left_) / cell_)));
    const int x1 = std::min(kTopCoverCells - 1, static_cast<int>(std::floor((std::max({a.x, b.x, c.x}) - left_) / cell_)));
    const int z0 = std::max(0, static_cast<int>(std::floor((std::min({a.z, b.z, c.z}) - front_) / cell_)));
    const int z1 = std::min(kTopCoverCells - 1, static_cast<int>(std::floor((std::max({a.z, b.z, c.z}) - front_) / cell_)));
    for (int gz = z0; gz <= z1; ++gz) {
      for (int gx = x0; gx <= x1; ++gx) {
        const std::size_t at = static_cast<std::size_t>(gz) * kTopCoverCells + gx;
        // A hidden cell stays hidden, so the order of triangles does not change the result, and
        // skipping it saves an opacity call.
        if (hidden_[at]) continue;
        const double px = left_ + (gx + 0.5) * cell_;
        const double pz = front_ + (gz + 0.5) * cell_;
        // Weights of corners b and c; a has the rest. With a (0,0), b (4,0), c (0,4) and the point
        // (1,2), det is 16, wb is 4/16 = 0.25 and wc is 8/16 = 0.5. Their sum, 0.75, is at most 1,
        // so the point is inside.
        const double wb = ((px - a.x) * (c.z - a.z) - (c.x - a.x) * (pz - a.z)) / det;
        const double wc = ((b.x - a.x) * (pz - a.z) - (px - a.x) * (b.z - a.z)) / det;
        // A centre exactly on an edge counts as covered.
        if (wb < 0.0 || wc < 0.0 || wb + wc > 1.0) continue;
        if (opaque != nullptr) {
          const double u = a.u + wb * (b.u - a.u) + wc * (c.u - a.u);
          const double v = a.v + wb * (b.v - a.v) + wc * (c.v - a.v);
          // A see-through spot leaves the cell open, so another card or a branch at the same
          // ground position can still hide it.
          if (!(*opaque)(u, v)) continue;
        }
        hidden_[at] = true;
      }
    }
  }

  // The share of the cells inside the disc that are hidden.
  double HiddenShareOfDisc() const {
    std::int64_t inside = 0;
    std::int64_t hidden = 0;
    // The disc is tested in cell units, with a radius of 120, so the crown's real size does not
    // matter here.
    const double r = 0.5 * kTopCoverCells;
    for (int gz = 0; gz < kTopCoverCells; ++gz) {
      for (int gx = 0; gx < kTopCoverCells; ++gx) {
        // Drops the square's corners: cell (0,0) is about 169 cells from the centre, beyond 120.
        // Foliage there counts neither as hidden nor as inside.
        if (std::hypot(gx + 0.5 - r, gz + 0.5 - r) > r) continue;
        ++inside;
        hidden += hidden_[static_cast<std::size_t>(gz) * kTopCoverCells + gx] ? 1 : 0;
      }
    }
    return inside > 0 ? static_cast<double>(hidden) / static_cast<double>(inside) : 0.0;
  }

 private:
  double left_;
  double front_;
  double cell_;
  std::vector<bool> hidden_;
};

void CoverMesh(const host::PolygonObject& mesh, const LeafOpacity* opaque, GroundGrid& r_grid) {
  const host::UVWTag* uvw = opaque != nullptr ? UvwOf(mesh) : nullptr;
  // Without a matching UVW tag the image cannot be looked up, so the mesh is treated as opaque all
  // over.
  if (opaque != nullptr && uvw == nullptr) opaque = nullptr;
  const host::PointList& points = mesh.Points();
  for (std::int32_t i = 0; i < mesh.GetPolygonCount(); ++i) {
    const host::Polygon& q = mesh.Polygons()[static_cast<std::size_t>(i)];
    // The default coordinates are mere fillers: when there is no tag, opaque is null and Cover
    // does not read them.
    const host::UVWPolygon uv = uvw != nullptr ? uvw->Get(i) : host::UVWPolygon{};
    const auto corner = [&](std::int32_t index, const host::Vector& t) {
      const host::Vector& p = points[static_cast<std::size_t>(index)];
      return GroundCorner{p.x, p.z, t.x, t.y};
    };
    const GroundCorner a = corner(q.a, uv.a);
    const GroundCorner b = corner(q.b, uv.b);
    const GroundCorner c = corner(q.c, uv.c);
    r_grid.Cover(a, b, c, opaque);
    // A quad is split along its a-c diagonal into a, b, c and a, c, d.
    if (!q.IsTriangle()) r_grid.Cover(a, c, corner(q.d, uv.d), opaque);
  }
}

// Ground-plane bounds, with x at index 0 and z at index 1. They start inverted so that the first
// point sets both ends, and Empty() relies on that inversion.
struct Extent {
  double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  double high[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
  void Add(const host::Vector& p) {
    low[0] = std::min(low[0], p.x);
    high[0] = std::max(high[0], p.x);
    low[1] = std::min(low[1], p.z);
    high[1] = std::max(high[1], p.z);
  }
  bool Empty() const { return low[0] > high[0]; }
  // The mean of the two spans, not the larger: 4 by 2 gives 3. A crown longer than it is wide
  // therefore reaches past its disc, and Cover clips the part outside the grid.
  double Width() const { return Empty() ? 0.0 : 0.5 * ((high[0] - low[0]) + (high[1] - low[1])); }
};

// The width of the points whose height lies in [from, to) of the tree's height above `foot`.
double WidthInBand(const std::vector<const host::PolygonObject*>& meshes, double foot, double height, double from,
                   double to) {
  Extent extent;
  for (const host::PolygonObject* mesh : meshes) {
    for (const host::Vector& p : mesh->Points()) {
      // height must be above 0; MeasureCrownView returns early when it is not.
      const double share = (p.y - foot) / height;
      if (share >= from && share < to) extent.Add(p);
    }
  }
  return extent.Width();
}

// Each leaf card's area over the square of its reach (the diagonal of its box), the median over the
// cards: near 0.5 for a square card, the card's breadth over its length for a long strip.
double MedianCardBreadth(const host::PolygonObject& leaves) {
  const host::PointList& points = leaves.Points();
  // Union-find over point indices, each point starting as its own root. Polygons that share a
  // point end up in one card, while cards that merely touch with separate points stay apart.
  std::vector<std::size_t> parent(points.size());
  for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = i;
  // Follows parents to the root and shortens the path on the way, which keeps later lookups short.
  const auto find = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  for (const host::Polygon& q : leaves.Polygons()) {
    // Corner d is joined for triangles too, so it has to be a valid point index in them as well.
    for (std::int32_t corner : {q.b, q.c, q.d}) parent[find(static_cast<std::size_t>(corner))] = find(static_cast<std::size_t>(q.a));
  }
  struct Card {
    double area = 0.0;
    Extent extent;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
  };
  std::unordered_map<std::size_t, Card> cards;
  for (const host::Polygon& q : leaves.Polygons()) {
    // Looks the card up by the root of one corner, which suffices because all corners of a polygon
    // were joined above. The first polygon of a card creates its entry.
    Card& card = cards[find(static_cast<std::size_t>(q.a))];
    const host::Vector a = points[static_cast<std::size_t>(q.a)];
    const host::Vector b = points[static_cast<std::size_t>(q.b)];
    const host::Vector c = points[static_cast<std::size_t>(q.c)];
    const host::Vector d = points[static_cast<std::size_t>(q.d)];
    card.area += 0.5 * host::Length(host::Cross(b - a, c - a)) + (q.IsTriangle() ? 0.0 : 0.5 * host::Length(host::Cross(c - a, d - a)));
    for (const host::Vector& p : {a, b, c, d}) {
      card.extent.Add(p);
      card.low = std::min(card.low, p.y);
      card.high = std::max(card.high, p.y);
    }
  }
  std::vector<double> breadths;
  for (const auto& [root, card] : cards) {
    const double dx = card.extent.high[0] - card.extent.low[0];
    const double dz = card.extent.high[1] - card.extent.low[1];
    const double dy = card.high - card.low;
    // Squared diagonal of the card's box. A flat 1 by 1 card gives 1/2 = 0.5; a 1 by 10 strip
    // along an axis gives 10/101, about 0.1.
    const double reach = dx * dx + dy * dy + dz * dz;
    // A card shrunk to a single point has no reach and is left out, which avoids dividing by zero.
    if (reach > 0.0) breadths.push_back(card.area / reach);
  }
  if (breadths.empty()) return 0.0;
  // Only the middle element has to be in place, so a full sort is not needed. For an even number
  // of cards this takes the upper of the two middle values: of four, the third smallest.
  std::nth_element(breadths.begin(), breadths.begin() + static_cast<std::ptrdiff_t>(breadths.size() / 2), breadths.end());
  return breadths[breadths.size() / 2];
}

double UpFacingShare(const host::PolygonObject& leaves) {
  // cos 60° is 0.5, so the angle test below becomes a comparison with the normal's vertical part.
  const double least = std::cos(kUpFacingAngle * std::numbers::pi / 180.0);
  const host::PointList& points = leaves.Points();
  double up = 0.0;
  double all = 0.0;
  for (const host::Polygon& q : leaves.Polygons()) {
    const host::Vector a = points[static_cast<std::size_t>(q.a)];
    const host::Vector b = points[static_cast<std::size_t>(q.b)];
    const host::Vector c = points[static_cast<std::size_t>(q.c)];
    const host::Vector d = points[static_cast<std::size_t>(q.d)];
    // For a flat quad the cross product of the diagonals is as long as twice its area, like a
    // triangle's edge product, so one halving serves both.
    const host::Vector normal = q.IsTriangle() ? host::Cross(b - a, c - a) : host::Cross(c - a, d - b);
    const double length = host::Length(normal);
    if (length <= 0.0) continue;
    const double area = 0.5 * length;
    all += area;
    // The absolute value ignores winding: a leaf whose normal points down counts like one whose
    // normal points up. Shares are weighted by area, so large leaves weigh more than small ones.
    if (std::abs(normal.y) / length >= least) up += area;
  }
  return all > 0.0 ? up / all : 0.0;
}

}  // namespace

CrownView MeasureCrownView(const host::BaseObject& cache, const LeafOpacity& opaque) {
  CrownView view;
  std::vector<const host::PolygonObject*> meshes;
  const host::PolygonObject* leaves = nullptr;
  if (const host::PolygonObject* trunk = AsMesh(cache)) meshes.push_back(trunk);
  for (const auto& child : cache.Children()) {
    const host::PolygonObject* mesh = AsMesh(*child);
    if (mesh == nullptr) continue;
    meshes.push_back(mesh);
    // The leaf mesh is recognised by its name among the direct children; if several carry it, the
    // last one is used.
    if (child->GetName() == "Leaves") leaves = mesh;
  }
  if (meshes.empty()) return view;

  Extent crown;
  double foot = std::numeric_limits<double>::max();
  double top = std::numeric_limits<double>::lowest();
  for (const host::PolygonObject* mesh : meshes) {
    for (const host::Vector& p : mesh->Points()) {
      foot = std::min(foot, p.y);
      top = std::max(top, p.y);
      // The crown is measured on the leaves alone; a tree without a leaf mesh uses all its points.
      // Foot and top take in every mesh in both cases.
      if (leaves == nullptr || mesh == leaves) crown.Add(p);
    }
  }
  if (crown.Empty() || top <= foot) return view;

  GroundGrid grid(0.5 * (crown.low[0] + crown.high[0]), 0.5 * (crown.low[1] + crown.high[1]), crown.Width());
  // Only the leaf mesh gets the opacity test. An empty function becomes a null pointer here,
  // because calling it would throw.
  for (const host::PolygonObject* mesh : meshes) CoverMesh(*mesh, mesh == leaves && opaque ? &opaque : nullptr, grid);
  view.topCover = grid.HiddenShareOfDisc();

  const double height = top - foot;
  double widest = 0.0;
  // Bands advance by half their height, so a wide spot on one band's border falls inside the next.
  // The small tolerance keeps the last band, 0.95 to 1, despite the rounding of repeated
  // additions.
  for (double from = 0.0; from + kWidthBand <= 1.0 + 1e-9; from += 0.5 * kWidthBand) {
    widest = std::max(widest, WidthInBand(meshes, foot, height, from, from + kWidthBand));
  }
  // Covers 0.875 to 0.925 of the height. Up to rounding this is also one of the bands in the loop,
  // so the ratio compares like with like.
  const double at90 = WidthInBand(meshes, foot, height, 0.9 - 0.5 * kWidthBand, 0.9 + 0.5 * kWidthBand);
  view.widthAt90 = widest > 0.0 ? at90 / widest : 0.0;
  if (leaves != nullptr) {
    view.upFacing = UpFacingShare(*leaves);
    view.cardBreadth = MedianCardBreadth(*leaves);
  }
  // The trunk is the root itself; stoutness stays 0 when the root is not a mesh. The band starts
  // at the foot of the whole tree, not at the trunk's own lowest point.
  if (const host::PolygonObject* trunk = AsMesh(cache)) {
    view.stoutness = WidthInBand({trunk}, foot, height, 0.0, kFootBand) / height;
  }
  return view;
}

}  // namespace sylvanset1::testing
