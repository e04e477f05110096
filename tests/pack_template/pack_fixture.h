// A host with a pack's generator registered (by `GeneratorFixture`), an active document, and the pack's
// module folder in a fresh temporary folder (with "Presets" and "res/thumbnails", both empty), plus the
// pack's dialog, not yet open.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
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
#include "pack_definition.h"
#include "pack_ids.h"
#include "support/test_system.h"

namespace sylvanset {

template <class GeneratorFixture>
class PackFixture : public GeneratorFixture {
 protected:
  explicit PackFixture(const PackDefinition& pack) : pack_(pack), dialog(pack) {}

  void SetUp() override {
    GeneratorFixture::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("sylvanset-" + std::to_string(pack_.commandId) + "-" + std::to_string(vxtest::ProcessId()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Presets");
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
    GeneratorFixture::TearDown();
  }

  // A "/"-separated path below the pack's Presets folder, as the pack names it (the system's separators).
  std::string PresetsPath(const std::string& file) const {
    return (folder_ / "Presets" / std::filesystem::path(file).make_preferred()).string();
  }
  void WriteText(const std::string& path, const std::string& text) const {
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string ReadText(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The pack's state files: the engine and the creation mode last chosen.
  std::string EngineFile() const { return ReadText(PresetsPath("engine.txt")); }
  std::string CreationFile() const { return ReadText(PresetsPath("creation.txt")); }

  // Puts a preset file of `generator`'s settings in the Presets folder for every preset button, as an
  // install ships them (a click on a preset whose file is missing is refused).
  void ShipPresetFiles(host::BaseObject& generator) {
    for (const PresetPage& page : pack_.pages) {
      for (std::int32_t entry = 0; entry < pack_.presetCount; ++entry) {
        const std::optional<std::string> file = pack_.presetFile(page.firstButton + entry);
        if (!file) continue;
        host::ScriptFileDialog(PresetsPath(*file));
        ASSERT_TRUE(SavePresetFile(generator, pack_.presetFormat())) << *file;
      }
    }
    host::ResetFileDialog();
  }

  // Opens the dialog; the creation mode and other gadgets are then set as a user would.
  void OpenDialog() {
    ASSERT_TRUE(dialog.Open(host::HOST_DIALOG_NON_MODAL, pack_.commandId, -1, -1, pack_ids::kPackDialogWidth,
                            pack_ids::kPackDialogHeight));
  }
  bool Press(std::int32_t id) { return dialog.PressGadget(id); }
  void Set(std::int32_t id, std::int32_t value) { ASSERT_TRUE(dialog.SetGadgetValue(id, value)); }

  const PackDefinition& pack_;
  std::filesystem::path folder_;
  std::unique_ptr<host::BaseDocument> document;
  MainDialog dialog;
};

}  // namespace sylvanset
