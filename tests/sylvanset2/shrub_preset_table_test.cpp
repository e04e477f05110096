// The preset table checked against its rows read from text, and the cases a reader would trip over.
#include "shrub_preset_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shrub_pack_ids.h"

#include "sylvanset2/table_rows.h"

namespace sylvanset2 {
namespace {

// Compares the compiled preset table with rows read from text files, then pins the entries that
// break the pattern. Three numberings meet here: preset n has button 20000 + n, index 100 + n and
// label position n - 1, so preset 22 is button 20022, index 122 and label 21. Lookups by button
// give the file and the five profile numbers, while lookups by index give the texture names.
// Numbers outside the 51 presets must give an empty result.
TEST(ShrubPresetTable, FilesAndProfileNumbersMatchTheRowsReadFromText) {
  const auto rows = ReadTableRows(ShrubTestData("shrub_preset_files.txt"));
  ASSERT_EQ(rows.size(), 51u);
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 8u);
    const std::int32_t n = std::stoi(row[0]);
    const std::optional<ShrubPreset> preset = FindShrubPresetByButton(std::stoi(row[1]));
    ASSERT_TRUE(preset) << row[1];
    EXPECT_EQ(preset->file, row[2]);
    EXPECT_EQ(preset->profile.a, std::stod(row[3])) << n;
    // Exact comparison works because a decimal in the text and the same decimal in the source
    // round to the same double.
    EXPECT_EQ(preset->profile.b, std::stod(row[4])) << n;
    EXPECT_EQ(preset->profile.c, std::stod(row[5])) << n;
    EXPECT_EQ(preset->profile.d, std::stod(row[6])) << n;
    EXPECT_EQ(preset->profile.e, std::stod(row[7])) << n;
    EXPECT_EQ(preset->index, 100 + n);
  }
  // 20000 lies just below the first button, and the second id is the first one past the last
  // button.
  for (std::int32_t id : {20000, PACK_PRESET_BUTTONS + kPackPresetCount, 21000, 10780}) {
    EXPECT_FALSE(FindShrubPresetByButton(id)) << id;
  }
}

TEST(ShrubPresetTable, TexturesMatchTheRowsReadFromText) {
  const auto rows = ReadTableRows(ShrubTestData("shrub_preset_textures.txt"));
  ASSERT_EQ(rows.size(), 51u);
  // The order is that of the text's columns, starting at its third cell; reordering this list
  // would compare names with the wrong column.
  constexpr TextureSlot kColumns[] = {kStemTexture,     kBranchTexture,       kLeafTexture,  kBladeTexture,
                                      kStigmaTexture,   kBranchStigmaTexture, kPetalTexture, kBranchPetalTexture,
                                      kFilamentTexture, kSepalTexture};
  for (const auto& row : rows) {
    // Two leading cells, of which the second is the index, and ten texture names.
    ASSERT_EQ(row.size(), 12u);
    const std::int32_t index = std::stoi(row[1]);
    const ShrubTextureNames names = ShrubTexturesByIndex(index);
    for (std::size_t c = 0; c < std::size(kColumns); ++c)
      EXPECT_EQ(names[kColumns[c]], row[2 + c]) << index << " " << c;
    // The text has no column for this slot, so its single use, at index 110, is stated here.
    EXPECT_EQ(names[kGrass1Texture], index == 110 ? "grass-24" : "") << index;
    // Cell 4 is the leaf column (2 + position 2 in kColumns); the alpha and bump names are derived
    // from it and have no columns of their own.
    EXPECT_EQ(names[kLeafAlphaTexture], LeafAlphaName(row[4])) << index;
    EXPECT_EQ(names[kLeafBumpTexture], LeafBumpName(row[4])) << index;
  }
}

