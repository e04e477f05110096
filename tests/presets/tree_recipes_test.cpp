// The tree pack's recipes start from the generator's species presets by their buttons' names, which the
// generator's preset table gives: a name it does not list would leave the pack's tree unmade.
#include "tree_preset_table.h"

#include <gtest/gtest.h>

#include "tree/tree_preset_table.h"
#include "tree_pack_ids.h"

namespace packpresets {
namespace {

const verdanix::TreePresetRow* GeneratorRowNamed(std::string_view buttonName) {
  for (const verdanix::TreePresetRow& row : verdanix::TreePresetRows()) {
    if (row.buttonName == buttonName) return &row;
  }
  return nullptr;
}

TEST(TreeRecipes, EachStartsFromASpeciesPresetOfTheGenerator) {
  for (std::int32_t species = 0; species < sylvanset1::kPackSpeciesCount; ++species) {
    const sylvanset1::TreePresetRow& species_row = *sylvanset1::FindTreePresetRow(species);
    const sylvanset1::TreeRecipe& recipe = species_row.recipe;
    SCOPED_TRACE(species_row.file);
    const verdanix::TreePresetRow* row = GeneratorRowNamed(recipe.speciesPreset);
    ASSERT_NE(row, nullptr) << recipe.speciesPreset << " is not a preset button of the generator";
    EXPECT_NE(row->species, nullptr) << "the default tree is no species";
  }
}

}  // namespace
}  // namespace packpresets
