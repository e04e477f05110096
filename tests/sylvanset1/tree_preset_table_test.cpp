// The preset table, checked against rows copied by hand from its definition.
#include "tree_preset_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "tree_pack_ids.h"

namespace sylvanset1 {
namespace {

// A button id is its page's first id plus the species: 22050 is species 50 on the low-poly page.
// All pages give the same index, 100 + species, while the file's suffix and, for species 13, the
// first height depend on the page.
TEST(TreePresetTable, ButtonsOfAllThreePagesMapToTheirSpecies) {
  struct Case {
    std::int32_t button;
    const char* file;
    double first;
    double sizeFactor;
    std::int32_t index;
  };
  const Case cases[] = {
      {20000, "01-AbiesGrandis", 0.766, 3, 100},   {21000, "01-AbiesGrandis-Y", 0.766, 3, 100},
      {22000, "01-AbiesGrandis-L", 0.766, 3, 100}, {20013, "14-Pinacalma", 0.68, 1, 113},
      {21013, "14-Pinacalma-Y", 0.508, 1, 113},    {22013, "14-Pinacalma-L", 0.508, 1, 113},
      {20035, "36-HornBeam", 1, 1, 135},           {22050, "51-Filamentia-L", 0.655, 1.3, 150},
  };
  for (const Case& c : cases) {
    const std::optional<TreePreset> preset = FindTreePresetByButton(c.button);
    // Stops here when nothing is found, because the lines below read through the optional.
    ASSERT_TRUE(preset) << c.button;
    EXPECT_EQ(preset->file, c.file);
    EXPECT_EQ(preset->first, c.first) << c.button;
    EXPECT_EQ(preset->sizeFactor, c.sizeFactor) << c.button;
    EXPECT_EQ(preset->index, c.index) << c.button;
  }
  // Ids just before and just after the pages' ranges. The gaps between the pages must give nothing
  // and not a species of a neighbouring page.
  for (std::int32_t id : {19999, PACK_PRESET_BUTTONS + kPackSpeciesCount, 20999, PACK_YOUNG_BUTTONS + kPackSpeciesCount,
                          PACK_LOWPOLY_BUTTONS + kPackSpeciesCount, 10780}) {
    EXPECT_FALSE(FindTreePresetByButton(id)) << id;
  }
}

TEST(TreePresetTable, ImagesOfTheMaterialCommand) {
  // Index 107 is species 7, as indices start at 100; 99 and 100 + kPackSpeciesCount below are the
  // first ones outside the range.
  const TreePresetRow* aesculus = FindTreePresetRowByIndex(107);
  ASSERT_NE(aesculus, nullptr);
  EXPECT_EQ(aesculus->leaf, "leaf-8");
  EXPECT_EQ(aesculus->alpha, "leaf-29-alpha");
  for (std::int32_t species = 0; species < 51; ++species) {
    // Exactly these six species lack an alpha image. The comparison works both ways, so an image
    // missing from any other species fails too.
    const bool withoutAlpha =
        species == 15 || species == 28 || species == 29 || species == 42 || species == 44 || species == 49;
    EXPECT_EQ(FindTreePresetRow(species)->alpha.empty(), withoutAlpha) << species;
  }
  EXPECT_EQ(FindTreePresetRowByIndex(100)->bark, "bark-16");
  EXPECT_EQ(FindTreePresetRowByIndex(99), nullptr);
  EXPECT_EQ(FindTreePresetRowByIndex(100 + kPackSpeciesCount), nullptr);
}

// The two rows are close enough to be taken for a duplicate, yet 0.766 and 0.765 must stay
// distinct and each row keeps its own file.
TEST(TreePresetTable, Rows0And15DifferOnlyInTheirFirstHeight) {
  const TreePresetRow& a = *FindTreePresetRow(0);
  const TreePresetRow& b = *FindTreePresetRow(15);
  EXPECT_EQ(a.first, 0.766);
  EXPECT_EQ(b.first, 0.765);
  EXPECT_EQ(a.middle, b.middle);
  EXPECT_EQ(a.last, b.last);
  EXPECT_NE(a.file, b.file);
}

// The label without its spaces, in lower case: "17-Monkey Puzzle" -> "17-monkeypuzzle".
std::string LabelAsFileName(std::string_view label) {
  std::string name;
  for (char c : label) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    if (c != ' ') name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return name;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Each species has exactly one row, at its place: the file's number is the species + 1, no file is listed
// twice, and the label shown under the buttons is the same species' (its file name with spaces).
TEST(TreePresetTable, EverySpeciesHasOneRowHoldingItsOwnLabel) {
  std::set<std::string_view> files;
  for (std::int32_t species = 0; species < kPackSpeciesCount; ++species) {
    const TreePresetRow* row = FindTreePresetRow(species);
    ASSERT_NE(row, nullptr) << species;
    SCOPED_TRACE(row->file);
    EXPECT_TRUE(files.insert(row->file).second) << "listed twice";
    // The number is the first two characters, read as decimal: "01" gives 1, which belongs to
    // species 0.
    EXPECT_EQ(std::stoi(std::string(row->file.substr(0, 2))), species + 1);
    EXPECT_EQ(SpeciesLabel(species), row->label);
    // Both sides are in lower case because the spelling may differ: the file "36-HornBeam" goes
    // with the label "36-Hornbeam".
    EXPECT_EQ(LabelAsFileName(row->label), LowerCase(row->file));
    EXPECT_FALSE(row->recipe.speciesPreset.empty());
  }
  EXPECT_EQ(SpeciesLabel(16), "17-Monkey Puzzle");
  EXPECT_EQ(SpeciesLabel(35), "36-Hornbeam");
  // A species outside the table gives an empty label instead of reading past its ends.
  EXPECT_EQ(SpeciesLabel(-1), "");
  EXPECT_EQ(SpeciesLabel(kPackSpeciesCount), "");
}

}  // namespace
}  // namespace sylvanset1