// Each preset has exactly one row, at its place: the file's and the label's number are the preset's, and
// no file is listed twice (two species share a name and differ in their number).
TEST(ShrubPresetTable, EveryPresetHasOneRowAtItsNumber) {
  std::set<std::string_view> files;
  for (std::int32_t entry = 0; entry < kPackPresetCount; ++entry) {
    const std::optional<ShrubPreset> preset = FindShrubPresetByButton(PACK_PRESET_BUTTONS + entry);
    ASSERT_TRUE(preset) << entry;
    SCOPED_TRACE(preset->file);
    EXPECT_TRUE(files.insert(preset->file).second) << "listed twice";
    // The two leading digits are the preset's number: "01-Baccharis" gives 1 for entry 0.
    EXPECT_EQ(std::stoi(std::string(preset->file.substr(0, 2))), entry + 1);
    EXPECT_EQ(std::stoi(std::string(ShrubPresetLabel(entry).substr(0, 2))), entry + 1);
    EXPECT_EQ(preset->index, kPackFirstPresetIndex + entry + 1);
  }
}

// A "leaf-" image has both an alpha and a bump, "grass-" and "petal-" images have a bump alone,
// and an empty name must stay empty instead of turning into a bare suffix.
TEST(ShrubPresetTable, LeafAlphaAndBumpFollowTheLeafImage) {
  struct Case {
    const char* leaf;
    const char* alpha;
    const char* bump;
  };
  const Case cases[] = {
      {"leaf-1", "leaf-1-alpha", "leaf-1-bump"}, {"leaf-148", "leaf-148-alpha", "leaf-148-bump"},
      {"grass-18", "", "grass-18-bump"},         {"grass-55", "", "grass-55-bump"},
      {"petal-38", "", "petal-38-bump"},         {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeafAlphaName(c.leaf), c.alpha) << c.leaf;
    EXPECT_EQ(LeafBumpName(c.leaf), c.bump) << c.leaf;
  }
}

TEST(ShrubPresetTable, DeliberateOdditiesStayAsTheyAre) {
  // The file and the label of preset 22 are spelled differently. The file's spelling is what a
  // lookup on disk needs, so aligning the two would break one of these checks.
  EXPECT_EQ(FindShrubPresetByButton(20022)->file, "22-Archillea");
  EXPECT_EQ(ShrubPresetLabel(21), "22-Achillea");
  for (std::int32_t i = 0; i < kPackPresetCount; ++i) {
    if (i == 21) continue;
    EXPECT_EQ(ShrubPresetLabel(i), FindShrubPresetByButton(20001 + i)->file) << i;
  }
  EXPECT_EQ(ShrubPresetLabel(0), "01-Baccharis");
  EXPECT_EQ(ShrubPresetLabel(50), "51-Lavender");
  // Labels count from 0, so 50 is the last and the preset count itself is the first position
  // without one.
  EXPECT_TRUE(ShrubPresetLabel(kPackPresetCount).empty());
  EXPECT_EQ(ShrubTexturesByIndex(133)[kLeafTexture], "leaf-33");
  EXPECT_EQ(ShrubTexturesByIndex(134)[kLeafTexture], "leaf-33");
  EXPECT_EQ(ShrubTexturesByIndex(148)[kLeafTexture], "leaf-148");
  // The leaf slot of preset 49 uses a petal image, which has a bump but no alpha.
  EXPECT_EQ(ShrubTexturesByIndex(149)[kLeafAlphaTexture], "");
  EXPECT_EQ(ShrubTexturesByIndex(149)[kLeafBumpTexture], "petal-38-bump");
}

TEST(ShrubPresetTable, ProfileNumbersOfTheOddPresets) {
  EXPECT_EQ(FindShrubPresetByButton(20040)->profile.d, 0.0);
  EXPECT_EQ(FindShrubPresetByButton(20040)->profile.e, 0.0);
  for (std::int32_t n = 1; n <= 51; ++n) {
    const double c = FindShrubPresetByButton(20000 + n)->profile.c;
    // Presets 39 and 47 are the two exceptions to the common end height of 0.002.
    EXPECT_EQ(c, n == 39 ? 0.0 : n == 47 ? 0.1 : 0.002) << n;
  }
  EXPECT_NE(FindShrubPresetByButton(20011)->file, FindShrubPresetByButton(20031)->file);
}

TEST(ShrubPresetTable, IndexesOutsideThePresetsGiveNoNames) {
  // Valid indexes run from 101 to 151, so 100 and 152 test both edges.
  for (std::int32_t index : {0, 100, 152, -1}) {
    for (const std::string& name : ShrubTexturesByIndex(index)) EXPECT_TRUE(name.empty()) << index;
  }
}

}  // namespace
}  // namespace sylvanset2
