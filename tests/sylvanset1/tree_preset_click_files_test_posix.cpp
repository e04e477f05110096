// A click on a preset whose file cannot be read, whatever stands in the file's place: refused before any
// tree is made or the selected one changed, the status bar and console naming the file and why, and never
// waiting on a pipe.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/console.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "support/test_system.h"
#include "sylvanset1/tree_pack_fixture.h"
#include "tree/tree_params.h"

namespace sylvanset1 {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFile = "01-AbiesGrandis";

// What stands where the preset file should be.
enum class InPlace { kNothing, kLinkToNothing, kLoopOfLinks, kPipe, kFolder, kDevice };

struct Case {
  InPlace inPlace;
  const char* reason;
};

constexpr Case kCases[] = {
    {InPlace::kNothing, "there is no such file"},
    {InPlace::kLinkToNothing, "it is a link to nothing"},
    {InPlace::kLoopOfLinks, "it is a loop of links"},
    {InPlace::kPipe, "it is a pipe, not a file"},
    {InPlace::kFolder, "it is a folder"},
    {InPlace::kDevice, "it is a device, not a file"},
};

class TreePresetClickFiles : public TreePackFixture {
 protected:
  void SetUp() override {
    TreePackFixture::SetUp();
    OpenDialog();
  }

  // Leaves the tree pack's first preset path holding the given kind of item, or nothing at all,
  // and clears away whatever a former case put there, so one test can run through all the cases in
  // a single folder.
  void Put(InPlace inPlace) {
    const fs::path path = PresetsPath(kFile);
    // The creating calls below fail on a name already in use. Removing a link takes away the link
    // itself and not its target, and a path that holds nothing is no error.
    fs::remove_all(path);
    switch (inPlace) {
      case InPlace::kNothing: break;
      case InPlace::kLinkToNothing: fs::create_symlink(PresetsPath("gone"), path); break;
      case InPlace::kLoopOfLinks:
        // The two names end up pointing at each other, path to "other" and "other" back to path,
        // so following either never reaches a file.
        fs::create_symlink(PresetsPath("other"), path);
        fs::remove(PresetsPath("other"));
        fs::create_symlink(path, PresetsPath("other"));
        break;
      // Nothing writes to this pipe, so a plain open for reading would block and hang the test
      // instead of failing it.
      case InPlace::kPipe: ASSERT_TRUE(vxtest::MakeNamedPipe(path)); break;
      case InPlace::kFolder: fs::create_directory(path); break;
      // Reading /dev/zero never reaches an end, so the refusal has to come before the content is
      // read.
      case InPlace::kDevice: fs::create_symlink("/dev/zero", path); break;
    }
  }

  std::string Refusal(const char* reason) const {
    return "The preset file \"" + PresetsPath(kFile) + "\" cannot be opened: " + reason + ". Nothing was loaded.";
  }
};

TEST_F(TreePresetClickFiles, CreateModeMakesNoTree) {
  for (const Case& c : kCases) {
    Put(c.inPlace);
    // Without this the text left by the former case would still stand in the status bar.
    host::ClearStatus();
    EXPECT_FALSE(Press(PACK_PRESET_BUTTONS)) << c.reason;
    EXPECT_EQ(host::GetStatus().text, Refusal(c.reason));
    EXPECT_TRUE(document->Objects().empty()) << c.reason;
    EXPECT_TRUE(document->Undo().Steps().empty()) << c.reason;
  }
}

TEST_F(TreePresetClickFiles, ModifyModeLeavesTheSelectedTreeAsItWas) {
  host::BaseObject* tree = InsertTree();
  tree->SetName("Mine");
  tree->Data().SetInt32(verdanix::TREE_SEED, 4242);
  document->SetActiveObject(tree);
  Set(PACK_CREATION_MODE, PACK_MODIFY_SELECTED);
  for (const Case& c : kCases) {
    Put(c.inPlace);
    host::ClearConsole();
    EXPECT_FALSE(Press(PACK_PRESET_BUTTONS)) << c.reason;
    // Compares the whole list, so a second line or a repeated refusal fails as well.
    EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{Refusal(c.reason)});
    EXPECT_EQ(tree->GetName(), "Mine") << c.reason;
    EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_SEED), 4242) << c.reason;
    // A click that loaded this preset would have written 100 here.
    EXPECT_EQ(tree->Data().GetInt32(verdanix::TREE_PACK_PRESET_INDEX), 0) << c.reason;
    EXPECT_TRUE(document->Undo().Steps().empty()) << c.reason;
  }
}

}  // namespace
}  // namespace sylvanset1
