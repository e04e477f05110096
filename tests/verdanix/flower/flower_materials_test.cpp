/*
 * Checks how a flower's built parts get their materials, texture tags and preset images, and when
 * existing ones are left alone. Most tests set which parts the build reports, add tags or
 * materials as a user would have left them, run the call, and compare what the document then
 * holds. CreateFlowerMaterials and ApplyFlowerPresetTextures meet in the partMaterials slots of
 * the Grass instance: the first fills them, the second gives images to parts whose slot is filled.
 * The image tests therefore fill the slots by hand, except the last, where a preset button runs
 * both steps in turn.
 */
#include "flower/flower_materials.h"

#include <string>
#include <vector>

#include "flower/flower_params.h"
#include "flower/flower_part_tags.h"
#include "verdanix/flower/flower_buttons_fixture.h"
#include "support/module_file.h"

namespace verdanix {
namespace {

using flower::Part;
using Names = std::vector<std::string>;

// The set is made grass first and petal last, so reading the newest first turns the order round.
// The comparisons depend on this order as well as on the names.
const Names kPartMaterialsNewestFirst{"Qv_Petal", "Qv_Stigma", "Qv_Leaf", "Qv_Blade", "Qv_Stem", "Qv_Grass"};

// A link that does not resolve gives "", so a broken link shows up as a wrong name in the
// comparison.
std::string LinkedMaterialName(const host::BaseDocument& document, const host::BaseTag& tag) {
  const host::BaseMaterial* material =
      document.ResolveMaterialLink(tag.Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
  return material != nullptr ? material->GetName() : "";
}

// Answers "" both for a material without a colour channel and for a channel without an image.
std::string ColorImage(const host::BaseMaterial& material) {
  host::BaseContainer channel;
  if (!material.GetChannelData(host::HOST_CHANNEL_COLOR, channel)) return "";
  return channel.GetString(host::HOST_CHANNEL_TEXTURE_FILE);
}

// Builds the full path inside the module's folder, since the tests compare whole paths and not
// just file names.
std::string TextureFile(const std::string& image) { return ModuleFile(kTestModuleFolder, "res/textures/" + image); }

// The images go in the order grass, stem, blade, leaf, stigma, petal. Grass and stigma share
// grass5.jpg, so the image alone cannot tell those two apart.
void ApplyShortCutGrassImages(Grass& grass, host::BaseObject& op) {
  ApplyFlowerPresetTextures(&grass, &op, "grass5.jpg", "grass11.jpg", "grass3.jpg", "grass4.jpg", "grass5.jpg",
                            "grass6.jpg");
}

TEST_F(FlowerButtons, GrassOnlyMakesSixGreyMaterialsAndOneGrassTag) {
  FlowerWithSetParts::SetParts({Part::kGrass}, 20);
  // A tag that names no part. It must be gone afterwards, because the full list of texture tags is
  // compared with grass1 alone.
  AddTextureTag(*flower, "mine");
  Grass& grass = Instance(*flower);
  CreateFlowerMaterials(&grass, flower);
  EXPECT_EQ(MaterialNames(), kPartMaterialsNewestFirst);
  for (const auto& material : document->Materials()) {
    EXPECT_EQ(material->GetType(), host::HOST_STANDARD_MATERIAL);
    EXPECT_EQ(material->Data().GetVector(host::HOST_MATERIAL_COLOR), (host::Vector{0.5, 0.5, 0.5}));
  }
  ASSERT_EQ(TextureRestrictions(*flower), (Names{"grass1"}));
  const host::BaseTag& tag = *flower->GetFirstTag();
  EXPECT_EQ(tag.Data().GetInt32(host::HOST_TEXTURE_PROJECTION), host::HOST_PROJECTION_UVW);
  EXPECT_EQ(LinkedMaterialName(*document, tag), "Qv_Grass");
  // The slots are indexed by FlowerPartMaterial, so casting the slot number gives the name
  // expected there. The assertion stops the test before an empty slot is dereferenced.
  for (int part = 0; part < kFlowerPartMaterialCount; ++part) {
    ASSERT_NE(grass.partMaterials[part], nullptr);
    EXPECT_EQ(grass.partMaterials[part]->GetName(), FlowerPartMaterialName(static_cast<FlowerPartMaterial>(part)));
  }
  // The parts are read after the document was evaluated with the new settings.
  EXPECT_GE(FlowerWithSetParts::outputPasses, 1);

  // Again: the "grass1" tag keeps the materials from being made twice; the tag is made anew.
  CreateFlowerMaterials(&grass, flower);
  EXPECT_EQ(MaterialNames().size(), 6u);
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"grass1"}));
}

