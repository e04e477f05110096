// The shrub pack's preset file: the flower's 451 values round trip, user presets live in "Presets"
// itself, and a cancelled or failed user load changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/files.h"
#include "host/objects.h"
#include "module_state.h"
#include "pack_preset_file.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_order.h"
#include "support/test_system.h"

namespace sylvanset2 {
namespace {

// Saves and loads shrub presets through real files in a temporary folder, so that both the bytes
// on disk and the settings read back can be checked. The fixture hands that folder to the pack and
// resets the file dialog. A test scripts the dialog's answer before the call that opens it and
// reads the recorded request afterwards; a dialog with no scripted answer counts as cancelled.
constexpr std::int32_t kSeed = 10285;
constexpr std::int32_t kBladeRotationOffset = 10325;
constexpr std::int32_t kGrass1Enabled = 10241;

class ShrubPresetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep test processes that run side by side out of
    // each other's folders.
    folder_ =
        std::filesystem::temp_directory_path() / ("sylvanset2-" + std::to_string(vxtest::ProcessId()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "Presets");
    ASSERT_TRUE(sdk::BeginLoad(folder_.string()));
    host::ResetFileDialog();
  }
  void TearDown() override {
    host::ResetFileDialog();
    sdk::EndLoad();
    std::filesystem::remove_all(folder_);
  }
  std::string PresetsPath(const std::string& file) const { return (folder_ / "Presets" / file).string(); }

  std::filesystem::path folder_;
};

TEST_F(ShrubPresetFile, RoundTripsTheFlowerSettingsAtSinglePrecision) {
  host::BaseObject source(ID_FLOWER_OBJECT);
  source.SetName("Bush");
  source.Data().SetInt32(kSeed, 4242);
  // 0.1 has no exact binary form and rounds differently as a float and as a double, so the value
  // read back shows the narrowing.
  source.Data().SetFloat(kBladeRotationOffset, 0.1);
  source.Data().SetBool(kGrass1Enabled, true);
  host::ScriptFileDialog(PresetsPath("bush"));
  ASSERT_TRUE(sylvanset::SavePresetFile(source, ShrubPresetFormat()));
  const host::FileDialogRequest save = host::FileDialogRequests().back();
  EXPECT_EQ(save.proposed.GetString(), PresetsPath("Bush"));
  // 53 bools and 49 + 349 four-byte values make the 451 settings; 398 * 4 = 1592 bytes come on top
  // of the bools. An exact match leaves no room for a header or a stored name.
  EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(PresetsPath("bush"))),
            53 * host::HOST_FILE_BOOL_BYTES + (49 + 349) * 4);

  host::BaseObject target(ID_FLOWER_OBJECT);
  target.Data().SetInt32(FLOWER_PACK_PRESET_INDEX, 107);  // not in the file: kept
  ASSERT_TRUE(sylvanset::LoadPresetFile(target, ShrubPresetFormat(), host::Filename(PresetsPath("bush"))));
  // The name is taken from the chosen file, "bush"; the source object was called "Bush".
  EXPECT_EQ(target.GetName(), "bush");
  EXPECT_EQ(target.Data().GetInt32(kSeed), 4242);
  EXPECT_EQ(target.Data().GetFloat(kBladeRotationOffset), static_cast<double>(0.1f));
  EXPECT_TRUE(target.Data().GetBool(kGrass1Enabled));
  EXPECT_EQ(target.Data().GetInt32(FLOWER_PACK_PRESET_INDEX), 107);
}

TEST_F(ShrubPresetFile, ACancelledOrFailedUserLoadLeavesTheSeedAlone) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  flower.Data().SetInt32(kSeed, 99);
  // Cancelled.
  EXPECT_EQ(sylvanset::LoadUserPresetFile(flower, ShrubPresetFormat()), sylvanset::PresetLoad::kNotLoaded);
  EXPECT_EQ(flower.Data().GetInt32(kSeed), 99);
  const host::FileDialogRequest load = host::FileDialogRequests().back();
  EXPECT_EQ(load.title, "My_Preset_");
  EXPECT_EQ(load.proposed.GetString(), PresetsPath("Select Your Preset"));
  host::ScriptFileDialog(PresetsPath("no such file"));
  EXPECT_EQ(sylvanset::LoadUserPresetFile(flower, ShrubPresetFormat()), sylvanset::PresetLoad::kNotLoaded);
  EXPECT_EQ(flower.Data().GetInt32(kSeed), 99);
  // The temporary stream closes at the end of this statement, so the three bytes are on disk
  // before the load opens the file.
  std::ofstream(PresetsPath("short"), std::ios::binary) << "abc";
  host::ScriptFileDialog(PresetsPath("short"));
  EXPECT_EQ(sylvanset::LoadUserPresetFile(flower, ShrubPresetFormat()), sylvanset::PresetLoad::kTooShort);
  EXPECT_EQ(flower.Data().GetInt32(kSeed), 99);
}

}  // namespace
}  // namespace sylvanset2
