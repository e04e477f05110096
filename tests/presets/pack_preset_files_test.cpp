// The packs' shipped preset files: made again from the same tables they come out byte for byte the same,
// and a preset button leaves every value of its file in the generator it makes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/command_data.h"
#include "host/dialog.h"
#include "modules/loaded_modules_fixture.h"
#include "pack_preset_file.h"
#include "preset_writer.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_order.h"
#include "shrub_preset_table.h"
#include "support/test_system.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "tree_preset_table.h"

namespace packpresets {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  // Binary mode prevents newline translation, which would change the bytes on Windows. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names the packs' buttons ask for: three per tree species, then one per bush.
std::vector<std::string> TreeFiles() {
  std::vector<std::string> files;
  // The three button ranges run through the species by the same index. The lookup result is
  // dereferenced at once, so each id in a range must belong to a preset.
  for (std::int32_t first : {sylvanset1::PACK_PRESET_BUTTONS, sylvanset1::PACK_YOUNG_BUTTONS, sylvanset1::PACK_LOWPOLY_BUTTONS}) {
    for (std::int32_t i = 0; i < sylvanset1::kPackSpeciesCount; ++i) {
      files.push_back(sylvanset1::FindTreePresetByButton(first + i)->file);
    }
  }
  return files;
}
std::vector<std::string> ShrubFiles() {
  std::vector<std::string> files;
  // Bush buttons count from 20001, so `n` starts at 1.
  for (std::int32_t n = 1; n <= sylvanset2::kPackPresetCount; ++n) {
    files.emplace_back(sylvanset2::FindShrubPresetByButton(20000 + n)->file);
  }
  return files;
}

class PackPresetFiles : public verdanix::testing::LoadedModules<> {
 protected:
  void TearDown() override {
    // This also runs after a failed assertion, and removing a folder that was never made is not an
    // error.
    fs::remove_all(scratch_);
    LoadedModules::TearDown();
  }
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path scratch_ = fs::temp_directory_path() / ("vx-pack-presets-" + std::to_string(vxtest::ProcessId()));
};

TEST_F(PackPresetFiles, WrittenAgainTheFilesAreByteForByteTheShippedOnes) {
  const fs::path plugins = VX_PLUGIN_DIR;
  std::string error;
  // `create_directories` returns false for a folder that already exists, so this also demands a
  // fresh start; leftover files would upset the counts at the end.
  ASSERT_TRUE(fs::create_directories(scratch_ / "trees") && fs::create_directories(scratch_ / "shrubs"));
  ASSERT_TRUE(WriteTreePresets(scratch_ / "trees", error)) << error;
  ASSERT_TRUE(WriteShrubPresets(scratch_ / "shrubs", error)) << error;
  const auto expectSame = [](const fs::path& shipped, const fs::path& again) {
    const std::string bytes = ReadBytes(shipped);
    // Two missing files would both read as empty and compare equal, so the shipped one must have
    // content.
    EXPECT_FALSE(bytes.empty()) << shipped;
    // Comparing inside `EXPECT_TRUE` keeps the binary contents out of the failure message.
    EXPECT_TRUE(bytes == ReadBytes(again)) << shipped;
  };
  for (const std::string& file : TreeFiles()) expectSame(plugins / "sylvanset1/Presets" / file, scratch_ / "trees" / file);
  for (const std::string& file : ShrubFiles()) expectSame(plugins / "sylvanset2/Presets" / file, scratch_ / "shrubs" / file);
  // The loops above look only at names the buttons ask for. The counts also catch a written file
  // that no button uses, or two buttons sharing one file name.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_ / "trees"), {}), std::ssize(TreeFiles()));
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_ / "shrubs"), {}), std::ssize(ShrubFiles()));
}

