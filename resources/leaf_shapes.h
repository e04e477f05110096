// The outline of a leaf image: one per leaf kind, in the unit square with the stalk at the bottom middle
// (u to the right, v up).
#pragma once

namespace resources {

enum class LeafKind {
  kOvate,
  kLobed,
  kPalmate,         // a lobed hand (maples)
  kNeedleCluster,
  kFrond,
  kPalmateCompound, // separate leaflets spread from the stalk's tip (horse chestnuts)
  kNarrowSpray,     // a shoot with narrow leaves in two rows (willow, yew)
  kCordate,         // a broad heart with a pointed tip (catalpa)
  kNeedleSpray,     // a twig with needles along both sides (firs, pines, larch)
};
inline constexpr int kLeafKindCount = 9;

// The kind a leaf image of this number shows.
LeafKind LeafKindOf(int number);
// True where the leaf covers the point (u, v).
bool InsideLeaf(LeafKind kind, double u, double v);
// Coverage in [0, 1] of the pixel (x, y) of a size x size image (row 0 at the top), 3 x 3 samples.
double LeafCoverage(LeafKind kind, int x, int y, int size);

}  // namespace resources
