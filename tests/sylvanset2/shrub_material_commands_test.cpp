// "Add Materials To Selected Plant" and "Update Materials" on a flower generator in the active document.
#include "shrub_material_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "generator_checks.h"
#include "host/shader.h"
#include "host/undo.h"
#include "material_parts.h"
#include "pack_ids.h"
#include "shrub_pack_command.h"
#include "shrub_pack_ids.h"
#include "sylvanset2/plant_materials_fixture.h"

namespace sylvanset2 {
namespace {

// Drives the add and update commands on a plant made from preset 115, then reads back its tags,
// the document's materials and undo steps, the status texts and the stored engine file. Adding
// replaces the plant's texture tags with a new set and stores the engine number; updating works on
// the materials those tags already carry. The tests also fix what must survive when a command
// cannot do its work, above all the user's own tags. The numbers here are the engine numbers used
// by the dialog's combo box.
constexpr std::int32_t kStandard = 0;
constexpr std::int32_t kOctane = 1;
constexpr std::int32_t kArnold = 2;

class PlantMaterialCommands : public PlantMaterialsFixture {
 protected:
  void SetUp() override {
    PlantMaterialsFixture::SetUp();
    // In preset 115 sepal and stem share "grass-222", and filament and stigma share "petal-25".
    // Six tagged parts therefore come from four materials, the numbers the tests below count on.
    plant->Data().SetInt32(FLOWER_PACK_PRESET_INDEX, 115);
  }
  // A texture tag the user made, with a material of the user's.
  host::BaseTag* AddUserTag(const std::string& restriction) {
    auto material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
    material->SetName("user");
    // The tag is made while the local pointer still holds the material; the next line moves it
    // into the document and leaves the pointer empty. The plant owns the returned tag.
    host::BaseTag* tag = plant->InsertTag(sylvanset::MakeTextureTag(*material, restriction));
    document->InsertMaterial(std::move(material));
    return tag;
  }
  // Whether the file exists matters apart from its content: a refused command must not create it.
  bool EngineFileExists() const { return std::filesystem::exists(folder_ / "Presets" / "engine.txt"); }
  // Adds up entries and not steps, so a step that was opened but stayed empty counts as no change.
  std::size_t UndoEntries() const {
    std::size_t entries = 0;
    for (const host::UndoStep& step : document->Undo().Steps()) entries += step.entries.size();
    return entries;
  }
};

TEST_F(PlantMaterialCommands, RefusedSelectionsChangeNothing) {
  AddUserTag("petal");
  document->SetActiveObject(nullptr);
  // The result tells two outcomes apart: false for no selection, a foreign object or a wrong
  // version, and true for a flower the pack did not make, which is answered with a status text.
  EXPECT_FALSE(AddPlantMaterials(document.get(), kStandard));
  host::BaseObject* other = document->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  document->SetActiveObject(other);
  EXPECT_FALSE(AddPlantMaterials(document.get(), kStandard));
  document->SetActiveObject(plant);
  // 149 is refused and 150 below is accepted. The mismatch opens a message dialog and leaves the
  // status bar empty.
  plant->Data().SetInt32(ID_DATA_VERSION, 149);
  EXPECT_FALSE(AddPlantMaterials(document.get(), kStandard));
  // One dialog in total, so the two refusals before it showed none.
  ASSERT_EQ(host::ShownMessageDialogs().size(), 1u);
  EXPECT_EQ(host::ShownMessageDialogs()[0].text, sylvanset::VersionMismatchText(ShrubPack().generator));
  EXPECT_TRUE(host::GetStatus().text.empty());
  plant->Data().SetInt32(ID_DATA_VERSION, 150);
  plant->Data().SetInt32(FLOWER_PACK_PRESET_INDEX, 0);  // a plant the pack did not make
  EXPECT_TRUE(AddPlantMaterials(document.get(), kStandard));
  EXPECT_EQ(host::GetStatus().text, kNotPackPlantText);

  EXPECT_EQ(TextureTags().size(), 1u);
  EXPECT_EQ(document->Materials().size(), 1u);
  // No entries were recorded, though the test leaves open whether an empty step was.
  EXPECT_EQ(UndoEntries(), 0u);
  EXPECT_FALSE(EngineFileExists());
  EXPECT_FALSE(AddPlantMaterials(nullptr, kStandard));
}

TEST_F(PlantMaterialCommands, ATulipGetsSharedMaterialsInOneUndoStep) {
  AddUserTag("petal");
  // A tag of another type, to show that replacing the texture tags leaves it in place.
  plant->InsertTag(std::make_unique<host::BaseTag>(host::HOST_PHONG_TAG));
  ASSERT_TRUE(AddPlantMaterials(document.get(), kStandard));

  // A multiset, so that the user's old "petal" tag would show up as a second entry next to the new
  // one.
  std::multiset<std::string> restrictions;
  for (const host::BaseTag* tag : TextureTags()) restrictions.insert(Restriction(*tag));
  EXPECT_EQ(restrictions, (std::multiset<std::string>{"stem", "leaf", "stigma", "sepal", "petal", "filament"}));
  EXPECT_EQ(host::FindTag(*plant, host::HOST_PHONG_TAG) != nullptr, true);
  EXPECT_EQ(document->Materials().size(), 5u);  // four new ones and the user's, which stays
  const host::BaseMaterial* stem = MaterialOn("stem");
  ASSERT_NE(stem, nullptr);
  // The timer stands at 4321.7 and is cut to 4321 for the name.
  EXPECT_EQ(stem->GetName(), "grass-222-4321");
  EXPECT_EQ(MaterialOn("sepal"), stem);
  EXPECT_EQ(MaterialOn("filament"), MaterialOn("stigma"));
  EXPECT_EQ(MaterialOn("leaf")->GetName(), "grass-55");
  // Updated once by its builder and once more for each tag that carries it.
  EXPECT_EQ(stem->PreviewUpdates(), 3);
  EXPECT_EQ(MaterialOn("leaf")->PreviewUpdates(), 2);
  EXPECT_EQ(host::CountSentMessages(plant->Serial(), host::HOST_MSG_UPDATE), 1);
  EXPECT_EQ(EngineFile(), "0");
  EXPECT_EQ(host::FindTag(*plant, host::ID_ARNOLD_TAG), nullptr);

  ASSERT_EQ(document->Undo().Steps().size(), 1u);
  ASSERT_TRUE(host::DoUndo(*document));
  // Undoing removes the four new materials and brings back the tag that adding had removed, all
  // from the one step.
  EXPECT_EQ(document->Materials().size(), 1u);
  ASSERT_EQ(TextureTags().size(), 1u);
  EXPECT_EQ(Restriction(*TextureTags()[0]), "petal");
}

// 100 and 152 name no textures: the plant is treated as one the pack did not make and keeps its own
// texture tags, instead of losing them to nothing.
TEST_F(PlantMaterialCommands, IndexesWithoutTexturesBuildNothingAndKeepTheTags) {
  AddUserTag("petal");
  // The two numbers lie directly outside the presets' range of 101 to 151.
  for (std::int32_t index : {100, 152}) {
    plant->Data().SetInt32(FLOWER_PACK_PRESET_INDEX, index);
    host::ClearStatusTextHistory();
    EXPECT_TRUE(AddPlantMaterials(document.get(), kStandard)) << index;
    EXPECT_EQ(CountStatus(kNotPackPlantText), 1) << index;
    ASSERT_EQ(TextureTags().size(), 1u) << index;
    EXPECT_EQ(Restriction(*TextureTags()[0]), "petal");
  }
  EXPECT_EQ(document->Materials().size(), 1u);
}

TEST_F(PlantMaterialCommands, AMissingEngineKeepsTheTagsAndTheStoredEngine) {
  host::InstallEngine(host::RenderEngine::kOctane);
  ASSERT_TRUE(AddPlantMaterials(document.get(), kOctane));
  EXPECT_EQ(EngineFile(), "1");
  host::UninstallEngine(host::RenderEngine::kOctane);
  const std::size_t materials = document->Materials().size();
  // The first run's tags and materials are the ones that must outlive the failed second run.
  const std::size_t tags = TextureTags().size();
  host::ClearStatusTextHistory();

  EXPECT_TRUE(AddPlantMaterials(document.get(), kOctane));
  // The message comes once per material to build, so 4 times for stem, leaf, stigma and petal.
  // Sepal and filament share and ask no builder.
  EXPECT_EQ(CountStatus("Octane for Cinema 4D is not found"), 4);
  EXPECT_EQ(document->Materials().size(), materials);
  EXPECT_EQ(TextureTags().size(), tags);
  EXPECT_EQ(EngineFile(), "1");
  // An unknown engine number is handled like a missing engine: the tags and the stored "1" stay.
  EXPECT_TRUE(AddPlantMaterials(document.get(), -1));
  EXPECT_EQ(TextureTags().size(), tags);
  EXPECT_EQ(EngineFile(), "1");
}

TEST_F(PlantMaterialCommands, LeafRestrictionsAreRenamedWhateverTheEngine) {
  AddUserTag("leaf1");
  // Engine -1 builds nothing, so the renaming seen below cannot come from a new tag.
  EXPECT_TRUE(AddPlantMaterials(document.get(), -1));
  ASSERT_EQ(TextureTags().size(), 1u);
  EXPECT_EQ(Restriction(*TextureTags()[0]), "leaf");
  EXPECT_FALSE(EngineFileExists());
}

TEST_F(PlantMaterialCommands, EachEngineDressesTheTulip) {
  host::InstallAllEngines();
  const std::pair<std::int32_t, const char*> engines[] = {
      {1, "OctD-"}, {2, "ARN-"}, {3, "RS-"}, {4, "COR-"}, {5, "VA-"}};
  for (const auto& [engine, prefix] : engines) {
    // Each engine replaces the tags of the one before, so the count stays at 6, while the older
    // materials do not get in the way because the names differ by prefix.
    ASSERT_TRUE(AddPlantMaterials(document.get(), engine));
    EXPECT_NE(document->SearchMaterial(std::string(prefix) + "grass-222-4321"), nullptr) << engine;
    EXPECT_EQ(TextureTags().size(), 6u) << engine;
    EXPECT_NE(MaterialOn("sepal"), nullptr) << engine;
    EXPECT_NE(MaterialOn("leaf"), nullptr) << engine;
    EXPECT_EQ(EngineFile(), std::to_string(engine));
  }
}

TEST_F(PlantMaterialCommands, ArnoldTwiceMakesOneArnoldTag) {
  host::InstallEngine(host::RenderEngine::kArnold);
  for (int run = 0; run < 2; ++run) ASSERT_TRUE(AddPlantMaterials(document.get(), kArnold));
  EXPECT_EQ(TextureTags().size(), 6u);  // the second run's only
  std::int32_t arnoldTags = 0;
  // Counts the tags one by one because FindTag would not reveal a second Arnold tag.
  for (const auto& tag : plant->Tags()) arnoldTags += tag->GetType() == host::ID_ARNOLD_TAG ? 1 : 0;
  EXPECT_EQ(arnoldTags, 1);
  // The default of -1 shows that the 0 was written and is not a missing value.
  EXPECT_EQ(host::FindTag(*plant, host::ID_ARNOLD_TAG)->Data().GetInt32(408131505, -1), 0);
  EXPECT_EQ(EngineFile(), "2");
}

TEST_F(PlantMaterialCommands, UpdateRepointsColourImagesInOneUndoStep) {
  ASSERT_TRUE(AddPlantMaterials(document.get(), kStandard));
  host::BaseMaterial* leaf = document->SearchMaterial("grass-55");
  host::BaseShader* shader = leaf->GetChannelShader(host::HOST_CHANNEL_COLOR);
  ASSERT_NE(shader, nullptr);
  // Changes the path in the shader alone. The channel keeps its own copy of the path, which is
  // what the update has to bring into line.
  shader->Data().SetString(host::HOST_BITMAP_SHADER_FILE, "/elsewhere/grass-55.jpg");
  const std::size_t steps = document->Undo().Steps().size();

  EXPECT_TRUE(UpdatePlantMaterials(document.get()));
  EXPECT_EQ(Channel(*leaf, host::HOST_CHANNEL_COLOR), "/elsewhere/grass-55.jpg");
  EXPECT_EQ(shader->ImageReloads(), 1);
  // A material whose shader was not touched ends up with the path it had.
  EXPECT_EQ(Channel(*document->SearchMaterial("petal-21-4321"), host::HOST_CHANNEL_COLOR), Texture("petal-21.jpg"));
  ASSERT_EQ(document->Undo().Steps().size(), steps + 1);
  ASSERT_TRUE(host::DoUndo(*document));
  // Undo gives the channel its old path, and the four materials remain because adding them was a
  // separate step.
  EXPECT_EQ(Channel(*leaf, host::HOST_CHANNEL_COLOR), Texture("grass-55.jpg"));
  EXPECT_EQ(document->Materials().size(), 4u);
}

TEST_F(PlantMaterialCommands, UpdateLeavesChannelsWithoutAnImageShaderAlone) {
  AddUserTag("petal");
  host::BaseMaterial* user = document->SearchMaterial("user");
  host::BaseContainer channel;
  // The channel's settings are a copy: read out, changed and written back with SetChannelData,
  // without which the change would be lost.
  user->GetChannelData(host::HOST_CHANNEL_COLOR, channel);
  channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, "/kept.jpg");
  ASSERT_TRUE(user->SetChannelShader(host::HOST_CHANNEL_COLOR, host::AllocShader(1011116)));
  user->SetChannelData(host::HOST_CHANNEL_COLOR, channel);
  // The path is stored under the same id a bitmap shader uses, so an update that ignored the
  // shader's type would copy "/noise" into the channel.
  user->GetChannelShader(host::HOST_CHANNEL_COLOR)->Data().SetString(host::HOST_BITMAP_SHADER_FILE, "/noise");
  EXPECT_TRUE(UpdatePlantMaterials(document.get()));
  EXPECT_EQ(Channel(*user, host::HOST_CHANNEL_COLOR), "/kept.jpg");
}

TEST_F(PlantMaterialCommands, UpdateMarksOctaneMixMaterials) {
  host::InstallEngine(host::RenderEngine::kOctane);
  ASSERT_TRUE(AddPlantMaterials(document.get(), kOctane));
  EXPECT_TRUE(UpdatePlantMaterials(document.get()));
  // The builders' tags carry mix materials; a part that shares finds the glossy material, whose name the
  // builder handed back.
  for (const char* part : {"stem", "leaf", "stigma", "petal"}) {
    // These four parts have their own tags from the builders and so carry the mix material that
    // the update marks with 1.
    EXPECT_EQ(MaterialOn(part)->GetType(), host::ID_OCTANE_MIX_MATERIAL) << part;
    EXPECT_EQ(MaterialOn(part)->Data().GetInt32(1286), 1) << part;
  }
  for (const char* part : {"sepal", "filament"}) {
    // A search from the end limited to position 0 finds the text just when the name starts with
    // it.
    EXPECT_EQ(MaterialOn(part)->GetName().rfind("OctG-", 0), 0u) << part;
    EXPECT_FALSE(MaterialOn(part)->Data().Contains(1286)) << part;
  }
}

TEST_F(PlantMaterialCommands, UpdateActsOnlyOnASelectedFlower) {
  host::BaseTag* tag = AddUserTag("petal");
  host::BaseMaterial* user = document->SearchMaterial("user");
  host::BaseContainer channel;
  user->GetChannelData(host::HOST_CHANNEL_COLOR, channel);
  channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, "/kept.jpg");
  user->SetChannelData(host::HOST_CHANNEL_COLOR, channel);
  // The shader's path now differs from the channel's, so an update that wrongly ran would show as
  // "/moved.jpg".
  user->GetChannelShader(host::HOST_CHANNEL_COLOR)->Data().SetString(host::HOST_BITMAP_SHADER_FILE, "/moved.jpg");
  host::BaseObject* other = document->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  // The null object gets a copy of the tag, so it is turned down for not being a flower and not
  // for lack of texture tags.
  other->InsertTag(std::make_unique<host::BaseTag>(*tag));

