// The tree pack's preset file: its byte layout, round trips, and the loaders' refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "sylvanset1/tree_pack_fixture.h"
#include "tree/tree_params.h"
#include "tree_preset_order.h"

namespace sylvanset1 {
namespace {

using sylvanset::LoadPresetFile;
using sylvanset::LoadUserPresetFile;
using sylvanset::PresetLoad;
using sylvanset::SavePresetFile;

// 49 one-byte booleans, 48 four-byte integers, 370 four-byte floats.
constexpr std::int64_t kFileSize = 49 + 48 * 4 + 370 * 4;

// Turns the text's chars, which may be signed, into values from 0 to 255, so that they compare
// with byte constants such as 0xFE.
std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class TreePresetFile : public TreePackFixture {
 protected:
  // Saves `tree` through the file dialog into Presets/<name>; answers the file's path.
  std::string Save(host::BaseObject& tree, const std::string& name) {
    const std::string path = PresetsPath(name);
    // The queued answer stands for the user's choice and must be there before the save opens its
    // dialog.
    host::ScriptFileDialog(path);
    // An EXPECT and not an ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(SavePresetFile(tree, TreePresetFormat()));
    return path;
  }
};

// Sets one value of each type and looks for its bytes at the offset worked out from its position.
// Positions count from 1: booleans fill 1 to 49, integers 50 to 97, and floats start at 98.
TEST_F(TreePresetFile, HoldsEveryValueAtItsPositionInIntelOrder) {
  host::BaseObject* tree = InsertTree();
  tree->Data().SetFloat(verdanix::TREE_GROWTH, 0.1);             // position 98, the first float
  tree->Data().SetInt32(verdanix::TREE_FRUIT_COUNT, -2);         // position 93, an integer in the file
  tree->Data().SetBool(verdanix::TREE_RENDER_ALL_LEVELS, true);  // position 1
  const std::vector<unsigned char> bytes = Bytes(ReadText(Save(*tree, "layout")));
  ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), kFileSize);
  EXPECT_EQ(bytes[0], 1);
  // Position 93 is preceded by 49 booleans and 43 integers, so its offset is 49 + 43 * 4 = 221.
  // The value -2 is 0xFFFFFFFE, stored with its lowest byte first.
  const std::size_t fruitCount = 49 + (93 - 50) * 4;
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + fruitCount, bytes.begin() + fruitCount + 4),
            (std::vector<unsigned char>{0xFE, 0xFF, 0xFF, 0xFF}));
  // The first float follows all the booleans and integers, at 49 + 192 = 241. The float nearest to
  // 0.1 is 0x3DCCCCCD, which reads CD CC CC 3D in the file.
  const std::size_t growth = 49 + 48 * 4;
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + growth, bytes.begin() + growth + 4),
            (std::vector<unsigned char>{0xCD, 0xCC, 0xCC, 0x3D}));
}

