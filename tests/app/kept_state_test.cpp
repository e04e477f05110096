// The installed program's per-user folder for the packs' state: where it goes, what in it stands for the
// install and what is the user's, and how it follows the install from one run to the next.
#include "kept_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Both variables' values go in as arguments, so the cases run without touching the process's
// environment; a null pointer stands for an unset variable.
TEST(StateHome, IsXdgStateHomeWhereAbsoluteElseHomesLocalState) {
  // The table below holds c_str() pointers into these two strings, so they must outlive it
  // unchanged.
  const std::string state = (fs::temp_directory_path() / "state").string();
  const std::string home = (fs::temp_directory_path() / "home").string();
  const fs::path homeState = fs::path(home) / ".local" / "state";
  struct Case {
    const char* xdgStateHome;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {state.c_str(), home.c_str(), state},
      {"state", home.c_str(), homeState},  // relative: counts for none
      {"", home.c_str(), homeState},
      {nullptr, home.c_str(), homeState},
      {nullptr, "home", ""},
      {"state", "", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Null is printed as (unset) to tell it from the empty string, which is a case of its own.
    EXPECT_EQ(StateHome(c.xdgStateHome, c.home), c.expected)
        << (c.xdgStateHome ? c.xdgStateHome : "(unset)") << ", " << (c.home ? c.home : "(unset)");
  }
}

// A plug-in folder of one pack module as an install lays it out, and a user's state folder beside it.
class KeptPluginFolderTest : public ::testing::Test {
 protected:
  // Only the install is laid out; state_ is just a path, so making that folder is left to
  // KeptPluginFolder.
  void SetUp() override {
    install_ = folder_.Path() / "install";
    state_ = folder_.Path() / "state";
    Lay(install_);
  }

  static void Lay(const fs::path& install) {
    fs::create_directories(install / "pack" / "res" / "textures");
    fs::create_directories(install / "pack" / "Presets" / "UserPresets");
    std::ofstream(install / "pack" / "pack.so") << "module";
    std::ofstream(install / "pack" / "res" / "textures" / "bark.jpg") << "image";
    std::ofstream(install / "pack" / "Presets" / "01-Oak") << "preset";
  }

  // EXPECT rather than ASSERT, since a function that returns a value cannot hold a fatal
  // assertion; after a failure the caller goes on with an empty path.
  std::string Kept(const fs::path& install) {
    std::string why;
    const std::string kept = KeptPluginFolder(state_, install.string(), why);
    EXPECT_FALSE(kept.empty()) << why;
    return kept;
  }

  ScratchFolder folder_;
  fs::path install_;
  fs::path state_;
};

TEST_F(KeptPluginFolderTest, StandsForTheInstallWithPresetsFoldersOfTheUsersOwn) {
  std::ofstream(install_ / "pack" / "Presets" / "engine.txt") << "5";  // an install's stray state file
  const fs::path kept = Kept(install_);
  EXPECT_EQ(kept, state_ / "vxhost" / "plugins");
  // symlink_status does not follow links, so a link to the install's folder fails these three
  // checks although it leads to a directory.
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(kept / "pack")));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(kept / "pack" / "Presets")));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(kept / "pack" / "Presets" / "UserPresets")))
      << "a user-preset folder inside Presets is the user's, so that what is saved there never reaches the install";
  // Reading follows links, so these checks hold whether the files are linked or copied.
  EXPECT_EQ(ReadWholeFile(kept / "pack" / "pack.so"), "module");
  EXPECT_EQ(ReadWholeFile(kept / "pack" / "res" / "textures" / "bark.jpg"), "image");
  EXPECT_EQ(ReadWholeFile(kept / "pack" / "Presets" / "01-Oak"), "preset");
  EXPECT_FALSE(fs::exists(kept / "pack" / "Presets" / "engine.txt")) << "the state is the user's alone";
}

TEST_F(KeptPluginFolderTest, FollowsTheInstallAndKeepsWhatIsTheUsers) {
  const fs::path kept = Kept(install_);
  const fs::path presets = kept / "pack" / "Presets";
  // The read_symlink check further down needs real links, and one entry is enough to tell which
  // kind this system gets.
  if (!fs::is_symlink(presets / "01-Oak")) GTEST_SKIP() << "this system makes copies, not links";
  std::ofstream(presets / "engine.txt") << "2";
  std::ofstream(presets / "UserPresets" / "My Oak") << "saved";
  // An install elsewhere, whose presets are not all the same.
  const fs::path moved = folder_.Path() / "moved";
  Lay(moved);
  fs::remove(moved / "pack" / "Presets" / "01-Oak");
  std::ofstream(moved / "pack" / "Presets" / "02-Ash") << "new preset";

  EXPECT_EQ(Kept(moved), kept);
  // Both installs still exist and their modules hold the same bytes, so only the link's target
  // shows which install is in use.
  EXPECT_EQ(fs::read_symlink(kept / "pack" / "pack.so"), fs::absolute(moved / "pack" / "pack.so"));
  EXPECT_EQ(ReadWholeFile(presets / "02-Ash"), "new preset");
  // Without symlink_status, a link left pointing at the preset missing from the moved install
  // would count as absent and pass.
  EXPECT_FALSE(fs::exists(fs::symlink_status(presets / "01-Oak"))) << "a preset the install no longer has goes";
  EXPECT_EQ(ReadWholeFile(presets / "engine.txt"), "2");
  EXPECT_EQ(ReadWholeFile(presets / "UserPresets" / "My Oak"), "saved");
}

TEST_F(KeptPluginFolderTest, SaysWhyItCannotBeMade) {
  std::string why;
  // An empty path is what StateHome answers when neither variable is usable.
  EXPECT_TRUE(KeptPluginFolder("", install_.string(), why).empty());
  EXPECT_EQ(why, "neither XDG_STATE_HOME nor HOME is an absolute path");
  std::ofstream(folder_.Path() / "file") << "not a folder";
  // A regular file stands where a parent folder is needed, so creation fails even for root, which
  // a permission bit would not ensure.
  EXPECT_TRUE(KeptPluginFolder(folder_.Path() / "file" / "state", install_.string(), why).empty());
  // rfind with position 0 matches only at the start of the text; the system's own reason after the
  // colon varies and is not compared.
  EXPECT_EQ(why.rfind("cannot make the folder '" + (folder_.Path() / "file" / "state" / "vxhost").string() + "': ", 0),
            0u)
      << why;
}

}  // namespace
}  // namespace vxhost
