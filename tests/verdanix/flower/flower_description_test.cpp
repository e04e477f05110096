/*
 * Checks how a flower object presents its settings to the host: the preset buttons added to its
 * description, the answers to parameter and bitmap requests, and the registered resource with its
 * types and groups. The fixture sets a module folder around each test, because the expected image
 * paths are built from it. Tests go through the host's own calls where they can, and call the
 * generator directly where the partial result of a failure matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flower/flower_param_table.h"
#include "host/bitmap.h"
#include "host/bitmap_button.h"
#include "host/messages.h"
#include "module_state.h"
#include "support/module_file.h"
#include "verdanix/flower/flower_fixture.h"
#include "verdanix/shared/generator_description_probes.h"

namespace verdanix {
namespace {

// Need not exist on disk: the tests compare the paths built from it and expect the images
// themselves not to load.
const std::string kModuleFolder = "/opt/plugins/verdanix";

class FlowerDescription : public FlowerFixture {
 protected:
  // The base fixture is set up first and the load begun after it; TearDown undoes the two in
  // reverse order.
  void SetUp() override {
    FlowerFixture::SetUp();
    sdk::BeginLoad(kModuleFolder);
  }
  void TearDown() override {
    sdk::EndLoad();
    FlowerFixture::TearDown();
  }
};

// The ids are not one run: 10604 to 10654 gives 51 buttons, and the three added later in the list
// bring it to 54. Ids between the two runs are not preset buttons; 10672, for instance, is the
// title image.
std::vector<std::int32_t> PresetButtonOrder() {
  std::vector<std::int32_t> ids;
  for (std::int32_t id = 10604; id <= 10654; ++id) ids.push_back(id);
  ids.insert(ids.end(), {10713, 10714, 10715});
  return ids;
}

TEST_F(FlowerDescription, TheFiftyFourPresetButtonsFillThePresetGroupInOrder) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  host::Description description;
  ASSERT_TRUE(host::GetObjectDescription(*flower, description));
  // Compares whole lists, so a missing button, an extra one or a changed order each fail.
  EXPECT_EQ(testing::PresetButtonIds(description, 802, "FLOWER_PRESET_"), PresetButtonOrder());
  EXPECT_EQ(description.Find(10604)->name, "FLOWER_PRESET_SHORT_CUT_GRASS");
  EXPECT_EQ(description.Find(10715)->name, "FLOWER_PRESET_ROSES_VIOLET");
  // The same buttons every time, whatever the settings.
  flower->Data().SetBool(FLOWER_WIND_ANIMATE, true);
  host::Description again;
  ASSERT_TRUE(host::GetObjectDescription(*flower, again));
  // Animating the wind changes which settings are enabled, yet it must not add or remove entries.
  EXPECT_EQ(again.Entries().size(), description.Entries().size());
}

TEST_F(FlowerDescription, ARefusedButtonOrAMissingResourceFailsTheDescription) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  host::Description clashing("ograss");
  const host::BaseContainer none;
  ASSERT_TRUE(clashing.AddParameter({802, 0, 0}, host::DescType::Group, none, 0));
  // Takes the id of the 47th button in advance, as a parameter of another type, so that adding
  // this button is refused after 46 have gone in.
  ASSERT_TRUE(clashing.AddParameter({10650, 0, 0}, host::DescType::Float, none, 0));
  host::RegisterDescriptionResource(clashing);
  host::Description description;
  std::int32_t flags = 0;
  // Calls the generator itself, so the flags and the partly filled description can be examined
  // after the failure.
  EXPECT_FALSE(Instance(*flower)->GetDescription(flower.get(), description, flags));
  // Flags still at 0 show that a failed call does not report the description as loaded.
  EXPECT_EQ(flags, 0);
  EXPECT_NE(description.Find(10649), nullptr);  // the buttons before the refused one stay
  // A button that comes after the refused one is absent, so the first refusal stops the adding.
  EXPECT_EQ(description.Find(10713), nullptr);

  // With no resource registered there is nothing to load, which is the second way for the
  // description to fail.
  host::ResetDescriptionResources();
  host::Description empty;
  EXPECT_FALSE(host::GetObjectDescription(*flower, empty));
}

TEST_F(FlowerDescription, WindRenderOnlyIsEnabledOnlyWhileTheWindIsAnimated) {
  testing::ExpectRenderOnlyEditableWhileAnimated(ID_FLOWER_OBJECT, FLOWER_WIND_ANIMATE, FLOWER_WIND_RENDER_ONLY,
                                                 FLOWER_WIND_SPEED);
}

TEST_F(FlowerDescription, OnlyTheFiftyFiveBitmapButtonsAreAnsweredWithButtonData) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  const std::vector<std::int32_t> answered = testing::BitmapButtonAnswers(*flower);
  std::vector<std::int32_t> expected = PresetButtonOrder();
  // The first 51 buttons take indexes 0 to 50, so the insertion at 51 keeps the list in ascending
  // order and makes it 55 long.
  expected.insert(expected.begin() + 51, 10672);  // the title image, between 10654 and 10713
  EXPECT_EQ(answered, expected);

  // An ordinary setting must still be answered with its own value, not with button data.
  host::ParamValue seed;
  ASSERT_TRUE(host::GetObjectParameter(*flower, {FLOWER_SEED, 0, 0}, seed));
  EXPECT_EQ(seed.GetInt32(), 1234);
}

// The message carries the id in and the bitmap out. It must be accepted even for an id without an
// image, where a null bitmap is the answer. The result is moved out because the request ends with
// this function, and the caller then owns it.
std::unique_ptr<host::BaseBitmap> RequestBitmap(host::BaseObject& object, std::int32_t id) {
  host::GetBitmapMessage request;
  request.id = {id, 0, 0};
  EXPECT_TRUE(host::SendObjectMessage(object, host::HOST_MSG_GET_BITMAP, &request));
  return std::move(request.bitmap);
}

TEST_F(FlowerDescription, BitmapRequestsLoadTheTitleAndThePresetThumbnails) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  struct Case {
    std::int32_t id;
    std::string path;  // "" : no bitmap
  };
  // File numbers follow the button order: in the first run the number is the id less 10603, so
  // 10622 gives 19 and 10654 gives 51. The second run continues with 52 at 10713. The ids 10655
  // and 10712 lie just outside the two runs and catch a range that is one too wide.
  const Case cases[] = {
      {10672, ModuleFile(kModuleFolder, "res/bloomweaveTitle.tif")},
      {10604, ModuleFile(kModuleFolder, "res/BloomweaveLib1/1shortcut.jpg")},
      {10622, ModuleFile(kModuleFolder, "res/BloomweaveLib1/19alpine.jpg")},
      {10654, ModuleFile(kModuleFolder, "res/BloomweaveLib1/51sunflower.jpg")},
      {10713, ModuleFile(kModuleFolder, "res/BloomweaveLib1/52rosesred.jpg")},
      {10714, ModuleFile(kModuleFolder, "res/BloomweaveLib1/53rosesyellow.jpg")},
      {10715, ModuleFile(kModuleFolder, "res/BloomweaveLib1/54rosesviolet.jpg")},
      {10655, ""},
      {10712, ""},
      {FLOWER_SEED, ""},
  };
  for (const Case& c : cases) {
    const auto bitmap = RequestBitmap(*flower, c.id);
    if (c.path.empty()) {
      EXPECT_EQ(bitmap, nullptr) << c.id;
      continue;
    }
    ASSERT_NE(bitmap, nullptr) << c.id;
    EXPECT_EQ(bitmap->Path(), c.path);
    EXPECT_FALSE(bitmap->Loaded());  // the file is missing, and the bitmap is handed over all the same
  }
  // Both messages can arrive without data, so the handler has to test the pointer before reading
  // it and still report success.
  EXPECT_TRUE(host::SendObjectMessage(*flower, host::HOST_MSG_GET_BITMAP, nullptr));
  EXPECT_TRUE(host::SendObjectMessage(*flower, host::HOST_MSG_BUTTON, nullptr));
}

TEST_F(FlowerDescription, TheResourceDeclaresEveryParameterWithItsType) {
  const host::Description* resource = host::FindDescriptionResource("ograss");
  ASSERT_NE(resource, nullptr);
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  // A declared default is exactly a value the new object holds.
  testing::ExpectResourceDeclaresEveryRow(*resource, {FlowerGlobalParams(), FlowerPartParams()},
                                          [&](const FlowerParam& p) { return flower->Data().Contains(p.id); });
  // The preset buttons are placed under this id, so the resource has to declare it as a group.
  EXPECT_EQ(resource->Find(802)->type, host::DescType::Group);
}

TEST_F(FlowerDescription, EverySettingStandsInTheGroupOfItsPart) {
  const host::Description* resource = host::FindDescriptionResource("ograss");
  ASSERT_NE(resource, nullptr);
  struct Case {
    std::int32_t id;
    const char* group;
  };
  const Case cases[] = {
      {FLOWER_SEED, "FLOWER_PLANTS_GROUP"},
      {FLOWER_DISTRIBUTION_OBJECT, "FLOWER_DISTRIBUTION_GROUP"},
      {FLOWER_WIND_RENDER_ONLY, "FLOWER_WIND_GROUP"},
      {FLOWER_BAKE_WIND, "FLOWER_WIND_GROUP"},
      {FLOWER_DRAW_ALL_PASSES, "FLOWER_DISPLAY_GROUP"},
      {FLOWER_IGNORE_EXISTING_MATERIALS, "FLOWER_PRESET_OPTIONS_GROUP"},
      {FLOWER_GRASS1_UV_SIGN_B, "FLOWER_GRASS1_GROUP"},
      {FLOWER_BRANCH_TILT, "FLOWER_BRANCH_GROUP"},
      {FLOWER_BRANCH_LENGTH_VARIATION, "FLOWER_BRANCH_GROUP"},
      {FLOWER_SUBBRANCH_LENGTH_VARIATION, "FLOWER_SUBBRANCH_GROUP"},
      {FLOWER_BRANCH_LEAF_TILT, "FLOWER_BRANCH_LEAF_GROUP"},
      {FLOWER_BRANCH_PETAL_PROFILE, "FLOWER_BRANCH_PETAL_GROUP"},
      {FLOWER_PETAL_PROFILE, "FLOWER_PETAL_GROUP"},
  };
  for (const Case& c : cases) {
    const host::DescEntry* e = resource->Find(c.id);
    ASSERT_NE(e, nullptr) << c.id;
    // An entry holds only its parent's id, so the group is looked up in turn to compare its name.
    const host::DescEntry* group = resource->Find(e->parent);
    ASSERT_NE(group, nullptr) << c.id;
    EXPECT_EQ(group->name, c.group) << c.id;
  }
  // Only the title image and the groups stand at the top.
  for (const host::DescEntry& e : resource->Entries()) {
    // A parent of 0 means the entry stands at the top level, so a setting declared outside the
    // groups is reported here by name.
    if (e.parent == 0) {
      EXPECT_TRUE(e.type == host::DescType::Group || e.id.id == FLOWER_TITLE_IMAGE) << e.name;
    }
  }
}

}  // namespace
}  // namespace verdanix