TEST_F(FlowerButtons, PartTagsShareTheirMaterialsByName) {
  FlowerWithSetParts::SetParts({Part::kStem, Part::kSepal, Part::kPetal, Part::kBranch, Part::kBranchStigma,
                                Part::kBranchPetal, Part::kBranchFilament},
                               1);
  CreateFlowerMaterials(&Instance(*flower), flower);
  // Newest first again: stem was tagged first and branchStigma last, whatever the order in
  // SetParts. Part::kBranchFilament is tagged as "filament", although Part::kFilament is not set
  // here.
  const Names expected{"branchStigma", "branchPetal", "branch", "filament", "petal", "sepal", "stem"};
  ASSERT_EQ(TextureRestrictions(*flower), expected);
  // Entry i belongs to expected[i]. Seven tags share three materials: sepal and branch use the
  // stem's, filament the stigma's. Indexing Tags() this way needs the texture tags to come before
  // tags of other types.
  const Names materials{"Qv_Stigma", "Qv_Petal", "Qv_Stem", "Qv_Stigma", "Qv_Petal", "Qv_Stem", "Qv_Stem"};
  for (std::size_t i = 0; i < materials.size(); ++i) {
    EXPECT_EQ(LinkedMaterialName(*document, *flower->Tags()[i]), materials[i]) << expected[i];
  }
}

TEST_F(FlowerButtons, AStemTagInADocumentWithoutPartMaterialsLeavesTheObjectWithoutTextureTags) {
  FlowerWithSetParts::SetParts({Part::kGrass, Part::kStem}, 5);
  // A tag named after a part is taken as a sign that the set was already made, so no material is
  // created even though the document has none. The old tag is still removed, and with no material
  // to link, neither grass nor stem gets a new one.
  AddTextureTag(*flower, "stem");
  Grass& grass = Instance(*flower);
  CreateFlowerMaterials(&grass, flower);
  EXPECT_TRUE(MaterialNames().empty());
  EXPECT_TRUE(TextureRestrictions(*flower).empty());
  EXPECT_EQ(grass.partMaterials[kStemMaterial], nullptr);
  EXPECT_EQ(grass.partMaterials[kGrassMaterial], nullptr);
}

TEST_F(FlowerButtons, BranchPetalAndBranchStigmaTagsDoNotBlockTheMaterials) {
  AddTextureTag(*flower, "branchPetal");
  AddTextureTag(*flower, "branchStigma");
  // Selection names are compared with their case: "Stem" is not "stem", so this tag does not stop
  // the set either.
  AddTextureTag(*flower, "Stem");
  CreateFlowerMaterials(&Instance(*flower), flower);
  EXPECT_EQ(MaterialNames(), kPartMaterialsNewestFirst);
  // No part was built: every texture tag is gone and none is made.
  EXPECT_TRUE(TextureRestrictions(*flower).empty());
}

TEST_F(FlowerButtons, IgnoringExistingMaterialsInsertsASecondSet) {
  for (const char* name : {"Qv_Grass", "Qv_Stem", "Qv_Blade", "Qv_Leaf", "Qv_Stigma", "Qv_Petal"}) AddMaterial(name);
  // With this switch on, the six materials above do not count and a full new set joins them: 6 + 6
  // = 12.
  flower->Data().SetBool(FLOWER_IGNORE_EXISTING_MATERIALS, true);
  CreateFlowerMaterials(&Instance(*flower), flower);
  EXPECT_EQ(MaterialNames().size(), 12u);
}

TEST_F(FlowerButtons, OneExistingPartMaterialStopsTheSetAndOnlyItsPartsGetTags) {
  host::BaseMaterial* stem = AddMaterial("Qv_Stem");
  FlowerWithSetParts::SetParts({Part::kGrass, Part::kStem, Part::kSepal}, 3);
  Grass& grass = Instance(*flower);
  CreateFlowerMaterials(&grass, flower);
  EXPECT_EQ(MaterialNames(), (Names{"Qv_Stem"}));
  // Stem and sepal both use Qv_Stem, which exists, so both get tags. Grass was built too, but
  // without Qv_Grass it gets none.
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"sepal", "stem"}));
  EXPECT_EQ(grass.partMaterials[kStemMaterial], stem);
  for (FlowerPartMaterial part : {kGrassMaterial, kBladeMaterial, kLeafMaterial, kStigmaMaterial, kPetalMaterial}) {
    EXPECT_EQ(grass.partMaterials[part], nullptr) << FlowerPartMaterialName(part);
  }
}

