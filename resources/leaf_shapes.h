// The outline of a leaf image: one per leaf kind, in the unit square with the stalk at the bottom middle
// (u to the right, v up).
#pragma once

#include <cstddef>

namespace resources {

// kStarLobed, kPlaneLobed, kThreeLobed and kFigLobed are hand-shaped blades (lobes spread from one point,
// the blade whole between them), pointed as sweetgum's star, broad as a plane's, three rounded lobes as
// Montpellier maple's, deep and rounded as a fig's; kPalmate is a hand of separate leaflets.
enum class LeafKind { kOvate, kLobed, kPalmate, kNeedleCluster, kFrond, kStarLobed, kPlaneLobed, kThreeLobed, kFigLobed };
inline constexpr std::size_t kLeafKindCount = static_cast<std::size_t>(LeafKind::kFigLobed) + 1;

// The kind a leaf image of this number shows.
LeafKind LeafKindOf(int number);
// True where the leaf covers the point (u, v).
bool InsideLeaf(LeafKind kind, double u, double v);
// Coverage in [0, 1] of the pixel (x, y) of a size x size image (row 0 at the top), 3 x 3 samples.
double LeafCoverage(LeafKind kind, int x, int y, int size);

}  // namespace resources
