// The tree pack's 51 species as authored presets: for each, the generator's species preset it starts from
// and the settings that make it this species. The young and low-polygon trees are made from the adult by
// the rules of tree_variants.h.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace packpresets {

struct TreeRecipe {
  std::string_view file;         // the adult preset's file name, as the pack's table lists it
  std::string_view speciesPreset;  // the generator's species preset the tree starts from: its button's name
  std::string_view habit;        // what the tree is; for invented names, the habit we gave it
  std::int32_t seed;             // TREE_SEED
  double scale;                  // × every length of the species preset (the click then applies the size factor)
  std::int32_t levels;           // TREE_LEVEL_COUNT
  std::int32_t trunkBranches;    // TREE_TRUNK_CHILD_COUNT
  std::int32_t branchChildren;   // TREE_LEVEL1_CHILD_COUNT
  std::int32_t twigChildren;     // TREE_LEVEL2_CHILD_COUNT
  double crownStart;             // TREE_TRUNK_CHILD_START: where along the trunk the branches begin (0..1)
  double branchAngle;            // TREE_LEVEL1_ANGLE: the main branches' angle from the trunk, degrees
  double leafScale;              // × the species' leaf size
  double leafDensity;            // leaves kept on each leafy segment of a twig
  double barkNoise;              // × the species' trunk noise (how gnarled the trunk is)
  bool leavesAreTheCrown = false;  // fronds or leaf tufts make the silhouette: the low-polygon tree keeps their size
};

// In the order of the pack's table: entry i is species i (file prefix i + 1).
std::span<const TreeRecipe> TreeRecipes();

}  // namespace packpresets
