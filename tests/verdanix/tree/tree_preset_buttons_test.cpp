/*
 * Presses preset buttons on trees in a document and checks what is left behind: settings, seed,
 * materials, texture tags and the undo step. Expected settings mostly come from running the preset
 * function on a separate object, so the tests follow the preset table instead of repeating its
 * numbers. Part of the outcome depends on earlier presses of the same object, namely the press
 * count added to the seed and the flag that materials were made. The order of presses inside a
 * test therefore matters.
 */
#include <string>
#include <vector>

#include "host/material.h"
#include "host/spline_data.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/undo.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "verdanix/tree/tree_buttons_fixture.h"
#include "support/module_file.h"
#include "support/object_probes.h"

namespace verdanix {
namespace {

// The settings a button's preset function writes, on a fresh object of its own.
host::BaseContainer PresetSettings(std::int32_t button) {
  auto fresh = host::AllocObject(ID_TREE_OBJECT);
  // The row is dereferenced unchecked, so the button must have one. Without an instance and
  // without a press, the seed stays the plain species seed, which the seed tests use as their
  // base.
  ApplyTreePreset(*FindTreePresetRow(button), nullptr, *fresh);
  // The container is returned by value, so it outlives the object that is destroyed here.
  return fresh->Data();
}

using vxtest::MaterialNames;
using vxtest::TextureRestrictions;

TEST_F(TreeButtons, EveryPresetButtonWritesItsSpecies) {
  for (const TreePresetRow& row : TreePresetRows()) {
    SCOPED_TRACE(row.objectName);
    // A new tree for each row keeps the settings of one species from hiding what the next one
    // fails to write.
    host::BaseObject* object = AddTree();
    const host::BaseContainer expected = PresetSettings(row.button);
    EXPECT_TRUE(Press(*object, row.button));
    EXPECT_EQ(object->GetName(), row.objectName);
    EXPECT_EQ(object->Data().GetInt32(TREE_SEED), expected.GetInt32(TREE_SEED));
    EXPECT_EQ(object->Data().GetInt32(TREE_LEVEL_COUNT), expected.GetInt32(TREE_LEVEL_COUNT));
    const auto* profile = static_cast<const host::SplineData*>(
        object->Data().GetCustomData(TREE_PROFILE_SPLINE, host::ID_HOST_SPLINE_DATA));
    ASSERT_NE(profile, nullptr);
    // Knots 1 and 2 are dereferenced below, so the count is settled first.
    ASSERT_EQ(profile->KnotCount(), 3);
    EXPECT_EQ(profile->GetKnot(1)->y, row.profileMiddle);
    EXPECT_EQ(profile->GetKnot(2)->y, row.profileTop);
    EXPECT_EQ(profile->GetKnot(2)->leftTangent.y, row.profileTopEntry);
  }
}

TEST_F(TreeButtons, PresetRowsCoverEveryPresetButtonOnce) {
  std::vector<std::int32_t> buttons;
  for (const TreePresetRow& row : TreePresetRows()) buttons.push_back(row.button);
  for (std::int32_t id = TREE_PRESET_DEFAULT; id <= kTreePresetButtonLast; ++id) {
    // A preset id must occur exactly once: a missing row gives 0 and a repeated one gives 2. Other
    // ids inside the range must have no row.
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), id), IsTreePresetButton(id) ? 1 : 0) << id;
  }
}

// Both lists are read with the same press index, so they need the same length.
struct SeedCountCase {
  std::vector<bool> changesSeed;  // the option at each press
  std::vector<std::int32_t> added;
};

class TreePresetSeedCount : public TreeButtons, public ::testing::WithParamInterface<SeedCountCase> {};

TEST_P(TreePresetSeedCount, AddsThePressCountToTheSpeciesSeed) {
  const SeedCountCase c = GetParam();
  // Successive presses use different species, which shows that the count runs across buttons and
  // does not start anew for each one.
  const std::vector<std::int32_t> buttons{10685, 10756, 10720, 10684, 10755};
  for (std::size_t i = 0; i < c.changesSeed.size(); ++i) {
    const std::int32_t button = buttons[i % buttons.size()];
    tree->Data().SetBool(TREE_PRESET_CHANGES_SEED, c.changesSeed[i]);
    Press(*tree, button);
    // The base is the seed of the button just pressed, so the count is added to a fresh species
    // seed and not to the sum left by the previous press.
    EXPECT_EQ(tree->Data().GetInt32(TREE_SEED), PresetSettings(button).GetInt32(TREE_SEED) + c.added[i])
        << "press " << i;
  }
}

