// The shrub pack's 51 flowering bushes as authored presets: for each, the generator's flower preset it
// starts from and the settings that make it this bush. Which plant parts it grows is not chosen here: the
// pack's texture table says (shrub_parts.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace packpresets {

struct ShrubRecipe {
  std::string_view file;        // the preset's file name, as the pack's table lists it
  std::int32_t flowerButton;    // the generator's flower preset button the bush starts from
  std::string_view habit;       // what the bush is; for invented names, the habit we gave it
  std::int32_t seed;            // FLOWER_SEED
  std::int32_t plants;          // FLOWER_COUNT: clumps on the bush's disc
  std::int32_t stemsPerPlant;   // FLOWER_STEM_PLANT_COUNT
  double height;                // FLOWER_STEM_LENGTH, cm
  double spreadScale;           // × the preset's disc radii: how wide the clumps stand
  std::int32_t branches;        // FLOWER_BRANCH_COUNT: side shoots per stem (bushes without branches: unused)
  double leafScale;             // × the preset's leaf sizes
  double flowerScale;           // × the preset's petal sizes
};

// In the order of the pack's table: entry n - 1 is preset n.
std::span<const ShrubRecipe> ShrubRecipes();

}  // namespace packpresets
