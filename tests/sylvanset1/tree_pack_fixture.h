// A host with the tree generator registered, an active document, and the tree pack's module folder in a
// fresh temporary folder (with "Presets", "Presets/VerdanixTrees" and "res/thumbnails", all empty).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/command_data.h"
#include "host/dialog.h"
#include "host/document.h"
#include "host/events.h"
#include "host/files.h"
#include "host/message_dialog.h"
#include "host/messages.h"
#include "host/status_bar.h"
#include "host/timer.h"
#include "main_dialog.h"
#include "module_state.h"
#include "pack_preset_file.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "verdanix/tree_fixture.h"

namespace sylvanset1 {

class TreePackFixture : public verdanix::TreeFixture {
 protected:
  void SetUp() override {
    TreeFixture::SetUp();
    folder_ =
        std::filesystem::temp_directory_path() / ("sylvanset1-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Presets" / "VerdanixTrees");
    std::filesystem::create_directories(folder_ / "res" / "thumbnails");
    ASSERT_TRUE(sdk::BeginLoad(folder_.string()));
    document = std::make_unique<host::BaseDocument>();
    host::SetActiveDocument(document.get());
    host::ResetFileFaults();
    host::ResetFileDialog();
    host::ClearMessageDialogs();
    host::ClearStatus();
    host::ClearStatusTextHistory();
    host::ClearSentMessages();
    host::ClearCommandCalls();
    host::ResetUpdateEventCount();
  }
  void TearDown() override {
    dialog.Close();
    host::SetActiveDocument(nullptr);
    document.reset();
    host::ResetFileFaults();
    host::ResetFileDialog();
    host::SetTimerSource({});
    sdk::EndLoad();
    std::filesystem::remove_all(folder_);
    TreeFixture::TearDown();
  }

  std::string PresetsPath(const std::string& file) const { return (folder_ / "Presets" / file).string(); }
  void WriteText(const std::string& path, const std::string& text) const {
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string ReadText(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  host::BaseObject* InsertTree() { return document->InsertObject(NewTree()); }

  // Writes a preset file of `tree`'s settings into the pack's Presets folder under `name`.
  void WritePresetFixture(host::BaseObject& tree, const std::string& name) {
    host::ScriptFileDialog(PresetsPath(name));
    ASSERT_TRUE(sylvanset::SavePresetFile(tree, TreePresetFormat()));
  }
  // Opens the dialog; the creation mode and other gadgets are then set as a user would.
  void OpenDialog() { ASSERT_TRUE(dialog.Open(host::HOST_DIALOG_NON_MODAL, ID_TREE_PACK_COMMAND, -1, -1, 400, 200)); }
  bool Press(std::int32_t id) { return dialog.PressGadget(id); }
  void Set(std::int32_t id, std::int32_t value) { ASSERT_TRUE(dialog.SetGadgetValue(id, value)); }

  std::filesystem::path folder_;
  std::unique_ptr<host::BaseDocument> document;
  MainDialog dialog;
};

}  // namespace sylvanset1