// Compares every value of a preset file with the object's container, position by position.
void ExpectHoldsFile(const host::BaseObject& object, std::span<const sylvanset::PresetOrderEntry> order,
                     const fs::path& path) {
  const std::string bytes = ReadBytes(path);
  // The loop reads without further bounds checks, so a file of another length has to end the test
  // here.
  ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), sylvanset::PresetFileSize(order)) << path;
  // The values lie one after another without ids, so an entry's place follows only from the sizes
  // of those before it. One wrong type or a swapped entry in `order` would shift or mix up the
  // values read.
  std::size_t at = 0;
  for (const sylvanset::PresetOrderEntry& entry : order) {
    switch (entry.type) {
      case sylvanset::PresetValueType::kBool:
        EXPECT_EQ(object.Data().GetBool(entry.id), bytes[at] != 0) << entry.name;
        break;
      case sylvanset::PresetValueType::kInt32: {
        // Copying the bytes works at every offset, whereas reading through a cast pointer would
        // need an aligned one.
        std::int32_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);  // the test machines are little-endian, as the file
        EXPECT_EQ(object.Data().GetInt32(entry.id), value) << entry.name;
        break;
      }
      case sylvanset::PresetValueType::kFloat32: {
        float value = 0.0f;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        // Widening a float is exact, so the object must hold the float's own value: 0.1f is
        // 0.10000000149..., and a stored 0.1 would fail.
        EXPECT_EQ(object.Data().GetFloat(entry.id), static_cast<double>(value)) << entry.name;
        break;
      }
    }
    at += static_cast<std::size_t>(sylvanset::PresetValueBytes(entry.type));
  }
}

// `command` serves both to run the pack's command and to find the dialog it opens.
struct PressedPreset {
  std::int32_t command;
  std::int32_t button;
};

class PresetRoundTrip : public verdanix::testing::LoadedModules<::testing::TestWithParam<PressedPreset>> {
 protected:
  void TearDown() override {
    // The host was given a plain pointer to the fixture's document, so it is cleared before the
    // base class tears down.
    host::SetActiveDocument(nullptr);
    LoadedModules::TearDown();
  }
};

TEST_P(PresetRoundTrip, TheGeneratorHoldsEveryValueOfTheFile) {
  const PressedPreset preset = GetParam();
  host::SetActiveDocument(document_.get());
  ASSERT_TRUE(host::ExecuteCommand(preset.command));
  // The command must have opened its dialog by now, because the lookup's result is used directly.
  // The press then makes the generator that is read back as the document's first object.
  ASSERT_TRUE(host::FindOpenDialog(preset.command)->PressGadget(preset.button));
  const host::BaseObject* made = document_->GetFirstObject();
  ASSERT_NE(made, nullptr);
  // The two packs use overlapping button numbers, so the command decides which table, folder and
  // value order apply.
  const bool tree = preset.command == sylvanset1::ID_TREE_PACK_COMMAND;
  const fs::path folder = fs::path(VX_PLUGIN_DIR) / (tree ? "sylvanset1" : "sylvanset2") / "Presets";
  const std::string file = tree ? sylvanset1::FindTreePresetByButton(preset.button)->file
                                : std::string(sylvanset2::FindShrubPresetByButton(preset.button)->file);
  EXPECT_EQ(made->GetName(), file);
  ExpectHoldsFile(*made, tree ? sylvanset1::TreePresetOrder() : sylvanset2::ShrubPresetOrder(), folder / file);
}

// The samples take both ends of the tree and bush ranges and a few special cases between them,
// rather than pressing every button.
const PressedPreset kPressed[] = {
    {sylvanset1::ID_TREE_PACK_COMMAND, 20000},  // first adult
    {sylvanset1::ID_TREE_PACK_COMMAND, 21029},  // a palm, young
    {sylvanset1::ID_TREE_PACK_COMMAND, 22050},  // last low-polygon tree
    {sylvanset2::ID_SHRUB_PACK_COMMAND, 20001},
    {sylvanset2::ID_SHRUB_PACK_COMMAND, 20022},  // file name unlike its label
    {sylvanset2::ID_SHRUB_PACK_COMMAND, 20051},
};

INSTANTIATE_TEST_SUITE_P(FewPresets, PresetRoundTrip, ::testing::ValuesIn(kPressed),
                         [](const ::testing::TestParamInfo<PressedPreset>& info) {
                           // The button number alone could repeat between the packs, so the
                           // command is part of the name; the underscore is a separator that
                           // GoogleTest accepts in parameter names.
                           return std::to_string(info.param.command) + "_" + std::to_string(info.param.button);
                         });

}  // namespace
}  // namespace packpresets
