#include "tree/presets/preset_entry_list.h"

#include <gtest/gtest.h>

#include <set>

namespace verdanix {
namespace {

TEST(PresetEntryList, EveryIdOnceWithOneSetterType) {
  std::set<std::int32_t> ids;
  int floats = 0, bools = 0, ints = 0, vectors = 0;
  for (const PresetEntry& e : TreePresetEntries()) {
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    floats += e.setter == PresetSetter::kFloat;
    bools += e.setter == PresetSetter::kBool;
    ints += e.setter == PresetSetter::kInt32;
    vectors += e.setter == PresetSetter::kVector;
  }
  EXPECT_EQ(ids.size(), 407u);
  EXPECT_EQ(vectors, 1);
  EXPECT_EQ(floats + bools + ints + vectors, 407);
  for (const PresetEntry& e : TreePresetExtraEntries()) EXPECT_EQ(ids.count(e.id), 0u) << e.id;
  EXPECT_EQ(TreePresetExtraEntries().size(), 12u);
}

TEST(PresetEntryList, SetterTypesThatDifferFromTheReadersAreKept) {
  // The child tip gaps are written as floats holding whole numbers and 10451 as a bool.
  for (const PresetEntry& e : TreePresetEntries()) {
    PresetSetter expected = e.setter;
    if (e.id >= 10368 && e.id <= 10373) expected = PresetSetter::kFloat;
    if (e.id == 10451) expected = PresetSetter::kBool;
    if (e.id == 10210) expected = PresetSetter::kVector;
    EXPECT_EQ(e.setter, expected) << e.id;
  }
  EXPECT_EQ(TreePresetEntries().front().id, 10210);
  EXPECT_EQ(TreePresetEntries().back().id, 10443);
}

}  // namespace
}  // namespace verdanix