// The last case shows the restart: two presses with the option on add 1 and 2, a press with it off
// adds 0, and the next one with it on adds 1 again.
INSTANTIATE_TEST_SUITE_P(Cases, TreePresetSeedCount,
                         ::testing::Values(SeedCountCase{{true, true, true}, {1, 2, 3}},
                                           SeedCountCase{{false, false}, {0, 0}},
                                           SeedCountCase{{true, true, false, true}, {1, 2, 0, 1}}));

TEST_F(TreeButtons, PressCountBelongsToTheObject) {
  host::BaseObject* other = AddTree();
  tree->Data().SetBool(TREE_PRESET_CHANGES_SEED, true);
  other->Data().SetBool(TREE_PRESET_CHANGES_SEED, true);
  Press(*tree, 10685);
  Press(*tree, 10685);
  // A count shared between objects would make this the third press and add 3 instead of 1.
  Press(*other, 10685);
  const std::int32_t seed = PresetSettings(10685).GetInt32(TREE_SEED);
  EXPECT_EQ(tree->Data().GetInt32(TREE_SEED), seed + 2);
  EXPECT_EQ(other->Data().GetInt32(TREE_SEED), seed + 1);
}

TEST_F(TreeButtons, DefaultMaterialsAreMadeOncePerObject) {
  Press(*tree, 10685);
  // The second press is for another species and must still find the materials of the first.
  // Otherwise four materials would be listed below.
  Press(*tree, 10720);
  EXPECT_EQ(MaterialNames(*document), (std::vector<std::string>{"Leaf", "Trunk"}));
  // Three tags share two materials: branch and trunk both use "Trunk", and leaf1 uses "Leaf".
  EXPECT_EQ(TextureRestrictions(*tree), (std::vector<std::string>{"leaf1", "branch", "trunk"}));
  EXPECT_TRUE(Instance(*tree)->materialsCreated);

  const host::BaseMaterial* trunk = document->SearchMaterial("Trunk");
  const host::BaseMaterial* leaf = document->SearchMaterial("Leaf");
  EXPECT_EQ(trunk->Data().GetVector(host::HOST_MATERIAL_COLOR), (host::Vector{0.5, 0.5, 0.5}));
  EXPECT_EQ(leaf->Data().GetVector(host::HOST_MATERIAL_COLOR), (host::Vector{0.25, 0.33, 0.0}));
  for (const auto& tag : tree->Tags()) {
    // Tags of other types carry neither a restriction nor a material link to check.
    if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
    const bool isLeaf = tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION) == "leaf1";
    EXPECT_EQ(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL), (isLeaf ? leaf : trunk)->AsLink());
    EXPECT_EQ(tag->Data().GetInt32(host::HOST_TEXTURE_PROJECTION), host::HOST_PROJECTION_UVW);
  }
}

TEST_F(TreeButtons, RemovingTextureTagsLetsTheNextPressMakeMaterialsAgain) {
  Press(*tree, 10685);
  EXPECT_TRUE(Press(*tree, TREE_REMOVE_TEXTURE_TAGS));
  EXPECT_TRUE(TextureRestrictions(*tree).empty());
  // Removing the tags also clears the flag, which is what lets the next press make materials. The
  // old materials stay in the document, so the list ends with two pairs of the same names.
  EXPECT_FALSE(Instance(*tree)->materialsCreated);
  EXPECT_EQ(document->Materials().size(), 2u);
  Press(*tree, 10685);
  EXPECT_EQ(MaterialNames(*document), (std::vector<std::string>{"Leaf", "Trunk", "Leaf", "Trunk"}));
}

TEST_F(TreeButtons, AnExistingTreeTextureTagKeepsMaterialsAway) {
  auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
  // One of the three restrictions is enough to hold the materials back, even though this tag links
  // to no material. The flag is set all the same, although nothing was made.
  tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, "branch");
  tree->InsertTag(std::move(tag));
  Press(*tree, 10685);
  EXPECT_TRUE(document->Materials().empty());
  EXPECT_TRUE(Instance(*tree)->materialsCreated);
}

