// How the preset maker authors a pack species: the generator's species preset it starts from and the
// settings that make it this species. The young and low-polygon trees are made from the adult by the
// maker's variant rules. The module itself never reads a recipe; it sits in the species' row so that a
// species is added in one place.
#pragma once

#include <cstdint>
#include <string_view>

namespace sylvanset1 {

struct TreeRecipe {
  std::string_view speciesPreset;  // the generator's species preset the tree starts from: its button's name
  std::string_view habit;          // what the tree is; for invented names, the habit we gave it
  std::int32_t seed;               // TREE_SEED
  double scale;                    // × every length of the species preset (the click then applies the size factor)
  std::int32_t levels;             // TREE_LEVEL_COUNT
  std::int32_t trunkBranches;      // TREE_TRUNK_CHILD_COUNT
  std::int32_t branchChildren;     // TREE_LEVEL1_CHILD_COUNT
  std::int32_t twigChildren;       // TREE_LEVEL2_CHILD_COUNT
  double crownStart;               // TREE_TRUNK_CHILD_START: where along the trunk the branches begin (0..1)
  double branchAngle;              // TREE_LEVEL1_ANGLE: the main branches' angle from the trunk, degrees
  double leafScale;                // × the species' leaf size
  double leafDensity;              // leaves kept on each leafy segment of a twig
  double barkNoise;                // × the species' trunk noise (how gnarled the trunk is)
  bool leavesAreTheCrown = false;  // fronds or leaf tufts make the silhouette: the low-polygon tree keeps their size
};

}  // namespace sylvanset1
