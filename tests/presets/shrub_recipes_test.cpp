// The shrub recipes are found by their preset's file name: a preset of the pack's table without a recipe
// would go unwritten, and a recipe under a name the table does not list (misspelt, or left behind by a
// renamed preset) would never be used.
#include "shrub_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "shrub_pack_ids.h"
#include "shrub_preset_table.h"

namespace packpresets {
namespace {

TEST(ShrubRecipes, EveryPresetOfTheTableHasExactlyOneRecipe) {
  const std::span<const ShrubRecipe> recipes = ShrubRecipes();
  EXPECT_EQ(recipes.size(), static_cast<std::size_t>(sylvanset2::kPackPresetCount));
  for (std::int32_t entry = 0; entry < sylvanset2::kPackPresetCount; ++entry) {
    const std::optional<sylvanset2::ShrubPreset> preset =
        sylvanset2::FindShrubPresetByButton(sylvanset2::PACK_PRESET_BUTTONS + entry);
    ASSERT_TRUE(preset) << entry;
    const auto named = [&](const ShrubRecipe& r) { return r.file == preset->file; };
    EXPECT_EQ(std::count_if(recipes.begin(), recipes.end(), named), 1) << preset->file;
    const ShrubRecipe* recipe = FindShrubRecipe(preset->file);
    ASSERT_NE(recipe, nullptr) << preset->file;
    EXPECT_EQ(recipe->file, preset->file);
  }
  EXPECT_EQ(FindShrubRecipe("22-Achillea"), nullptr);  // the label, not the file
  EXPECT_EQ(FindShrubRecipe(""), nullptr);
}

}  // namespace
}  // namespace packpresets