TEST_F(TreePresetFile, RoundTripsAWholeTreeAtSinglePrecision) {
  host::BaseObject* source = InsertTree();
  source->Data().SetFloat(verdanix::TREE_GROWTH, 0.1);
  source->Data().SetInt32(verdanix::TREE_SEED, 777);
  source->SetName("Source");
  const std::string path = Save(*source, "whole");

  host::BaseObject* target = InsertTree();
  target->Data().SetInt32(verdanix::TREE_PACK_PRESET_INDEX, 123);  // outside the order: kept
  ASSERT_TRUE(LoadPresetFile(*target, TreePresetFormat(), host::Filename(path)));
  EXPECT_EQ(target->GetName(), "whole");
  // The double 0.1 was narrowed to four bytes in the file, and widening it again gives this value
  // and not 0.1.
  EXPECT_EQ(target->Data().GetFloat(verdanix::TREE_GROWTH), 0.10000000149011612);
  EXPECT_EQ(target->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 123);
  for (const sylvanset::PresetOrderEntry& entry : TreePresetOrder()) {
    switch (entry.type) {
      case sylvanset::PresetValueType::kBool:
        EXPECT_EQ(target->Data().GetBool(entry.id), source->Data().GetBool(entry.id)) << entry.name;
        break;
      case sylvanset::PresetValueType::kInt32:
        EXPECT_EQ(target->Data().GetInt32(entry.id), source->Data().GetInt32(entry.id)) << entry.name;
        // The stored type is checked beside the value, so an integer entry loaded under another
        // number type fails here.
        EXPECT_EQ(target->Data().TypeOf(entry.id), host::ValueType::Int32) << entry.name;
        break;
      case sylvanset::PresetValueType::kFloat32:
        // The expected value takes the same way through a float as the file does; comparing with
        // the source's double would fail for values such as 0.1.
        EXPECT_EQ(target->Data().GetFloat(entry.id), double(float(source->Data().GetFloat(entry.id)))) << entry.name;
        break;
    }
  }
  // The whole load sends one update message and one event, not one for each value it writes.
  EXPECT_EQ(host::CountSentMessages(target->Serial(), host::HOST_MSG_UPDATE), 1);
  EXPECT_EQ(host::UpdateEventCount(), 1);
}

TEST_F(TreePresetFile, AContainerMissingParametersStillWritesTheWholeOrder) {
  // This tree is built bare, with one value set, so nearly every entry of the order has nothing to
  // read. Such entries must be written as zeros, since leaving one out would shift all that follow
  // it.
  host::BaseObject tree(ID_TREE_OBJECT);
  tree.Data().SetFloat(verdanix::TREE_GROWTH, 2.0);
  const std::vector<unsigned char> bytes = Bytes(ReadText(Save(tree, "sparse")));
  ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), kFileSize);
  const std::size_t growth = 49 + 48 * 4;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Skips the four bytes of the growth value, 241 to 244, the only ones that may differ from
    // zero.
    if (i < growth || i >= growth + 4) {
      ASSERT_EQ(bytes[i], 0) << i;
    }
  }
}

TEST_F(TreePresetFile, AFileOneByteShortIsRefusedWithTheObjectUnchanged) {
  host::BaseObject* source = InsertTree();
  source->Data().SetInt32(verdanix::TREE_SEED, 1);
  const std::string path = Save(*source, "short");
  std::string text = ReadText(path);
  // Leaves 1720 bytes, one less than the order needs. Every value but the last could still be
  // read, so a loader that wrote as it read would have changed the tree before it noticed.
  text.pop_back();
  WriteText(path, text);

  host::BaseObject* target = InsertTree();
  target->SetName("Kept");
  // A copy taken before the load, so the comparison covers the whole container and not only the
  // values known to this test.
  const host::BaseContainer before = target->Data();
  EXPECT_FALSE(LoadPresetFile(*target, TreePresetFormat(), host::Filename(path)));
  EXPECT_TRUE(target->Data() == before);
  EXPECT_EQ(target->GetName(), "Kept");
  EXPECT_EQ(host::CountSentMessages(target->Serial(), host::HOST_MSG_UPDATE), 0);
}

// LoadPresetFile reports a missing file through its result alone; the click has its own way of
// telling the user.
TEST_F(TreePresetFile, AMissingFileIsRefusedSilently) {
  host::BaseObject* target = InsertTree();
  const host::BaseContainer before = target->Data();
  EXPECT_FALSE(LoadPresetFile(*target, TreePresetFormat(), host::Filename(PresetsPath("01-AbiesGrandis"))));
  EXPECT_TRUE(target->Data() == before);
  EXPECT_TRUE(host::FileErrorDialogs().empty());
}

