// Damaged tree preset files: a value a scene could not set either (not a number, not one of a cycle's
// entries) is refused by the click and the user load before any tree is made or changed.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "host/status_bar.h"
#include "sylvanset1/tree_pack_fixture.h"
#include "tree/tree_params.h"

namespace sylvanset1 {
namespace {

struct DamagedValue {
  const char* setting;
  std::int32_t id;
  bool isFloat;
  double value;
  const char* why;
};

constexpr DamagedValue kDamagedValues[] = {
    {"TREE_GROWTH", verdanix::TREE_GROWTH, true, std::numeric_limits<double>::quiet_NaN(), "is not a number"},
    {"TREE_GROWTH_TRUNK_PHASE", verdanix::TREE_GROWTH_TRUNK_PHASE, true, std::numeric_limits<double>::infinity(),
     "is not a number"},
    {"TREE_GROWTH_TRUNK_PHASE", verdanix::TREE_GROWTH_TRUNK_PHASE, true, -std::numeric_limits<double>::infinity(),
     "is not a number"},
    {"TREE_NOISE_TYPE", verdanix::TREE_NOISE_TYPE, false, 7, "is not one of the entries (10289, "},
    // a setting the refusal names as the tree generator names it
    {"TREE_SNOW_OFFSET", verdanix::TREE_SNOW_OFFSET, true, std::numeric_limits<double>::quiet_NaN(), "is not a number"},
};

class TreePresetHolds : public TreePackFixture {
 protected:
  // The first shipped preset's file, written from a default tree carrying the one damaged value.
  void DamageFirstPreset(const DamagedValue& damaged) {
    std::unique_ptr<host::BaseObject> tree = NewTree();
    if (damaged.isFloat) {
      tree->Data().SetFloat(damaged.id, damaged.value);
    } else {
      tree->Data().SetInt32(damaged.id, static_cast<std::int32_t>(damaged.value));
    }
    ShipPresetFiles(*tree);
  }
};

TEST_F(TreePresetHolds, AClickOnADamagedPresetMakesNoTreeAndNamesTheSetting) {
  for (const DamagedValue& damaged : kDamagedValues) {
    SCOPED_TRACE(damaged.setting);
    DamageFirstPreset(damaged);
    OpenDialog();
    EXPECT_FALSE(Press(PACK_PRESET_BUTTONS));
    const std::string status = host::GetStatus().text;
    EXPECT_NE(status.find("\"" + PresetsPath("01-AbiesGrandis") + "\" holds "), std::string::npos) << status;
    EXPECT_NE(status.find(std::string(" for ") + damaged.setting + ", which " + damaged.why), std::string::npos)
        << status;
    EXPECT_TRUE(document->Objects().empty());
    EXPECT_TRUE(document->Undo().Steps().empty());
  }
}

TEST_F(TreePresetHolds, AClickOnADamagedPresetLeavesTheSelectedTreeUnchanged) {
  DamageFirstPreset(kDamagedValues[0]);
  host::BaseObject* tree = InsertTree();
  tree->SetName("Kept");
  const host::BaseContainer before = tree->Data();
  EXPECT_FALSE(sylvanset::LoadPresetFile(*tree, TreePresetFormat(), host::Filename(PresetsPath("01-AbiesGrandis"))));
  EXPECT_TRUE(tree->Data() == before);
  EXPECT_EQ(tree->GetName(), "Kept");
}

// The user load writes its seed only into a tree it loads: a refused file keeps the tree's own seed.
TEST_F(TreePresetHolds, ARefusedUserPresetKeepsTheTreeAndItsSeed) {
  for (const DamagedValue& damaged : kDamagedValues) {
    SCOPED_TRACE(damaged.setting);
    DamageFirstPreset(damaged);
    host::BaseObject* tree = InsertTree();
    tree->Data().SetInt32(verdanix::TREE_SEED, 99);
    const host::BaseContainer before = tree->Data();
    host::ScriptFileDialog(PresetsPath("01-AbiesGrandis"));
    EXPECT_EQ(sylvanset::LoadUserPresetFile(*tree, TreePresetFormat()), sylvanset::PresetLoad::kRefused);
    EXPECT_TRUE(tree->Data() == before);
  }
}

}  // namespace
}  // namespace sylvanset1