TEST_F(FlowerButtons, PartMaterialsAreLeftAloneWhileTheSwitchIsOffOrWithoutADocument) {
  AddTextureTag(*flower, "mine");
  flower->Data().SetBool(FLOWER_REPLACE_PART_TEXTURE_TAGS, false);
  CreateFlowerMaterials(&Instance(*flower), flower);
  EXPECT_EQ(TextureRestrictions(*flower), (Names{"mine"}));
  EXPECT_TRUE(MaterialNames().empty());
  // No output pass means the switch is checked before the document is evaluated to find the parts.
  EXPECT_EQ(FlowerWithSetParts::outputPasses, 0);

  // A flower in no document has nowhere to put materials. Its tag must survive, so the document
  // has to be checked before any tag is removed.
  auto loose = host::AllocObject(ID_FLOWER_OBJECT);
  AddTextureTag(*loose, "mine");
  CreateFlowerMaterials(&Instance(*loose), loose.get());
  EXPECT_EQ(TextureRestrictions(*loose), (Names{"mine"}));
}

TEST_F(FlowerButtons, PresetImagesGoOnPlaceholderAndOwnPartMaterialsOfKnownParts) {
  Grass& grass = Instance(*flower);
  // Four of the six slots are filled. Blade and leaf stay empty, so the leaf rows below get no
  // image even where selection and material name fit.
  grass.partMaterials[kStemMaterial] = AddMaterial("Qv_Stem");
  grass.partMaterials[kStigmaMaterial] = AddMaterial("Qv_Stigma");
  grass.partMaterials[kPetalMaterial] = AddMaterial("Qv_Petal");
  grass.partMaterials[kGrassMaterial] = AddMaterial("Qv_Grass");
  struct Case {
    const char* selection;
    const char* materialName;
    const char* image;  // "" for no change
  };
  // An image is set when the selection names a known part, case included, and the material has a
  // placeholder name ("Mat", "Mat.", "Nuovo") or that part's own material name. The name decides,
  // not the object: the Qv_ materials of these rows are separate from those in the slots.
  const std::vector<Case> cases{
      {"sepal", "Mat", "grass11.jpg"},
      {"branch", "Mat.", "grass11.jpg"},
      {"filament", "Nuovo", "grass5.jpg"},
      {"branchStigma", "Mat", "grass5.jpg"},
      {"branchPetal", "Mat", "grass6.jpg"},
      {"grass1", "Mat", "grass5.jpg"},
      {"leaf", "Mat", ""},  // the leaf material is not known
      {"grass2", "Mat", ""},
      {"Petal", "Mat", ""},
      {"petal", "Mat 2", ""},
      {"petal", "mat", ""},
      {"petal", "Qv_Petal", "grass6.jpg"},
      {"branchPetal", "Qv_Petal", "grass6.jpg"},
      {"branch", "Qv_Stem", "grass11.jpg"},
      {"grass1", "Qv_Grass", "grass5.jpg"},
      {"leaf", "Qv_Leaf", ""},      // the leaf material is not known
      {"stem", "Qv_Petal", ""},     // another part's material
      {"petal", "Qv_Petal 2", ""},  // the user's own
  };
  std::vector<host::BaseMaterial*> materials;
  for (const Case& c : cases) {
    // Each row has a material of its own, so its change messages can be counted as exactly 1 or 0.
    materials.push_back(AddMaterial(c.materialName));
    AddTextureTag(*flower, c.selection, materials.back());
  }
  ApplyShortCutGrassImages(grass, *flower);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].selection) + " / " + cases[i].materialName);
    const std::string expected = *cases[i].image == '\0' ? "" : TextureFile(cases[i].image);
    EXPECT_EQ(ColorImage(*materials[i]), expected);
    // The fallback of -1 tells an entry that is absent from one written as 0, which shows that a
    // skipped material was not touched.
    EXPECT_EQ(materials[i]->Data().GetInt32(2009, -1), expected.empty() ? -1 : 0);
    EXPECT_EQ(materials[i]->Data().GetInt32(2004, -1), expected.empty() ? -1 : 0);
    EXPECT_EQ(host::CountSentMessages(materials[i]->Serial(), host::HOST_MSG_MATERIAL_CHANGED),
              expected.empty() ? 0 : 1);
  }
}

TEST_F(FlowerButtons, TheLastMatchingTagDecidesAMaterialsImage) {
  Grass& grass = Instance(*flower);
  grass.partMaterials[kLeafMaterial] = AddMaterial("Qv_Leaf");
  grass.partMaterials[kPetalMaterial] = AddMaterial("Qv_Petal");
  host::BaseMaterial* shared = AddMaterial("Mat");
  AddTextureTag(*flower, "leaf", shared);
  AddTextureTag(*flower, "petal", shared);
  ApplyShortCutGrassImages(grass, *flower);
  EXPECT_EQ(ColorImage(*shared), TextureFile("grass6.jpg"));
  // Both tags match and both write: the leaf's grass4.jpg is replaced by the petal's grass6.jpg,
  // and each write sends its own message.
  EXPECT_EQ(host::CountSentMessages(shared->Serial(), host::HOST_MSG_MATERIAL_CHANGED), 2);
}

