// The file order checked two ways: against the flower generator's own parameter register, whose names it
// takes, and against the ids and types of the order read from text.
#include "shrub_preset_order.h"

#include <gtest/gtest.h>

#include <set>

#include "flower/flower_param_table.h"
#include "shrub_pack_ids.h"
#include "sylvanset2/table_rows.h"

namespace sylvanset2 {
namespace {

using sylvanset::PresetOrderEntry;
using sylvanset::PresetValueType;
using verdanix::ParamType;

// The register's types a file value of each type may stand for: the generator reads a drop-down as an
// integer and an animated float as a float.
bool Compatible(PresetValueType file, ParamType flower) {
  switch (file) {
    case PresetValueType::kBool: return flower == ParamType::kBool;
    case PresetValueType::kInt32: return flower == ParamType::kInt32;
    case PresetValueType::kFloat32:
      return flower == ParamType::kFloat || flower == ParamType::kAnimatedFloat;
  }
  return false;
}

// Each entry carries the register's name, which the refusals show the user, and a type of the register's.
TEST(ShrubPresetOrder, EveryIdIsAFlowerParameterOfACompatibleTypeUnderItsName) {
  std::set<std::int32_t> seen;
  for (const PresetOrderEntry& entry : ShrubPresetOrder()) {
    const verdanix::FlowerParam* param = verdanix::FindFlowerParam(entry.id);
    ASSERT_NE(param, nullptr) << entry.name << " " << entry.id;
    EXPECT_EQ(entry.name, param->name) << entry.id;
    EXPECT_TRUE(Compatible(entry.type, param->type)) << entry.name << " " << entry.id;
    EXPECT_TRUE(seen.insert(entry.id).second) << "twice: " << entry.id;
  }
  EXPECT_EQ(seen.size(), ShrubPresetOrder().size());
}

// The text's names are the pack's own for some ids (10243 is the disc scale there, the disc radius in the
// register); the file relies on the ids alone.
TEST(ShrubPresetOrder, MatchesTheIdsAndTypesOfTheOrderReadFromText) {
  const auto rows = ReadTableRows(ShrubTestData("shrub_preset_order.txt"));
  ASSERT_EQ(rows.size(), ShrubPresetOrder().size());
  const auto order = ShrubPresetOrder();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ASSERT_EQ(rows[i].size(), 4u) << i;
    EXPECT_EQ(std::stoul(rows[i][0]), i + 1);
    EXPECT_EQ(order[i].id, std::stoi(rows[i][1])) << "position " << i + 1;
    const char* type = order[i].type == PresetValueType::kBool    ? "bool"
                       : order[i].type == PresetValueType::kInt32 ? "int32"
                                                                  : "float32";
    EXPECT_EQ(type, rows[i][2]) << "position " << i + 1;
  }
}

TEST(ShrubPresetOrder, SeedAndRotationOffsetSitWhereTheFileKeepsThem) {
  const auto order = ShrubPresetOrder();
  EXPECT_EQ(order[53].id, 10285);  // the seed, position 54, the first integer
  EXPECT_EQ(order[53].type, PresetValueType::kInt32);
  EXPECT_EQ(order[52].type, PresetValueType::kBool);
  EXPECT_EQ(order[205].id, 10325);  // the blade's rotation offset keeps its fraction
  EXPECT_EQ(order[205].type, PresetValueType::kFloat32);
  EXPECT_EQ(sylvanset::PresetFileSize(order),
            53 * sylvanset::PresetValueBytes(PresetValueType::kBool) + (49 + 349) * 4);
}

TEST(ShrubPresetOrder, LeavesOutWhatThePackWritesItselfAndWritesNothingBeforeAUserLoad) {
  for (std::int32_t id :
       {ID_DATA_VERSION, FLOWER_PACK_PRESET_INDEX, FLOWER_PETAL_PROFILE, FLOWER_BRANCH_PETAL_PROFILE}) {
    for (const PresetOrderEntry& entry : ShrubPresetOrder()) EXPECT_NE(entry.id, id);
  }
  EXPECT_TRUE(ShrubPresetFormat().userFolder.empty());
  EXPECT_FALSE(ShrubPresetFormat().userLoadSeedId.has_value());
}

}  // namespace
}  // namespace sylvanset2
