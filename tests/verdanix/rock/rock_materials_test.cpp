/*
 * Presses the rock's material button and checks the material, texture tag and image that result.
 * What a press does depends on what it finds: without a texture tag it makes a material and a tag,
 * and with one it changes the linked material's image only if that material has a placeholder
 * name. The press count lives on the Rock instance and rises even when no image changes, so the
 * image a press picks depends on all the presses before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/button_press.h"
#include "host/material.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/undo.h"
#include "rock/rock_params.h"
#include "verdanix/rock/rock_fixture.h"
#include "support/module_file.h"

namespace verdanix {
namespace {

std::string ImagePath(int n) { return ModuleFile(kRockModuleFolder, "res/textures/rock" + std::to_string(n) + ".jpg"); }

std::string ColourImage(const host::BaseMaterial& material) {
  host::BaseContainer channel;
  material.GetChannelData(host::HOST_CHANNEL_COLOR, channel);
  return channel.GetString(host::HOST_CHANNEL_TEXTURE_FILE);
}

class RockMaterials : public RockTest {
 protected:
  // Returns void because ASSERT_TRUE can only be used in a function that does.
  void Press() { ASSERT_TRUE(host::PressButton(*rock, ROCK_CREATE_MATERIALS)); }
  host::BaseMaterial* Material() { return document->SearchMaterial("Vx_Rock"); }
};

TEST_F(RockMaterials, TheFirstPressMakesTheRockMaterialAndItsTag) {
  Instance().materialPressCount = 7;  // the first material always takes the first image
  Press();
  ASSERT_EQ(document->Materials().size(), 1u);
  const host::BaseMaterial* material = Material();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetType(), host::HOST_STANDARD_MATERIAL);
  EXPECT_EQ(material->Data().GetVector(host::HOST_MATERIAL_COLOR), (host::Vector{0.5, 0.5, 0.5}));
  EXPECT_EQ(ColourImage(*material), ImagePath(1));
  // The fallback of -1 shows that the 0 was really stored and is not just a missing entry.
  EXPECT_EQ(material->Data().GetInt32(2009, -1), 0);
  EXPECT_EQ(material->Data().GetInt32(2004, -1), 0);

  ASSERT_EQ(host::CountTags(*rock, host::HOST_TEXTURE_TAG), 1);
  const host::BaseTag* tag = host::FindTag(*rock, host::HOST_TEXTURE_TAG);
  EXPECT_EQ(tag->GetName(), "rock");
  EXPECT_EQ(tag->Data().GetInt32(host::HOST_TEXTURE_PROJECTION), host::HOST_PROJECTION_UVW);
  EXPECT_EQ(document->ResolveMaterialLink(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL),
            material);
  // The count moves on from 7 although it did not choose the image.
  EXPECT_EQ(Instance().materialPressCount, 8);
  ASSERT_EQ(document->Undo().Steps().size(), 1u);
  EXPECT_EQ(document->Undo().Steps()[0].entries[0].kind, host::HOST_UNDO_CHANGE);
}

TEST_F(RockMaterials, LaterPressesRepointOnlyPlaceholderMaterialsThroughTheTwentyImages) {
  Press();
  Press();  // the rock's own material keeps its image
  EXPECT_EQ(ColourImage(*Material()), ImagePath(1));
  EXPECT_EQ(document->Materials().size(), 1u);
  EXPECT_EQ(host::CountTags(*rock, host::HOST_TEXTURE_TAG), 1);

  // Taken before the renaming, because Material() searches for the original name.
  host::BaseMaterial* material = Material();
  material->SetName("Mat");
  Press();  // the third press of a new object
  EXPECT_EQ(ColourImage(*material), ImagePath(3));
  // Only the press that changed the image refreshed the preview; the first two did not.
  EXPECT_EQ(material->PreviewUpdates(), 1);

  // Presses 4 to 20 end on image 20; the 21st starts again at 1.
  for (int press = 4; press <= 20; ++press) Press();
  EXPECT_EQ(ColourImage(*material), ImagePath(20));
  Press();
  EXPECT_EQ(ColourImage(*material), ImagePath(1));

  // This name counts as a placeholder too, so press 22 brings image 2.
  material->SetName("Mat.");
  Press();
  EXPECT_EQ(ColourImage(*material), ImagePath(2));
  // This one does not: press 23 would bring image 3, but the image stays at 2.
  material->SetName("Mat 2");
  Press();
  EXPECT_EQ(ColourImage(*material), ImagePath(2));
}

TEST_F(RockMaterials, AnUndoStepHoldsEachPressAndTheCountAdvancesWithoutAMaterial) {
  // The tag's presence keeps the press from making a material, and its missing link leaves nothing
  // to repoint.
  auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
  tag->SetName("rock");  // links no material
  rock->InsertTag(std::move(tag));
  Press();
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_EQ(Instance().materialPressCount, 1);
  EXPECT_EQ(document->Undo().Steps().size(), 1u);
  EXPECT_FALSE(document->Undo().IsOpen());
}

}  // namespace
}  // namespace verdanix
