// The real built sylvanset1 module: its command, the dialog it opens and the creation mode it resets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/command_data.h"
#include "host/dialog.h"
#include "host/modules.h"
#include "host/registry.h"

namespace {

// Runs the built module inside the test host and checks what it leaves there: a registered
// command, a dialog, a rewritten state file and its answers to plugin messages. The fixture only
// prepares the folder and an empty registry. Each test loads the module itself, because the state
// file or a refusal has to be in place before the load.
constexpr std::int32_t kCommandId = 1041067;

// The built module, copied with its folders into a folder of this test's own, so that the state file the
// module writes at start is not shared with other tests running at the same time.
class Sylvanset1Module : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    // The process id keeps test programs running at once apart, and the test name does the same
    // for tests within one program.
    folder_ = std::filesystem::temp_directory_path() /
              ("vx-sylvanset1-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
              "sylvanset1";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy(std::string(VX_PLUGIN_DIR) + "/sylvanset1", folder_,
                          std::filesystem::copy_options::recursive);
    moduleFolder_ = folder_.string();
  }
  void TearDown() override {
    modules_.UnloadAll();
    host::ResetRegistry();
    // The parent is the uniquely named folder; removing folder_ alone would leave it behind,
    // empty.
    std::filesystem::remove_all(folder_.parent_path());
  }
  std::string ReadCreationFile() const {
    // A missing file reads as an empty string, so a comparison with "0" fails instead of crashing.
    // The match is exact: even a trailing newline would count as a difference.
    std::ifstream in(moduleFolder_ + "/Presets/creation.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path folder_;
  std::string moduleFolder_;
  host::ModuleSet modules_;
};

TEST_F(Sylvanset1Module, StartRegistersTheCommandAndResetsTheCreationMode) {
  // The temporary stream closes at the end of this statement, so the "1" is on disk before the
  // load. Starting from "1" proves that a later "0" was written by the module.
  std::ofstream(moduleFolder_ + "/Presets/creation.txt", std::ios::binary) << "1";
  std::string error;
  ASSERT_TRUE(modules_.Load(moduleFolder_ + "/sylvanset1.so", error)) << error;
  EXPECT_EQ(ReadCreationFile(), "0");

  const host::PluginRecord* record = host::FindPlugin(kCommandId, host::HOST_PLUGIN_TYPE_ANY);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->type, host::HOST_PLUGIN_TYPE_COMMAND);
  EXPECT_EQ(record->name, "Verdanix Sylvan Set 1");
  EXPECT_EQ(record->info, 0);
  EXPECT_EQ(record->iconPath, "");  // no icon image ships
  EXPECT_EQ(host::FindCommandId("Verdanix Sylvan Set 1"), kCommandId);

  host::CommandData* command = host::FindCommand(kCommandId);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->GetState(nullptr), 0x40000000);
  EXPECT_TRUE(host::ExecuteCommand(kCommandId));
  host::GeDialog* dialog = host::FindOpenDialog(kCommandId);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->DialogType(), host::HOST_DIALOG_NON_MODAL);
  EXPECT_NE(dialog->FindGadget(22050), nullptr);
  dialog->Close();
  EXPECT_EQ(host::FindOpenDialog(kCommandId), nullptr);
  EXPECT_TRUE(host::ExecuteCommand(kCommandId));
  EXPECT_EQ(host::FindOpenDialog(kCommandId), dialog);  // the one dialog object, reopened
  EXPECT_EQ(dialog->OpenCount(), 2);

  host::FailNextDialogOpens(1);
  EXPECT_FALSE(host::ExecuteCommand(kCommandId));
}

TEST_F(Sylvanset1Module, AnswersPluginMessagesZeroAndOneOnly) {
  std::string error;
  ASSERT_TRUE(modules_.Load(moduleFolder_ + "/sylvanset1.so", error)) << error;
  EXPECT_EQ(modules_.SendPluginMessage("sylvanset1", 0), 1);
  EXPECT_EQ(modules_.SendPluginMessage("sylvanset1", 1), 1);
  EXPECT_EQ(modules_.SendPluginMessage("sylvanset1", 2), 0);
  // The command's own id is not taken for a message either.
  EXPECT_EQ(modules_.SendPluginMessage("sylvanset1", 1041067), 0);
}

TEST_F(Sylvanset1Module, NothingIsRegisteredWhenTheCommandIsRefused) {
  // Registration happens during the load, so the refusal must come first.
  host::RefuseRegistrationOf(kCommandId);
  std::string error;
  EXPECT_FALSE(modules_.Load(moduleFolder_ + "/sylvanset1.so", error));
  EXPECT_EQ(host::FindCommand(kCommandId), nullptr);
}

}  // namespace
