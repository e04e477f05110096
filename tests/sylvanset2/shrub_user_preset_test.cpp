// The user-preset commands of the shrub dialog: save and load the selected plant through a file the user
// chooses in "Presets" itself; a cancelled or failed load leaves the plant exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "flower/flower_params.h"
#include "host/files.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "sylvanset2/shrub_pack_fixture.h"

namespace sylvanset2 {
namespace {

class ShrubUserPreset : public ShrubPackFixture {
 protected:
  void SetUp() override {
    ShrubPackFixture::SetUp();
    OpenDialog();
    plant = InsertFlower();
    plant->SetName("Mine");
    plant->Data().SetInt32(verdanix::FLOWER_SEED, 99);
    plant->Data().SetInt32(FLOWER_PACK_PRESET_INDEX, 120);
    document->SetActiveObject(plant);
  }
  host::BaseObject* plant = nullptr;
};

TEST_F(ShrubUserPreset, BothCommandsNeedASelection) {
  document->SetActiveObject(nullptr);
  EXPECT_FALSE(Press(PACK_SAVE_PRESET));
  EXPECT_FALSE(Press(PACK_LOAD_PRESET));
  EXPECT_TRUE(host::FileDialogRequests().empty());
  // An object that is no plant is neither saved nor loaded, and the command goes on through the checks.
  document->SetActiveObject(document->InsertObject(std::make_unique<host::BaseObject>(1035497)));
  EXPECT_TRUE(Press(PACK_SAVE_PRESET));
  EXPECT_TRUE(Press(PACK_LOAD_PRESET));
  EXPECT_TRUE(host::FileDialogRequests().empty());
}

TEST_F(ShrubUserPreset, SaveWritesTheSelectedPlantIntoTheChosenFile) {
  host::ScriptFileDialog(PresetsPath("my-bush"));
  ASSERT_TRUE(Press(PACK_SAVE_PRESET));
  const host::FileDialogRequest save = host::FileDialogRequests().back();
  EXPECT_EQ(save.mode, host::HOST_FILE_DIALOG_SAVE);
  EXPECT_EQ(save.title, "Save Preset");
  EXPECT_EQ(save.proposed.GetString(), PresetsPath("Mine"));
  EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(PresetsPath("my-bush"))),
            sylvanset::PresetFileSize(ShrubPresetOrder()));
}

TEST_F(ShrubUserPreset, LoadReadsTheChosenFileIntoTheSelectedPlant) {
  std::unique_ptr<host::BaseObject> source = NewFlower();
  source->Data().SetInt32(verdanix::FLOWER_SEED, 4242);
  WritePresetFixture(*source, "my-bush");
  host::ScriptFileDialog(PresetsPath("my-bush"));
  ASSERT_TRUE(Press(PACK_LOAD_PRESET));
  const host::FileDialogRequest load = host::FileDialogRequests().back();
  EXPECT_EQ(load.title, "My_Preset_");
  EXPECT_EQ(load.proposed.GetString(), PresetsPath("Select Your Preset"));
  EXPECT_EQ(plant->GetName(), "my-bush");
  EXPECT_EQ(plant->Data().GetInt32(verdanix::FLOWER_SEED), 4242);
  EXPECT_EQ(plant->Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 120);  // not in the file
  EXPECT_TRUE(document->Undo().Steps().empty());
}

TEST_F(ShrubUserPreset, ACancelledOrFailedLoadLeavesEverythingAsItWas) {
  const host::BaseContainer before = plant->Data();
  std::ofstream(PresetsPath("short"), std::ios::binary) << "abc";
  const std::string refusal = "The preset file \"" + PresetsPath("short") + "\" is 3 bytes long; a preset needs " +
                              std::to_string(sylvanset::PresetFileSize(ShrubPresetOrder())) +
                              " bytes. Nothing was loaded.";
  // A cancel is the user's choice; a file too short is refused: the command fails and says why.
  struct Case {
    const char* name;
    std::optional<std::string> answer;
    bool commandAnswer;
    std::string status;
  };
  const Case cases[] = {
      {"cancelled", std::nullopt, true, ""},
      {"missing file", PresetsPath("no such file"), true, ""},
      {"file shorter than the order", PresetsPath("short"), false, refusal},
  };
  for (const Case& c : cases) {
    host::ClearSentMessages();
    host::ClearStatus();
    if (c.answer) host::ScriptFileDialog(*c.answer);
    EXPECT_EQ(Press(PACK_LOAD_PRESET), c.commandAnswer) << c.name;
    EXPECT_EQ(host::GetStatus().text, c.status) << c.name;
    EXPECT_TRUE(plant->Data() == before) << c.name;
    EXPECT_EQ(plant->GetName(), "Mine") << c.name;
    EXPECT_EQ(host::CountSentMessages(plant->Serial(), host::HOST_MSG_UPDATE), 0) << c.name;
  }
  EXPECT_EQ(host::FileDialogRequests().size(), std::size(cases));
  EXPECT_TRUE(document->Undo().Steps().empty());
  EXPECT_EQ(document->Objects().size(), 1u);
}

}  // namespace
}  // namespace sylvanset2