TEST_F(TreeButtons, UndoOfAPressRestoresTheObjectButKeepsMaterials) {
  tree->SetName("My tree");
  tree->Data().SetInt32(TREE_SEED, 4321);
  // This is a copy, so the press cannot change what the undo is compared with.
  const host::BaseContainer before = tree->Data();
  const std::size_t tagsBefore = tree->Tags().size();
  Press(*tree, 10720);
  // Without a real change, the comparison after the undo would pass even if nothing was restored.
  ASSERT_FALSE(tree->Data() == before);
  ASSERT_EQ(document->Undo().Steps().size(), 1u);
  // A single entry has to bring back the settings, the name and the tags together. The two
  // materials are not part of it and remain after the undo.
  EXPECT_EQ(document->Undo().Steps().back().entries.size(), 1u);

  EXPECT_TRUE(host::DoUndo(*document));
  EXPECT_TRUE(tree->Data() == before);
  EXPECT_EQ(tree->GetName(), "My tree");
  EXPECT_EQ(tree->Tags().size(), tagsBefore);
  EXPECT_EQ(document->Materials().size(), 2u);
}

TEST_F(TreeButtons, SpeciesImagesReachOnlyPlaceholderMaterials) {
  auto mat = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
  // "Mat" counts as a placeholder name, as "Nuovo" does in the next test, while "Bark" is a name
  // that must keep its material untouched.
  mat->SetName("Mat");
  host::BaseMaterial* placeholder = document->InsertMaterial(std::move(mat));
  auto named = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
  named->SetName("Bark");
  host::BaseMaterial* bark = document->InsertMaterial(std::move(named));
  // Tags end up in the order leaf1 (Mat), branch (Bark), trunk (Mat).
  for (auto [restriction, material] : {std::pair{"trunk", placeholder}, {"branch", bark}, {"leaf1", placeholder}}) {
    auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
    tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, restriction);
    tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material->AsLink());
    // The insertions run from trunk to leaf1 because a new tag goes in front of the earlier ones.
    tree->InsertTag(std::move(tag));
  }
  const TreePresetRow* row = FindTreePresetRow(10720);
  Press(*tree, 10720);

  host::BaseContainer channel;
  ASSERT_TRUE(placeholder->GetChannelData(host::HOST_CHANNEL_COLOR, channel));
  // Two tags share the placeholder, so the leaf image is written first and the bark image then
  // replaces it. That is also why two preview updates and two change messages are expected.
  EXPECT_EQ(channel.GetString(host::HOST_CHANNEL_TEXTURE_FILE),
            ModuleFile(kTestModuleFolder, std::string("res/textures/") + row->barkImage));  // the trunk tag comes last
  EXPECT_EQ(placeholder->PreviewUpdates(), 2);
  EXPECT_EQ(host::CountSentMessages(placeholder->Serial(), host::HOST_MSG_MATERIAL_CHANGED), 2);
  ASSERT_TRUE(bark->GetChannelData(host::HOST_CHANNEL_COLOR, channel));
  // The branch tag would have passed the bark image on, so the missing file entry shows that the
  // material's name decided.
  EXPECT_FALSE(channel.Contains(host::HOST_CHANNEL_TEXTURE_FILE));
  EXPECT_EQ(bark->PreviewUpdates(), 0);
}

TEST_F(TreeButtons, SpeciesImagesStayOffWhileTheOptionIsOff) {
  auto mat = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
  mat->SetName("Nuovo");
  host::BaseMaterial* placeholder = document->InsertMaterial(std::move(mat));
  auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
  tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, "leaf1");
  tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, placeholder->AsLink());
  tree->InsertTag(std::move(tag));

  // The same tag and material are used for both presses. The second press sets the image, so the
  // option alone kept it away in the first.
  tree->Data().SetBool(TREE_PRESET_SETS_TEXTURES, false);
  Press(*tree, 10685);
  EXPECT_EQ(placeholder->PreviewUpdates(), 0);
  tree->Data().SetBool(TREE_PRESET_SETS_TEXTURES, true);
  Press(*tree, 10685);
  host::BaseContainer channel;
  placeholder->GetChannelData(host::HOST_CHANNEL_COLOR, channel);
  // The material hangs on the leaf1 tag, so the row's leaf image is expected and not its bark
  // image.
  EXPECT_EQ(channel.GetString(host::HOST_CHANNEL_TEXTURE_FILE),
            ModuleFile(kTestModuleFolder, std::string("res/textures/") + FindTreePresetRow(10685)->leafImage));
}

}  // namespace
}  // namespace verdanix
