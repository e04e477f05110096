// Measures of a built tree read off its meshes alone, the way a user judges an exported tree: whether
// its wood is one piece, how many leaf cards have collapsed, how much leaf area the crown carries, how
// much of it reaches below the ground, how high its foliage is held, and its size. The tree is the generator's cache: the trunk mesh with the "Branches" and "Leaves" meshes
// below it.
#pragma once

#include <cstdint>

#include "host/objects.h"

namespace sylvanset1::testing {

struct TreeShape {
  std::int64_t polygons = 0;
  double height = 0.0;       // vertical extent of the whole tree
  double width = 0.0;        // mean of the two horizontal extents of the whole tree
  double crownWidth = 0.0;   // mean of the two horizontal extents of the leaf cards
  double woodArea = 0.0;     // trunk and branch surface
  double looseWoodArea = 0.0;  // of it, the tubes not joined to the trunk's piece
  std::int64_t cards = 0;
  std::int64_t collapsedCards = 0;
  double cardArea = 0.0;     // summed area of the leaf cards
  // How the leaf image is stretched on its cards, the median over the leaf polygons of the length one
  // unit of u spans over the length one unit of v spans: 1 shows the image at its own aspect, 0.5
  // squeezes it to half its width. 0 without texture coordinates.
  double imageStretch = 0.0;
  double foot = 0.0;            // height of the trunk's lowest point, where the tree meets the ground
  double depthBelowFoot = 0.0;  // how far the lowest point of any mesh lies below the foot
  double surfaceArea = 0.0;     // summed polygon area of all meshes
  double areaBelowFoot = 0.0;   // of it, the polygons whose centre lies below the foot
  double cardAreaHigh = 0.0;    // leaf-card area whose centre is in the top kHighCrownShare of the height

  double CrownDisc() const;  // ground disc of the crown: pi (crownWidth / 2)^2
};

// A tube joins a piece when its base ring comes within this distance of a tube of the piece.
inline constexpr double kJoinDistance = 10.0;  // cm
// Wood thinner than this is no wood to see (radius).
inline constexpr double kLeastRadius = 0.05;  // cm
// A card is collapsed (of no size to see) when its area is below this share of the median card's: a
// thousandth of its width. Small young leaves near a branch's base are cards, not collapsed ones.
inline constexpr double kCollapsedShare = 1e-6;

// The top share of a tree's height in which a crown held high on a bare trunk carries its foliage.
inline constexpr double kHighCrownShare = 0.4;

// The measures of `cache`, the root of a tree generator's output.
TreeShape MeasureTree(const host::BaseObject& cache);

}  // namespace sylvanset1::testing