  document->SetActiveObject(other);
  EXPECT_FALSE(UpdatePlantMaterials(document.get()));
  document->SetActiveObject(nullptr);
  // No selection counts as success here, whereas adding materials returns false in the same
  // situation.
  EXPECT_TRUE(UpdatePlantMaterials(document.get()));
  EXPECT_EQ(Channel(*user, host::HOST_CHANNEL_COLOR), "/kept.jpg");
  EXPECT_TRUE(document->Undo().Steps().empty());

  plant->RemoveTag(tag);
  document->SetActiveObject(plant);
  EXPECT_TRUE(UpdatePlantMaterials(document.get()));  // no texture tags: nothing to do
  // Counts entries, so an empty step would be allowed here, while the refusals above must not
  // leave a step at all.
  EXPECT_EQ(UndoEntries(), 0u);
}

TEST_F(PlantMaterialCommands, TheDialogsButtonsRunTheCommands) {
  OpenDialog();
  // Set changes the combo's value and Press runs the gadget's command, so the engine has to be
  // chosen before the button is pressed.
  Set(sylvanset::pack_ids::PACK_RENDER_ENGINE, kStandard);
  EXPECT_TRUE(Press(sylvanset::pack_ids::PACK_ADD_MATERIALS));
  EXPECT_EQ(TextureTags().size(), 6u);
  EXPECT_EQ(EngineFile(), "0");
  // Choosing an engine stores nothing; adding materials does.
  Set(sylvanset::pack_ids::PACK_RENDER_ENGINE, kOctane);
  EXPECT_TRUE(Press(sylvanset::pack_ids::PACK_RENDER_ENGINE));
  EXPECT_EQ(EngineFile(), "0");

  // The shader is fetched after the add button has run, since "grass-55" does not exist before
  // that.
  host::BaseShader* shader = document->SearchMaterial("grass-55")->GetChannelShader(host::HOST_CHANNEL_COLOR);
  EXPECT_TRUE(Press(PACK_UPDATE_MATERIALS));
  EXPECT_EQ(shader->ImageReloads(), 1);

  document->SetActiveObject(nullptr);
  // Press passes on the command's own result: without a selection adding fails, while updating
  // succeeds with nothing to do.
  EXPECT_FALSE(Press(sylvanset::pack_ids::PACK_ADD_MATERIALS));
  EXPECT_TRUE(Press(PACK_UPDATE_MATERIALS));
}

}  // namespace
}  // namespace sylvanset2
