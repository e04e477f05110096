// The tree pack's recipes start from the generator's species presets by their buttons' names, which the
// generator's preset table gives: a name it does not list would leave the pack's tree unmade.
#include "tree_recipes.h"

#include <gtest/gtest.h>

#include "tree/tree_preset_table.h"

namespace packpresets {
namespace {

const verdanix::TreePresetRow* GeneratorRowNamed(std::string_view buttonName) {
  for (const verdanix::TreePresetRow& row : verdanix::TreePresetRows()) {
    if (row.buttonName == buttonName) return &row;
  }
  return nullptr;
}

TEST(TreeRecipes, EachStartsFromASpeciesPresetOfTheGenerator) {
  for (const TreeRecipe& recipe : TreeRecipes()) {
    SCOPED_TRACE(recipe.file);
    const verdanix::TreePresetRow* row = GeneratorRowNamed(recipe.speciesPreset);
    ASSERT_NE(row, nullptr) << recipe.speciesPreset << " is not a preset button of the generator";
    EXPECT_NE(row->species, nullptr) << "the default tree is no species";
  }
}

}  // namespace
}  // namespace packpresets
