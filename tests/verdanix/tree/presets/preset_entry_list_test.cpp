/*
 * Checks the preset entry lists against the parameter tables, and the common values against the
 * lists. RowIdsOf rebuilds a list's expected ids from the global and level tables, IdsOf reduces
 * the real list to its ids, and the two must match in order. The other tests pin setter types, the
 * fixed run of UV entries, and the rule that an entry has one common value unless it is the
 * colour.
 */
#include "tree/presets/preset_entry_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "tree/tree_default_preset.h"
#include "tree/tree_param_table.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

// The ids of the rows on `list`, by rank.
std::vector<std::int32_t> RowIdsOf(TreePresetList list) {
  std::vector<const TreeParam*> rows;
  for (std::span<const TreeParam> table : {TreeGlobalParams(), TreeLevelParams()}) {
    for (const TreeParam& row : table) {
      if (row.source.list == list) rows.push_back(&row);
    }
  }
  // Rank alone sets the order across both tables, so two rows of one list with equal ranks would
  // come out in no fixed order.
  std::ranges::sort(rows, {}, [](const TreeParam* row) { return row->source.rank; });
  std::vector<std::int32_t> ids;
  for (const TreeParam* row : rows) ids.push_back(row->id);
  return ids;
}

std::vector<std::int32_t> IdsOf(std::span<const PresetEntry> entries) {
  std::vector<std::int32_t> ids;
  for (const PresetEntry& e : entries) ids.push_back(e.id);
  return ids;
}

TEST(PresetEntryList, TheListsAreTheRowsOfEachListByRank) {
  EXPECT_EQ(IdsOf(TreePresetEntries()), RowIdsOf(TreePresetList::kEveryPreset));
  EXPECT_EQ(IdsOf(TreePresetExtraEntries()), RowIdsOf(TreePresetList::kExtras));
  // The default tree's list holds every preset's entries in their order, with its own among them.
  std::vector<std::int32_t> defaultTree = IdsOf(TreeDefaultPresetEntries());
  std::vector<std::int32_t> shared;
  std::ranges::copy_if(defaultTree, std::back_inserter(shared),
                       [](std::int32_t id) { return FindTreeParam(id)->source.list == TreePresetList::kEveryPreset; });
  EXPECT_EQ(shared, IdsOf(TreePresetEntries()));
  // With the shared part already matched, the size leaves room for the default tree's own rows and
  // nothing else.
  EXPECT_EQ(defaultTree.size(), TreePresetEntries().size() + RowIdsOf(TreePresetList::kDefaultTreeOnly).size());
}

TEST(PresetEntryList, EveryIdOnceWithOneSetterType) {
  std::set<std::int32_t> ids;
  int vectors = 0;
  for (const PresetEntry& e : TreePresetEntries()) {
    EXPECT_TRUE(ids.insert(e.id).second) << e.id;
    vectors += e.setter == PresetSetter::kVector;
  }
  EXPECT_EQ(vectors, 1);
  for (const PresetEntry& e : TreePresetExtraEntries()) EXPECT_EQ(ids.count(e.id), 0u) << e.id;
}

TEST(PresetEntryList, TheExtrasAreTheUvResetsInTheirOrder) {
  const std::vector<std::int32_t> expected = {
      TREE_UV_BASE_CAP_SIZE,      TREE_UV_TOP_CAP_SIZE,       TREE_UV_TRUNK_TILE_LENGTH, TREE_UV_TRUNK_TILE_AROUND,
      TREE_UV_BRANCH_TILE_LENGTH, TREE_UV_BRANCH_TILE_AROUND, TREE_UV_TRUNK_SWAP,        TREE_UV_BRANCH_SWAP,
      TREE_UV_TRUNK_FLIP_U,       TREE_UV_TRUNK_FLIP_V,       TREE_UV_BRANCH_FLIP_U,     TREE_UV_BRANCH_FLIP_V};
  EXPECT_EQ(IdsOf(TreePresetExtraEntries()), expected);
}

TEST(PresetEntryList, SetterTypesThatDifferFromTheReadersAreKept) {
  // The child tip gaps are written as floats holding whole numbers and 10451 as a bool.
  for (const PresetEntry& e : TreePresetEntries()) {
    // Starting from the entry's own setter lets ids not named below pass; only the eight named ids
    // are pinned to a type.
    PresetSetter expected = e.setter;
    if (e.id >= 10368 && e.id <= 10373) expected = PresetSetter::kFloat;
    if (e.id == 10451) expected = PresetSetter::kBool;
    if (e.id == 10210) expected = PresetSetter::kVector;
    EXPECT_EQ(e.setter, expected) << e.id;
  }
  EXPECT_EQ(TreePresetEntries().front().id, 10210);
}

TEST(PresetEntryList, EveryEntryButTheColourHasOneCommonValueOfItsKind) {
  std::map<std::int32_t, PresetSetter> setters;
  for (const PresetEntry& e : TreePresetEntries()) setters[e.id] = e.setter;
  for (const PresetEntry& e : TreePresetExtraEntries()) setters[e.id] = e.setter;
  std::set<std::int32_t> ids;
  for (const PresetValue& v : TreePresetCommonValues()) {
    EXPECT_TRUE(ids.insert(v.id).second) << v.id;
    // This is fatal because setters[v.id] on an unknown id would insert a new entry and throw off
    // the size check after the loop.
    ASSERT_EQ(setters.count(v.id), 1u) << v.id;
    if (setters[v.id] == PresetSetter::kBool) {
      EXPECT_TRUE(v.value == kOn || v.value == kOff) << v.id;
    }
    if (setters[v.id] == PresetSetter::kInt32) {
      EXPECT_EQ(v.value, std::trunc(v.value)) << v.id;
    }
  }
  // The value ids are unique and known by now, so one id fewer than setters means exactly one
  // entry has no common value. The next line names it as the colour.
  EXPECT_EQ(ids.size() + 1, setters.size());
  EXPECT_EQ(ids.count(TREE_SKELETON_COLOR), 0u);
}

}  // namespace
}  // namespace verdanix