TEST_F(FlowerButtons, PresetImagesSkipAMaterialWithoutAColourChannel) {
  Grass& grass = Instance(*flower);
  grass.partMaterials[kLeafMaterial] = AddMaterial("Qv_Leaf");
  auto bare = host::AllocMaterial(4242);
  bare->SetName("Mat");
  host::BaseMaterial* material = document->InsertMaterial(std::move(bare));
  // Guards the premise: if this type had a colour channel, the checks below would test something
  // else.
  ASSERT_FALSE(material->HasChannel(host::HOST_CHANNEL_COLOR));
  AddTextureTag(*flower, "leaf", material);
  ApplyShortCutGrassImages(grass, *flower);
  // The skip has to come before the first write, so neither the entry nor a change message may
  // appear.
  EXPECT_FALSE(material->Data().Contains(2009));
  EXPECT_EQ(host::CountSentMessages(material->Serial(), host::HOST_MSG_MATERIAL_CHANGED), 0);
}

TEST_F(FlowerButtons, PresetImagesWaitForTheSwitch) {
  Grass& grass = Instance(*flower);
  grass.partMaterials[kLeafMaterial] = AddMaterial("Qv_Leaf");
  host::BaseMaterial* material = AddMaterial("Mat");
  AddTextureTag(*flower, "leaf", material);
  // Slot, selection and placeholder name all fit, so the switch alone keeps the image off.
  flower->Data().SetBool(FLOWER_REPLACE_PART_TEXTURE_TAGS, false);
  ApplyShortCutGrassImages(grass, *flower);
  EXPECT_EQ(ColorImage(*material), "");
}

// A part material keeps an image the user gave it; one a preset gave it, or none, takes the new preset's.
TEST_F(FlowerButtons, APartMaterialKeepsTheUsersImageButNotAnEarlierPresets) {
  Grass& grass = Instance(*flower);
  grass.partMaterials[kStemMaterial] = AddMaterial("Qv_Stem");
  grass.partMaterials[kPetalMaterial] = AddMaterial("Qv_Petal");
  grass.partMaterials[kLeafMaterial] = AddMaterial("Qv_Leaf");
  struct Case {
    FlowerPartMaterial part;
    const char* selection;
    std::string before;
    std::string after;
  };
  // An image counts as a preset's by its full path: petal37.jpg in the module's texture folder
  // gives way to grass6.jpg, while a path outside that folder stays.
  const std::vector<Case> cases{
      {kStemMaterial, "stem", "/home/me/bark.jpg", "/home/me/bark.jpg"},
      {kPetalMaterial, "petal", TextureFile("petal37.jpg"), TextureFile("grass6.jpg")},
      // A file of that name in another folder is still the user's.
      {kLeafMaterial, "leaf", "/home/me/res/textures/grass4.jpg", "/home/me/res/textures/grass4.jpg"},
  };
  for (const Case& c : cases) {
    host::BaseContainer channel;
    ASSERT_TRUE(grass.partMaterials[c.part]->GetChannelData(host::HOST_CHANNEL_COLOR, channel));
    // The channel is read, changed in this one entry and written back, so its other settings are
    // kept.
    channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, c.before);
    grass.partMaterials[c.part]->SetChannelData(host::HOST_CHANNEL_COLOR, channel);
    AddTextureTag(*flower, c.selection, grass.partMaterials[c.part]);
  }
  ApplyShortCutGrassImages(grass, *flower);
  for (const Case& c : cases) EXPECT_EQ(ColorImage(*grass.partMaterials[c.part]), c.after) << c.selection;
}

TEST_F(FlowerButtons, APresetPressPutsItsImagesOnThePartMaterialsItLinks) {
  FlowerWithSetParts::SetParts({Part::kGrass, Part::kStem, Part::kLeaf}, 2);
  // No slot is filled by hand here, so images can arrive only if the press makes the materials and
  // tags before it applies the images.
  Press(*flower, 10604);
  ASSERT_EQ(TextureRestrictions(*flower), (Names{"leaf", "grass1", "stem"}));
  for (const auto& tag : flower->Tags()) {
    if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
    const std::string selection = tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION);
    const host::BaseMaterial* material =
        document->ResolveMaterialLink(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
    ASSERT_NE(material, nullptr) << selection;
    const char* image = selection == "leaf" ? "grass4.jpg" : selection == "grass1" ? "grass5.jpg" : "grass11.jpg";
    EXPECT_EQ(ColorImage(*material), TextureFile(image)) << selection;
  }
  // The parts this build lacks keep their material plain.
  for (const char* name : {"Qv_Blade", "Qv_Stigma", "Qv_Petal"}) {
    // The press makes these materials too, but images reach a material through a texture tag, and
    // no tag links these three.
    EXPECT_EQ(ColorImage(*document->SearchMaterial(name)), "") << name;
  }
}

}  // namespace
}  // namespace verdanix
