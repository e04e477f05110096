// The shrub pack's 51 flowering bushes as authored presets: for each, the generator's flower preset it
// starts from, the habit it grows and the numbers that make it this plant. Which plant parts it grows is
// not chosen here: the pack's texture table says (shrub_parts.h).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace packpresets {

// How the plant stands. Each habit sets the generator's settings that shape it (shrub_habits.h); the
// recipe's numbers then size it.
enum class ShrubHabit : std::uint8_t {
  kBush,   // a woody dome: many stems fanning out from a tight base, leafy side shoots, flowers at their tips
  kClump,  // a herbaceous clump: stems rising from one crown, flowers at or along their tops
  kGrass,  // a grass: a fountain of blades with plumes on stalks above
};

struct ShrubRecipe {
  std::string_view file;        // the preset's file name, as the pack's table lists it: the recipe's key
  std::int32_t flowerButton;    // the generator's flower preset button the plant starts from
  ShrubHabit habit;
  std::string_view looks;       // what the plant is; for invented names, the habit we gave it
  std::int32_t seed;            // FLOWER_SEED
  std::int32_t stems;           // FLOWER_STEM_PLANT_COUNT: stems from the crown
  double height;                // FLOWER_STEM_LENGTH, cm: the longest stem
  double disc;                  // FLOWER_STEM_DISC_RADIUS: how far apart the stems rise
  double lean;                  // FLOWER_STEM_TILT, degrees: how far the outermost stems lean out
  double falloff;               // FLOWER_STEM_LENGTH_FALLOFF: how much shorter the outer stems are
  double droop;                 // FLOWER_STEM_DROOP: how far the stems' tips arch over
  std::int32_t branches;        // FLOWER_BRANCH_COUNT: side-shoot nodes per stem
  double branchLength;          // FLOWER_BRANCH_LENGTH, cm
  double bareBase;              // FLOWER_BRANCH_PLACEMENT_END: the share of a stem below its first shoot
  double leafScale;             // × the preset's leaf sizes
  double flowerScale;           // × the preset's petal sizes
};

// Every recipe, one per preset of the pack's table.
std::span<const ShrubRecipe> ShrubRecipes();
// The recipe of the preset whose file is `file` ("22-Archillea"), or nullptr.
const ShrubRecipe* FindShrubRecipe(std::string_view file);

}  // namespace packpresets
