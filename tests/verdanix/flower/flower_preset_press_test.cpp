#include <set>
#include <string>
#include <vector>

#include "flower/flower_params.h"
#include "flower/flower_preset_buttons.h"
#include "flower/presets/flower_preset.h"
#include "host/evaluation.h"
#include "host/undo.h"
#include "verdanix/flower/flower_buttons_fixture.h"

namespace verdanix {
namespace {

using Names = std::vector<std::string>;

constexpr std::int32_t kShortCutGrass = 10604;  // preset 1, own seed 1235
constexpr std::int32_t kGrassPatch = 10608;     // preset 5
constexpr std::int32_t kCapitatus = 10633;      // preset 30
constexpr std::int32_t kRosesRed = 10713;       // preset 52, own seed 3011

// The seed the preset values of `button` write, on a fresh object of its own.
std::int32_t OwnSeed(std::int32_t button) {
  auto fresh = host::AllocObject(ID_FLOWER_OBJECT);
  ApplyFlowerPreset(*FindFlowerPresetButton(button)->values, *fresh);
  return fresh->Data().GetInt32(FLOWER_SEED);
}

TEST_F(FlowerButtons, PresetTableHasOneButtonWithValuesOfItsOwnPerPresetInOrder) {
  ASSERT_EQ(FlowerPresetButtons().size(), 54u);
  std::set<const FlowerPreset*> values;
  for (std::size_t i = 0; i < FlowerPresetButtons().size(); ++i) {
    const FlowerPresetButton& row = FlowerPresetButtons()[i];
    EXPECT_EQ(FlowerPresetNumber(row.id), static_cast<int>(i) + 1) << row.name;
    EXPECT_NE(row.values, nullptr) << row.name;
    EXPECT_TRUE(values.insert(row.values).second) << row.name << " writes another preset's values";
  }
  EXPECT_EQ(FlowerPresetNumber(10655), 0);
  EXPECT_EQ(FlowerPresetNumber(10712), 0);
}

TEST_F(FlowerButtons, EveryPresetButtonWritesItsPresetAndName) {
  for (const FlowerPresetButton& row : FlowerPresetButtons()) {
    SCOPED_TRACE(row.name);
    host::BaseObject* object = AddFlower();
    EXPECT_TRUE(Press(*object, row.id));
    EXPECT_EQ(object->GetName(), row.objectName);
    EXPECT_EQ(object->Data().GetInt32(FLOWER_SEED), OwnSeed(row.id));
  }
}

TEST_F(FlowerButtons, PresetNamesAndImagesAsTheButtonsGiveThem) {
  struct Case {
    std::int32_t button;
    const char* objectName;
    const char* thumbnail;
    const char* petalImage;
  };
  for (const Case c :
       {Case{10622, "Apline", "19alpine.jpg", "grass6.jpg"}, Case{10645, "WaterLily", "42waterlily.jpg", "petal38.jpg"},
        Case{10713, "Roses Red", "52rosesred.jpg", "petal40.jpg"},
        Case{10714, "Roses Red", "53rosesyellow.jpg", "petal41.jpg"},
        Case{10715, "Roses Red", "54rosesviolet.jpg", "petal42.jpg"}}) {
    const FlowerPresetButton* row = FindFlowerPresetButton(c.button);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->objectName, c.objectName);
    EXPECT_EQ(row->thumbnail, c.thumbnail);
    EXPECT_EQ(row->textures[kPetalImage], c.petalImage);
    host::BaseObject* object = AddFlower();
    Press(*object, c.button);
    EXPECT_EQ(object->GetName(), c.objectName);
  }
  const FlowerPresetButton* first = FindFlowerPresetButton(kShortCutGrass);
  EXPECT_EQ(first->textures, (std::array<std::string_view, 6>{"grass5.jpg", "grass11.jpg", "grass3.jpg", "grass4.jpg",
                                                              "grass5.jpg", "grass6.jpg"}));
  const FlowerPresetButton* fifth = FindFlowerPresetButton(kGrassPatch);
  EXPECT_EQ(fifth->textures[kStigmaImage], "grass54.jpg");
}

TEST_F(FlowerButtons, ShortCutGrassWithTheSeedSwitchOffKeepsItsOwnSeed) {
  flower->Data().SetBool(FLOWER_PRESET_CHANGES_SEED, false);
  Press(*flower, kShortCutGrass);
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_SEED), 1235);
  EXPECT_EQ(Instance(*flower).presetPressCount, 0);
  EXPECT_EQ(flower->GetName(), "Short Cut Grass");
}

TEST_F(FlowerButtons, PressesWithTheSeedSwitchOnRaiseTheSeedByOneTwoThreeAndRestartAfterOneWithItOff) {
  flower->Data().SetBool(FLOWER_PRESET_CHANGES_SEED, true);
  struct Press_ {
    std::int32_t button;
    bool switchOn;
    std::int32_t added;
  };
  const std::vector<Press_> presses{{kShortCutGrass, true, 1},
                                    {kCapitatus, true, 2},
                                    {kShortCutGrass, true, 3},
                                    {kGrassPatch, false, 0},
                                    {kRosesRed, true, 1}};
  for (const Press_& p : presses) {
    // The switch as the press finds it decides, whatever the preset writes.
    flower->Data().SetBool(FLOWER_PRESET_CHANGES_SEED, p.switchOn);
    Press(*flower, p.button);
    EXPECT_EQ(flower->Data().GetInt32(FLOWER_SEED), OwnSeed(p.button) + p.added) << p.button;
    EXPECT_EQ(Instance(*flower).presetPressCount, p.added);
  }
}