TEST_F(TreePresetFile, AFailedWriteIsReportedAsAFailure) {
  host::BaseObject* tree = InsertTree();
  host::ScriptFileDialog(PresetsPath("full"));
  // The limit falls within the 1721 bytes, so the file opens and the write breaks off partway. The
  // save must notice that and not report success.
  host::LimitFileWrites(100);
  EXPECT_FALSE(SavePresetFile(*tree, TreePresetFormat()));
  EXPECT_FALSE(host::FileErrorDialogs().empty());
}

TEST_F(TreePresetFile, SaveProposesTheObjectNameInTheUserFolderAndACancelWritesNothing) {
  host::BaseObject* tree = InsertTree();
  tree->SetName("../../escape/My Tree");
  // No answer is queued, which counts as a cancel; the request is recorded all the same and can be
  // examined.
  EXPECT_FALSE(SavePresetFile(*tree, TreePresetFormat()));
  ASSERT_EQ(host::FileDialogRequests().size(), 1u);
  const host::FileDialogRequest request = host::FileDialogRequests()[0];
  EXPECT_EQ(request.mode, host::HOST_FILE_DIALOG_SAVE);
  EXPECT_EQ(request.title, "Save Preset");
  // Only the last part of the object's name is proposed. The "../../escape/" before it is dropped,
  // so a name can't lead the dialog out of the user folder.
  EXPECT_EQ(request.proposed.GetString(), PresetsPath("VerdanixTrees/My Tree"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "Presets" / "VerdanixTrees"));
}

TEST_F(TreePresetFile, AUserLoadTakesTheSeedFromTheFileAndACancelKeepsTheSeed) {
  host::BaseObject* source = InsertTree();
  source->Data().SetInt32(verdanix::TREE_SEED, 4321);
  const std::string path = Save(*source, "seeded.preset");

  host::BaseObject* target = InsertTree();
  target->Data().SetInt32(verdanix::TREE_SEED, 99);
  // With no queued answer the dialog is cancelled. A cancel and a missing file both give
  // kNotLoaded, and both must leave seed 99 alone.
  EXPECT_EQ(LoadUserPresetFile(*target, TreePresetFormat()), PresetLoad::kNotLoaded);  // cancelled
  EXPECT_EQ(target->Data().GetInt32(verdanix::TREE_SEED), 99);
  host::ScriptFileDialog(PresetsPath("no such file"));
  EXPECT_EQ(LoadUserPresetFile(*target, TreePresetFormat()), PresetLoad::kNotLoaded);
  EXPECT_EQ(target->Data().GetInt32(verdanix::TREE_SEED), 99);

  host::ScriptFileDialog(path);
  EXPECT_EQ(LoadUserPresetFile(*target, TreePresetFormat()), PresetLoad::kLoaded);
  EXPECT_EQ(target->Data().GetInt32(verdanix::TREE_SEED), 4321);
  // The name is the file's full name, extension included.
  EXPECT_EQ(target->GetName(), "seeded.preset");
  // The save and the two earlier loads have left requests too, so the last one is taken.
  const host::FileDialogRequest request = host::FileDialogRequests().back();
  EXPECT_EQ(request.mode, host::HOST_FILE_DIALOG_LOAD);
  EXPECT_EQ(request.title, "My_Preset_");
  EXPECT_EQ(request.proposed.GetString(), PresetsPath("VerdanixTrees/Select Your Preset"));
}

TEST_F(TreePresetFile, ExtraBytesAreIgnored) {
  host::BaseObject* source = InsertTree();
  source->Data().SetInt32(verdanix::TREE_SEED, 5);
  const std::string path = Save(*source, "long");
  // The file is now 1721 + 8 = 1729 bytes long. The length check is a lower limit, not an exact
  // match.
  WriteText(path, ReadText(path) + "trailing");
  host::BaseObject* target = InsertTree();
  EXPECT_TRUE(LoadPresetFile(*target, TreePresetFormat(), host::Filename(path)));
  EXPECT_EQ(target->Data().GetInt32(verdanix::TREE_SEED), 5);
}

}  // namespace
}  // namespace sylvanset1
