/*
 * Shapes one shrub by editing a flower preset's settings in place, through two entry points that
 * share nothing but the container passed in. ShapeBush layers the habit, the recipe's sizes and
 * the shrub's own details, each layer able to overwrite the one before. SetBushParts turns plant
 * parts on or off by whether their texture has a name, and lifts the numbers of the parts it turns
 * on so that they have something to grow.
 */
#include "shrub_parts.h"

#include <algorithm>
#include <optional>

#include "flower/flower_params.h"
#include "shrub_habits.h"
#include "shrub_petal_regions.h"

namespace packpresets {
namespace {

using namespace verdanix;
using sylvanset2::TextureSlot;

// A setting a grown part needs above zero to have polygons, and the value it gets when it has none.
struct Minimum {
  std::int32_t id;
  // Picks both the stored type and the rule: a whole number is raised to at least the value, a
  // float is replaced only when it is zero or less.
  bool whole;
  double value;
};

struct PartSwitch {
  TextureSlot texture;
  std::int32_t enabled;
  // The list only refers to its elements, which live as long as the table here because the row is
  // brace-initialised in place.
  std::initializer_list<Minimum> minimums;
};

// The parts with one form each. Counts are whole numbers; sizes, lengths and widths are centimetres or
// factors.
const PartSwitch kParts[] = {
    {sylvanset2::kGrass1Texture, FLOWER_GRASS1_ENABLED, {}},
    {sylvanset2::kStemTexture, FLOWER_STEM_ENABLED, {{FLOWER_STEM_LENGTH, false, 60.0}}},
    {sylvanset2::kBranchTexture, FLOWER_BRANCH_ENABLED, {{FLOWER_BRANCH_COUNT, true, 6}, {FLOWER_BRANCH_LENGTH, false, 20.0}}},
    {sylvanset2::kBladeTexture,
     FLOWER_BLADE_ENABLED,
     {{FLOWER_BLADES_PER_STEM, true, 4}, {FLOWER_BLADE_SIZE, false, 1.0}, {FLOWER_BLADE_LENGTH, false, 30.0},
      {FLOWER_BLADE_WIDTH, false, 2.0}}},
    {sylvanset2::kStigmaTexture, FLOWER_STIGMA_ENABLED, {{FLOWER_STIGMA_SIZE, false, 1.0}, {FLOWER_STIGMA_LENGTH, false, 2.0}}},
    {sylvanset2::kBranchStigmaTexture,
     FLOWER_BRANCH_STIGMA_ENABLED,
     {{FLOWER_BRANCH_STIGMA_SIZE, false, 1.0}, {FLOWER_BRANCH_STIGMA_LENGTH, false, 1.0}}},
    {sylvanset2::kPetalTexture,
     FLOWER_PETAL_ENABLED,
     {{FLOWER_PETAL_COUNT, true, 5}, {FLOWER_PETAL_SIZE, false, 1.0}, {FLOWER_PETAL_LENGTH, false, 4.0},
      {FLOWER_PETAL_WIDTH, false, 2.0}}},
    {sylvanset2::kBranchPetalTexture,
     FLOWER_BRANCH_PETAL_ENABLED,
     {{FLOWER_BRANCH_PETAL_COUNT, true, 5}, {FLOWER_BRANCH_PETAL_SIZE, false, 1.0},
      {FLOWER_BRANCH_PETAL_LENGTH, false, 2.0}, {FLOWER_BRANCH_PETAL_WIDTH, false, 1.0}}},
    {sylvanset2::kSepalTexture,
     FLOWER_SEPAL_ENABLED,
     {{FLOWER_SEPAL_COUNT, true, 5}, {FLOWER_SEPAL_SIZE, false, 1.0}, {FLOWER_SEPAL_LENGTH, false, 2.0},
      {FLOWER_SEPAL_WIDTH, false, 1.0}}},
};

// A part with a stem form and a branch form under one texture.
struct TwinPart {
  TextureSlot texture;
  std::int32_t stemEnabled;
  std::initializer_list<Minimum> stemMinimums;
  std::int32_t branchEnabled;
  std::initializer_list<Minimum> branchMinimums;
};

const TwinPart kTwinParts[] = {
    {sylvanset2::kLeafTexture,
     FLOWER_LEAF_ENABLED,
     {{FLOWER_LEAF_COUNT, true, 4}, {FLOWER_LEAF_SIZE, false, 1.0}, {FLOWER_LEAF_LENGTH, false, 6.0},
      {FLOWER_LEAF_WIDTH, false, 3.0}},
     FLOWER_BRANCH_LEAF_ENABLED,
     {{FLOWER_BRANCH_LEAF_COUNT, true, 4}, {FLOWER_BRANCH_LEAF_SIZE, false, 1.0},
      {FLOWER_BRANCH_LEAF_LENGTH, false, 6.0}, {FLOWER_BRANCH_LEAF_WIDTH, false, 3.0}}},
    {sylvanset2::kFilamentTexture,
     FLOWER_FILAMENT_ENABLED,
     {{FLOWER_FILAMENT_COUNT, true, 8}, {FLOWER_FILAMENT_SIZE, false, 1.0}, {FLOWER_FILAMENT_LENGTH, false, 2.0},
      {FLOWER_FILAMENT_WIDTH, false, 0.2}},
     FLOWER_BRANCH_FILAMENT_ENABLED,
     {{FLOWER_BRANCH_FILAMENT_COUNT, true, 8}, {FLOWER_BRANCH_FILAMENT_SIZE, false, 1.0},
      {FLOWER_BRANCH_FILAMENT_LENGTH, false, 1.5}, {FLOWER_BRANCH_FILAMENT_WIDTH, false, 0.2}}},
};

// A leaf count of 2 becomes 4 and one of 7 stays, while a leaf size of 0.5 is kept although its
// minimum is 1.0.
void RaiseToMinimums(host::BaseContainer& data, std::initializer_list<Minimum> minimums) {
  for (const Minimum& m : minimums) {
    if (m.whole) {
      data.SetInt32(m.id, std::max(data.GetInt32(m.id), static_cast<std::int32_t>(m.value)));
    } else if (data.GetFloat(m.id) <= 0.0) {
      data.SetFloat(m.id, m.value);
    }
  }
}

// Turning a part off leaves its numbers as they were.
void Switch(host::BaseContainer& data, std::int32_t enabled, bool on, std::initializer_list<Minimum> minimums) {
  data.SetBool(enabled, on);
  if (on) RaiseToMinimums(data, minimums);
}

}  // namespace

void SetBushParts(host::BaseContainer& data, const sylvanset2::ShrubTextureNames& textures) {
  for (const PartSwitch& part : kParts) Switch(data, part.enabled, !textures[part.texture].empty(), part.minimums);
  const bool branched = !textures[sylvanset2::kBranchTexture].empty();
  if (!branched) data.SetBool(FLOWER_SUBBRANCH_ENABLED, false);
  for (const TwinPart& part : kTwinParts) {
    const bool wanted = !textures[part.texture].empty();
    // Both flags must be read before the switches below overwrite them, since the preset's own
    // choice decides where the part grows.
    bool onBranch = branched && data.GetBool(part.branchEnabled);
    const bool onStem = data.GetBool(part.stemEnabled) || !branched;
    // Reached only on a branched plant with neither form on, so the part goes to the branches.
    if (!onBranch && !onStem) onBranch = branched;
    // At most one form ends up on, and the branch form wins: a branched preset with both leaf
    // flags set keeps only its branch leaves.
    Switch(data, part.stemEnabled, wanted && !onBranch, part.stemMinimums);
    Switch(data, part.branchEnabled, wanted && onBranch, part.branchMinimums);
  }
}

void ShapeBush(host::BaseContainer& data, const ShrubRecipe& recipe) {
  ApplyHabit(data, recipe.habit);
  data.SetInt32(FLOWER_SEED, recipe.seed);
  data.SetInt32(FLOWER_STEM_PLANT_COUNT, recipe.stems);
  data.SetFloat(FLOWER_STEM_LENGTH, recipe.height);
  data.SetFloat(FLOWER_STEM_DISC_RADIUS, recipe.disc);
  data.SetFloat(FLOWER_STEM_TILT, recipe.lean);
  data.SetFloat(FLOWER_STEM_LENGTH_FALLOFF, recipe.falloff);
  data.SetFloat(FLOWER_STEM_DROOP, recipe.droop);
  data.SetInt32(FLOWER_BRANCH_COUNT, recipe.branches);
  // Without a positive branch length the preset keeps its own length and placement, and bareBase
  // is ignored.
  if (recipe.branchLength > 0.0) {
    data.SetFloat(FLOWER_BRANCH_LENGTH, recipe.branchLength);
    data.SetFloat(FLOWER_BRANCH_PLACEMENT_END, recipe.bareBase);
  }
  for (std::int32_t id : {FLOWER_LEAF_SIZE, FLOWER_BRANCH_LEAF_SIZE}) data.SetFloat(id, data.GetFloat(id) * recipe.leafScale);
  for (std::int32_t id : {FLOWER_PETAL_SIZE, FLOWER_BRANCH_PETAL_SIZE}) {
    data.SetFloat(id, data.GetFloat(id) * recipe.flowerScale);
  }
  // Details come after the scaling because they are absolute values; written earlier, a leaf or
  // petal size among them would be scaled too. The petal region goes last and wins where both set
  // the same id.
  ApplyDetails(data, ShrubDetails(recipe.file));
  ApplyDetails(data, ShrubPetalRegion(recipe.file));
}

}  // namespace packpresets
