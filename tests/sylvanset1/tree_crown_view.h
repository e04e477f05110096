// How a built tree's crown shows when it is looked at, read off its meshes alone: how much of its ground
// disc the tree hides from above (where the leaves' cut-out image is known, only the leaf itself, not its
// card, hides the ground), how narrow its top is against its widest part, and how much of its foliage
// faces the sky.
#pragma once

#include <functional>

#include "host/objects.h"

namespace sylvanset1::testing {

struct CrownView {
  double topCover = 0.0;   // share of the crown's ground disc hidden from above by leaves and wood
  double widthAt90 = 0.0;  // the tree's width at 90% of its height over its width where it is widest
  double upFacing = 0.0;   // share of the leaf area whose face is within kUpFacingAngle of the sky
  double stoutness = 0.0;  // the trunk's width at its foot over the tree's height
  double cardBreadth = 0.0;  // median over the leaf cards of their area over the square of their reach
};

// The cells across the crown's ground disc in which the top cover is counted.
inline constexpr int kTopCoverCells = 240;
// The height bands the widths are taken in, as a share of the tree's height; the band centred on 90%
// gives the width at 90%.
inline constexpr double kWidthBand = 0.05;
// The trunk's foot is its stretch in this share of the tree's height above its lowest point.
inline constexpr double kFootBand = 0.02;
// A leaf faces the sky when its face turns at most this far from straight up (degrees).
inline constexpr double kUpFacingAngle = 60.0;

// Whether a leaf card is opaque at its texture coordinates (u, v); an empty function makes every card
// opaque all over.
using LeafOpacity = std::function<bool(double u, double v)>;

// The view of `cache`, the root of a tree generator's output.
CrownView MeasureCrownView(const host::BaseObject& cache, const LeafOpacity& opaque);

}  // namespace sylvanset1::testing
