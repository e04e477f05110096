// The file order checked against the tree generator's own parameter register.
#include "tree_preset_order.h"

#include <gtest/gtest.h>

#include <set>

#include "tree/tree_param_table.h"
#include "tree_pack_ids.h"

namespace sylvanset1 {
namespace {

using sylvanset::PresetValueType;
using verdanix::ParamType;

// The register's types a file value of each type may stand for: the generator reads a drop-down as an
// integer, an animated float as a float, and two parameters of the file under another number type.
bool Compatible(PresetValueType file, ParamType tree, std::int32_t id) {
  constexpr std::int32_t kFruitCount = 10507;            // an integer in the file
  constexpr std::int32_t kAllLevelsFrameSwitch = 10451;  // a bool in the file
  if (id == kFruitCount || id == kAllLevelsFrameSwitch) return true;
  switch (file) {
    case PresetValueType::kBool: return tree == ParamType::kBool;
    case PresetValueType::kInt32: return tree == ParamType::kInt32 || tree == ParamType::kCycle;
    case PresetValueType::kFloat32: return tree == ParamType::kFloat || tree == ParamType::kAnimatedFloat;
  }
  return false;
}

// Each entry carries the register's name, which the refusals show the user (10775 is the wind's keep-child-
// orientation switch there, whatever the pack's own tables call it), and a type of the register's.
TEST(TreePresetOrder, EveryIdIsATreeParameterOfACompatibleTypeUnderItsName) {
  std::set<std::int32_t> seen;
  for (const sylvanset::PresetOrderEntry& entry : TreePresetOrder()) {
    const verdanix::TreeParam* param = verdanix::FindTreeParam(entry.id);
    ASSERT_NE(param, nullptr) << entry.name << " " << entry.id;
    EXPECT_EQ(entry.name, param->name) << entry.id;
    EXPECT_TRUE(Compatible(entry.type, param->type, entry.id)) << entry.name << " " << entry.id;
    EXPECT_TRUE(seen.insert(entry.id).second) << "twice: " << entry.id;
  }
  EXPECT_EQ(seen.size(), TreePresetOrder().size());
}

TEST(TreePresetOrder, LeavesOutWhatThePackWritesItself) {
  for (std::int32_t id : {ID_DATA_VERSION, TREE_PRESET_SCALE, TREE_PACK_PRESET_INDEX, TREE_PROFILE_SPLINE}) {
    for (const sylvanset::PresetOrderEntry& entry : TreePresetOrder()) EXPECT_NE(entry.id, id);
  }
}

}  // namespace
}  // namespace sylvanset1