TEST_F(FlowerButtons, FirstRosesRedPressWithTheSwitchOnGives3012) {
  flower->Data().SetBool(FLOWER_PRESET_CHANGES_SEED, true);
  Press(*flower, kRosesRed);
  EXPECT_EQ(flower->Data().GetInt32(FLOWER_SEED), 3012);
}

TEST_F(FlowerButtons, EveryPressRemakesThePartTagsAndTakesTheUsersTextureTags) {
  FlowerWithSetParts::SetParts({flower::Part::kGrass}, 10);
  Press(*flower, kShortCutGrass);
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"grass1"}));
  EXPECT_EQ(MaterialNames().size(), 6u);
  // The first press's tag is marked by name rather than known by address: a heap may hand the freed
  // tag's block to the new one (the Windows heap does).
  const std::string firstTagName = flower->Tags()[0]->GetName();
  flower->Tags()[0]->SetName("made by the first press");
  AddTextureTag(*flower, "mine");
  Press(*flower, kShortCutGrass);
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"grass1"}));
  EXPECT_EQ(flower->Tags()[0]->GetName(), firstTagName);
  // The "grass1" tag of the first press kept the second from making materials again.
  EXPECT_EQ(MaterialNames().size(), 6u);
  EXPECT_FALSE(Instance(*flower).materialsCreated);
}

TEST_F(FlowerButtons, PressWithPartTagsSwitchedOffLeavesTagsAndMaterialsAlone) {
  FlowerWithSetParts::SetParts({flower::Part::kGrass}, 10);
  AddTextureTag(*flower, "mine");
  // The preset does not write the switch, so the user's choice holds through the press.
  flower->Data().SetBool(FLOWER_REPLACE_PART_TEXTURE_TAGS, false);
  Press(*flower, kCapitatus);
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"mine"}));
  EXPECT_TRUE(MaterialNames().empty());
  EXPECT_EQ(flower->GetName(), "Capitatus");
}

// Whether the press's undo step was still open when the material step evaluated the document.
class UndoStateAtMaterialStep {
 public:
  explicit UndoStateAtMaterialStep(std::vector<bool>& seen)
      : handle_(host::AddBeforeEvaluationStep([&seen](host::BaseDocument& d) { seen.push_back(d.Undo().IsOpen()); })) {}
  ~UndoStateAtMaterialStep() { host::RemoveBeforeEvaluationStep(handle_); }

 private:
  int handle_;
};

TEST_F(FlowerButtons, PresetsOneToNineCloseTheUndoStepBeforeTheMaterialsAndLaterOnesAfterTheName) {
  struct Case {
    std::int32_t button;
    bool openDuringMaterials;
  };
  for (const Case c : {Case{kShortCutGrass, false}, Case{10612, false}, Case{kGrassPatch, false}, Case{10613, true},
                       Case{kCapitatus, true}, Case{10715, true}}) {
    SCOPED_TRACE(c.button);
    std::vector<bool> seen;
    {
      UndoStateAtMaterialStep watch(seen);
      Press(*flower, c.button);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], c.openDuringMaterials);
    EXPECT_FALSE(document->Undo().IsOpen());
  }
}

TEST_F(FlowerButtons, UndoAfterPresetFiveAndPresetThirtyGivesBackTheObjectAsBeforeThePress) {
  for (const std::int32_t button : {kGrassPatch, kCapitatus}) {
    SCOPED_TRACE(button);
    host::BaseObject* object = AddFlower();
    object->SetName("Bed");
    object->Data().SetInt32(FLOWER_SEED, 77);
    object->Data().SetBool(FLOWER_PRESET_CHANGES_SEED, true);
    AddTextureTag(*object, "mine");
    FlowerWithSetParts::SetParts({flower::Part::kStem}, 4);
    const std::size_t steps = document->Undo().Steps().size();
    Press(*object, button);
    ASSERT_EQ(document->Undo().Steps().size(), steps + 1);
    ASSERT_EQ(document->Undo().Steps().back().entries.size(), 1u);
    EXPECT_EQ(object->GetName(), FindFlowerPresetButton(button)->objectName);
    ASSERT_TRUE(host::DoUndo(*document));
    // Preset 5 closes its step right after the preset's settings, so the seed bump, the texture tags and
    // the rename happen outside it; preset 30 keeps the step open until after the rename. Both undo
    // alike all the same: the step's one change entry is a snapshot of the whole object taken before the
    // preset wrote anything, and undo puts that snapshot back, later writes included. Which writes fall
    // inside the step is shown by when it is open (the test above). The materials the press made are new
    // document elements without an entry and stay.
    EXPECT_EQ(object->GetName(), "Bed");
    EXPECT_EQ(object->Data().GetInt32(FLOWER_SEED), 77);
    EXPECT_EQ(TextureRestrictions(*object), (Names{"mine"}));
    EXPECT_FALSE(MaterialNames().empty());
  }
}

TEST_F(FlowerButtons, PresetPressOutsideADocumentWritesThePresetAndName) {
  auto loose = host::AllocObject(ID_FLOWER_OBJECT);
  AddTextureTag(*loose, "mine");
  EXPECT_TRUE(Press(*loose, kCapitatus));
  EXPECT_EQ(loose->GetName(), "Capitatus");
  EXPECT_EQ(loose->Data().GetInt32(FLOWER_SEED), OwnSeed(kCapitatus));
  EXPECT_EQ(TextureRestrictions(*loose), (Names{"mine"}));
}

}  // namespace
}  // namespace verdanix
