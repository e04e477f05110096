// The real built content-pack modules: their commands, the dialogs they open and the creation mode they
// reset at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/command_data.h"
#include "host/dialog.h"
#include "host/modules.h"
#include "host/registry.h"
#include "shrub_pack_ids.h"
#include "support/test_system.h"
#include "tree_pack_ids.h"

namespace {

// Checks each built content-pack module end to end by running the same three tests once per entry
// of kPacks. The fixture empties the host registry, copies the module into a temporary folder and
// leaves loading to the test, which first sets up the state that loading must meet. The tests then
// read results back through the registry, the open dialog and the creation file.
struct Pack {
  const char* module;
  std::int32_t commandId;
  const char* commandName;
  // For sylvanset1 this is the low-poly button of the last species, first id plus count minus 1,
  // so finding it shows that the row of buttons was built to its end.
  std::int32_t lastButton;    // a gadget only this pack's dialog has
  std::int32_t absentButton;  // a gadget this pack's dialog does not have
  const char* icon;           // in the module's res folder
};

const Pack kPacks[] = {
    {"sylvanset1", 1041067, "Verdanix Sylvan Set 1", sylvanset1::PACK_LOWPOLY_BUTTONS + sylvanset1::kPackSpeciesCount - 1,
     sylvanset1::PACK_PRESET_BUTTONS + sylvanset1::kPackSpeciesCount, "SylvanSet1Icon.tif"},
    {"sylvanset2", 1050372, "Verdanix Sylvan Set 2", sylvanset2::PACK_PRESET_BUTTONS + sylvanset2::kPackPresetCount - 1,
     20000, "SylvanSet2Icon.tif"},
};

// The built module, copied with its folders into a folder of this test's own, so that the state file the
// module writes at start is not shared with other tests running at the same time.
class PackModule : public ::testing::TestWithParam<Pack> {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The part of the test name after the slash is the module name, which gives for example
    // vx-pack-<process id>-1041067-sylvanset1/sylvanset1. The process id keeps parallel runs
    // apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("vx-pack-" + std::to_string(vxtest::ProcessId()) + "-" + std::to_string(GetParam().commandId) + "-" +
               test.substr(test.find('/') + 1)) /
              GetParam().module;
    std::filesystem::remove_all(folder_);
    vxtest::CopyLiveFolder(std::string(VX_PLUGIN_DIR) + "/" + GetParam().module, folder_);
    modulePath_ = folder_.string() + "/" + GetParam().module + host::kModuleFileExtension;
  }
  // The modules are unloaded before their folder is deleted, because Windows refuses to delete a
  // library that is still loaded. Removing the parent path takes the whole vx-pack folder, not
  // just the module folder inside it.
  void TearDown() override {
    modules_.UnloadAll();
    host::ResetRegistry();
    std::filesystem::remove_all(folder_.parent_path());
  }
  std::string ReadCreationFile() const {
    // A missing file reads as an empty string, which fails the comparison with "0" instead of
    // passing unnoticed.
    std::ifstream in(folder_ / "Presets/creation.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path folder_;
  std::string modulePath_;
  host::ModuleSet modules_;
};

TEST_P(PackModule, StartRegistersTheCommandAndResetsTheCreationMode) {
  const Pack& pack = GetParam();
  // The temporary stream closes at the end of this statement, so the "1" is on disk before Load
  // runs and a "0" afterwards can only come from the module.
  std::ofstream(folder_ / "Presets/creation.txt", std::ios::binary) << "1";
  std::string error;
  ASSERT_TRUE(modules_.Load(modulePath_, error)) << error;
  EXPECT_EQ(ReadCreationFile(), "0");

  const host::PluginRecord* record = host::FindPlugin(pack.commandId, host::HOST_PLUGIN_TYPE_ANY);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->type, host::HOST_PLUGIN_TYPE_COMMAND);
  EXPECT_EQ(record->name, pack.commandName);
  EXPECT_EQ(record->info, 0);
  EXPECT_EQ(record->iconPath, (folder_ / "res" / pack.icon).string());
  EXPECT_EQ(host::FindCommandId(pack.commandName), pack.commandId);

  host::CommandData* command = host::FindCommand(pack.commandId);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetState(nullptr), 0x40000000);
  EXPECT_TRUE(host::ExecuteCommand(pack.commandId));
  host::GeDialog* dialog = host::FindOpenDialog(pack.commandId);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->DialogType(), host::HOST_DIALOG_NON_MODAL);
  EXPECT_NE(dialog->FindGadget(pack.lastButton), nullptr);
  EXPECT_EQ(dialog->FindGadget(pack.absentButton), nullptr);
  // Closing takes the dialog out of the open list but must not destroy it, since the pointer is
  // compared and used again below.
  dialog->Close();
  EXPECT_EQ(host::FindOpenDialog(pack.commandId), nullptr);
  EXPECT_TRUE(host::ExecuteCommand(pack.commandId));
  EXPECT_EQ(host::FindOpenDialog(pack.commandId), dialog);  // the one dialog object, reopened
  EXPECT_EQ(dialog->OpenCount(), 2);

  // The failed open has to come back through the command as a false result.
  host::FailNextDialogOpens(1);
  EXPECT_FALSE(host::ExecuteCommand(pack.commandId));
}

TEST_P(PackModule, AnswersPluginMessagesZeroAndOneOnly) {
  std::string error;
  ASSERT_TRUE(modules_.Load(modulePath_, error)) << error;
  EXPECT_EQ(modules_.SendPluginMessage(GetParam().module, 0), 1);
  EXPECT_EQ(modules_.SendPluginMessage(GetParam().module, 1), 1);
  EXPECT_EQ(modules_.SendPluginMessage(GetParam().module, 2), 0);
  EXPECT_EQ(modules_.SendPluginMessage(GetParam().module, GetParam().commandId), 0);
}

TEST_P(PackModule, NothingIsRegisteredWhenTheCommandIsRefused) {
  // The refusal must be in place before Load, which is when the module registers its command, and
  // after SetUp, which resets the registry.
  host::RefuseRegistrationOf(GetParam().commandId);
  std::string error;
  EXPECT_FALSE(modules_.Load(modulePath_, error));
  EXPECT_EQ(host::FindCommand(GetParam().commandId), nullptr);
}

// The module name becomes the test's suffix, which SetUp cuts out again for its folder name.
// GoogleTest accepts only letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(BothPacks, PackModule, ::testing::ValuesIn(kPacks),
                         [](const ::testing::TestParamInfo<Pack>& info) { return std::string(info.param.module); });

}  // namespace
