// The outline of a leaf image: one per leaf kind, in the unit square with the stalk at the bottom middle
// (u to the right, v up).
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace resources {

enum class LeafKind {
  kOvate,
  kLobed,
  kPalmate,         // five narrow lobes spread from the stalk (maples)
  kNeedleCluster,
  kFrond,
  kPalmateCompound, // separate leaflets spread from the stalk's tip (horse chestnuts)
  kNarrowSpray,     // a shoot with narrow leaves in two flat rows (yew, willow)
  kCordate,         // a broad heart with a pointed tip (catalpa)
  kNeedleSpray,     // a twig with needles along both sides (firs, pines, larch)
  // Hand-shaped blades (lobes spread from one point, the blade whole between them):
  kStarLobed,       // pointed, as sweetgum's star
  kPlaneLobed,      // broad, as a plane's
  kThreeLobed,      // three rounded lobes, as Montpellier maple's
  kFigLobed,        // deep and rounded, as a fig's
  kPointedToothed,  // a broad oval drawn out to a point, finely toothed (a lime's leaf, an ash's leaflet)
};
inline constexpr std::size_t kLeafKindCount = static_cast<std::size_t>(LeafKind::kPointedToothed) + 1;

// A leaf number and the kind its images show, as the tables that decide kinds hold them.
struct LeafKindRow {
  int number;
  LeafKind kind;
};
// The kind `rows` give `number`, or nothing where they do not list it.
std::optional<LeafKind> FindLeafKind(std::span<const LeafKindRow> rows, int number);

// The kind a leaf image of this number shows.
LeafKind LeafKindOf(int number);
// True where the leaf covers the point (u, v).
bool InsideLeaf(LeafKind kind, double u, double v);
// Coverage in [0, 1] of the pixel (x, y) of a size x size image (row 0 at the top), 3 x 3 samples.
double LeafCoverage(LeafKind kind, int x, int y, int size);
// Where (u, v) lies on a narrow-leaved spray (`LeafKind::kNarrowSpray`): across the leaf it falls on, from
// -1 at one edge to 1 at the other, 0 on the shoot; nothing off the spray.
std::optional<double> NarrowSprayPlace(double u, double v);

}  // namespace resources
