// Paths, the file object's typed IO and its failures, and the scripted file dialog.
#include "host/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_system.h"

namespace host {
namespace {

// Each test gets its own path, and the scripted faults and dialog answers, which live outside the
// fixture, are reset before and after it so that none reaches the next test.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetFileFaults();
    ResetFileDialog();
    // The process id and the test's name keep two runs at the same time, or two tests of one run,
    // from sharing a file.
    path_ = Filename(
        (std::filesystem::temp_directory_path() / ("vx-files-" + std::to_string(vxtest::ProcessId()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string());
  }
  void TearDown() override {
    // Removing a path that does not exist only returns false, so tests that leave no file need
    // nothing special here.
    std::filesystem::remove(path_.GetString());
    ResetFileFaults();
    ResetFileDialog();
  }
  std::string Content() const {
    // Binary mode keeps line ends untranslated, so the bytes compare exactly. A file that is not
    // there reads as an empty string.
    std::ifstream in(path_.GetString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A failed open is recorded as a test failure but does not end the test; the caller gets the
  // file object either way.
  std::unique_ptr<BaseFile> OpenFile(std::int32_t mode, std::int32_t order = HOST_BYTE_ORDER_INTEL) {
    std::unique_ptr<BaseFile> file = BaseFile::Alloc();
    EXPECT_TRUE(file->Open(path_, mode, HOST_FILE_ERROR_DIALOG, order, FourCharCode("C4DC"), FourCharCode("C4D1")));
    return file;
  }
  Filename path_;
};

// Windows joins with a backslash and splits at either slash; elsewhere the forward slash does both, and a
// backslash is an ordinary character of a name.
#ifdef _WIN32
constexpr bool kWindowsPaths = true;
#else
constexpr bool kWindowsPaths = false;
#endif
const std::string kJoin = kWindowsPaths ? "\\" : "/";

TEST(Filename, JoinsAndSplitsComponents) {
  const Filename folder("/plugins/pack");
  EXPECT_EQ((folder + "Presets" + "engine.txt").GetString(), "/plugins/pack" + kJoin + "Presets" + kJoin + "engine.txt");
  // A folder that already ends in a slash gets no second separator, so the forward slash stays
  // even where kJoin is a backslash.
  EXPECT_EQ((Filename("/plugins/") + "pack").GetString(), "/plugins/pack");
  const Filename file = folder + "01-AbiesGrandis";
  EXPECT_EQ(file.GetFile(), "01-AbiesGrandis");
  EXPECT_EQ(file.GetDirectory(), folder);
  Filename moved = file;
  moved.SetDirectory(Filename("/elsewhere"));
  EXPECT_EQ(moved.GetString(), "/elsewhere" + kJoin + "01-AbiesGrandis");
  moved.SetFile("name.ext");
  EXPECT_EQ(moved.GetString(), "/elsewhere" + kJoin + "name.ext");
  EXPECT_EQ(Filename("name.ext").GetFile(), "name.ext");
  // The root keeps its slash, since cutting it off would leave an empty path.
  EXPECT_EQ(Filename("/name.ext").GetDirectory().GetString(), "/");
}

TEST(Filename, SplitsAtTheSeparatorsTheSystemReads) {
  struct Case {
    const char* path;
    const char* windowsFolder;
    const char* windowsFile;
    const char* otherFolder;
    const char* otherFile;
  };
  // Where only the forward slash splits, the first and third paths hold no separator at all: the
  // folder is empty and the whole text is the name. In the second path the last forward slash is
  // the split on both systems, and the backslashes before it stay in the folder. "C:\" keeps its
  // backslash as a root.
  const Case cases[] = {
      {"C:\\plugins\\pack\\engine.txt", "C:\\plugins\\pack", "engine.txt", "", "C:\\plugins\\pack\\engine.txt"},
      {"C:\\plugins/pack\\res/icon.tif", "C:\\plugins/pack\\res", "icon.tif", "C:\\plugins/pack\\res", "icon.tif"},
      {"C:\\engine.txt", "C:\\", "engine.txt", "", "C:\\engine.txt"},
      {"/plugins/pack/engine.txt", "/plugins/pack", "engine.txt", "/plugins/pack", "engine.txt"},
  };
  for (const Case& c : cases) {
    const Filename path(c.path);
    EXPECT_EQ(path.GetDirectory().GetString(), kWindowsPaths ? c.windowsFolder : c.otherFolder) << c.path;
    EXPECT_EQ(path.GetFile(), kWindowsPaths ? c.windowsFile : c.otherFile) << c.path;
  }
}

TEST_F(Files, WritesTypedValuesInTheChosenByteOrder) {
  {
    // The inner scope ends the file's life before Content reads it. What was written appears under
    // the path only when the file is closed or, as here, destroyed after writes that all
    // succeeded.
    std::unique_ptr<BaseFile> file = OpenFile(HOST_FILE_WRITE);
    EXPECT_TRUE(file->WriteBool(true));
    EXPECT_TRUE(file->WriteBool(false));
    EXPECT_TRUE(file->WriteInt32(0x01020304));
    EXPECT_TRUE(file->WriteFloat32(0.1f));
    EXPECT_EQ(file->GetPosition(), 2 * HOST_FILE_BOOL_BYTES + 8);
  }
  // The low byte comes first: 0x01020304 becomes 04 03 02 01, and 0.1f, whose bits are 0x3DCCCCCD,
  // becomes CD CC CC 3D. The length is given because the second byte is zero and would otherwise
  // end the string.
  EXPECT_EQ(Content(), std::string("\x01\x00\x04\x03\x02\x01\xCD\xCC\xCC\x3D", 10));
  {
    std::unique_ptr<BaseFile> file = OpenFile(HOST_FILE_WRITE, HOST_BYTE_ORDER_MOTOROLA);
    EXPECT_TRUE(file->WriteInt32(0x01020304));
  }
  EXPECT_EQ(Content(), std::string("\x01\x02\x03\x04", 4));
}

TEST_F(Files, ReadsBackAndStopsAtTheEnd) {
  // One byte for the bool, FE FF FF FF for -2, four bytes for 0.1f, and one byte left over for the
  // read that must fail.
  std::ofstream(path_.GetString(), std::ios::binary) << std::string("\x07\xFE\xFF\xFF\xFF\xCD\xCC\xCC\x3D\x01", 10);
  std::unique_ptr<BaseFile> file = OpenFile(HOST_FILE_READ);
  EXPECT_EQ(file->GetLength(), 10);
  bool b = false;
  std::int32_t i = 0;
  float f = 0.0f;
  EXPECT_TRUE(file->ReadBool(b));
  EXPECT_TRUE(b);  // any non-zero byte
  EXPECT_TRUE(file->ReadInt32(i));
  EXPECT_EQ(i, -2);
  EXPECT_TRUE(file->ReadFloat32(f));
  EXPECT_EQ(double(f), 0.10000000149011612);
  i = 5;
  // Nine of the ten bytes are used and an integer needs four. The failed read leaves both the
  // variable and the position as they were.
  EXPECT_FALSE(file->ReadInt32(i));
  EXPECT_EQ(i, 5);
  EXPECT_EQ(file->GetPosition(), 9);
  EXPECT_FALSE(file->WriteInt32(1));  // opened for reading
}

TEST_F(Files, FailuresAreResults) {
  // The count is used up by the next call, so the allocation after it succeeds again.
  FailNextFileAllocations(1);
  EXPECT_EQ(BaseFile::Alloc(), nullptr);
  std::unique_ptr<BaseFile> file = BaseFile::Alloc();
  ASSERT_NE(file, nullptr);

  FailNextFileOpens(1);
  EXPECT_FALSE(file->Open(path_, HOST_FILE_WRITE, HOST_FILE_ERROR_DIALOG_NOT_OPEN, HOST_BYTE_ORDER_INTEL, 0, 0));
  EXPECT_TRUE(FileErrorDialogs().empty());  // a failed open is not reported in this mode
  EXPECT_FALSE(file->WriteBool(true));      // harmless after a failed open
  EXPECT_FALSE(file->Close());
  // The same file object may be opened again after a failure. This mode does report a failed open,
  // which makes the first dialog.
  EXPECT_FALSE(file->Open(Filename("/no/such/folder/file"), HOST_FILE_READ, HOST_FILE_ERROR_DIALOG, 2, 0, 0));
  EXPECT_EQ(FileErrorDialogs().size(), 1u);

  // Four of the five bytes go to the first integer. The second needs four with one left and writes
  // nothing, so the bool still fits in the last byte.
  LimitFileWrites(5);
  file = OpenFile(HOST_FILE_WRITE);
  EXPECT_TRUE(file->WriteInt32(1));
  EXPECT_FALSE(file->WriteInt32(2));  // the disk is full
  EXPECT_TRUE(file->WriteBool(true));
  EXPECT_EQ(FileErrorDialogs().size(), 2u);
}

// Every file beside `path` whose name starts with its name, but the file itself.
std::vector<std::string> FilesBeside(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string name = fs::path(path).filename().string();
  std::vector<std::string> beside;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path())) {
    const std::string other = entry.path().filename().string();
    // A working copy is noticed only if its name begins with the target's name.
    if (other != name && other.starts_with(name)) beside.push_back(other);
  }
  return beside;
}

TEST_F(Files, AWrittenFileReplacesTheOldOneOnlyWhenWhole) {
  std::ofstream(path_.GetString(), std::ios::binary) << "old";
  std::unique_ptr<BaseFile> file = OpenFile(HOST_FILE_WRITE);
  EXPECT_TRUE(file->WriteInt32(1));
  EXPECT_EQ(Content(), "old");  // until it is closed
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(Content(), std::string("\x01\0\0\0", 4));

  LimitFileWrites(5);  // the disk fills while the next file is written
  file = OpenFile(HOST_FILE_WRITE);
  EXPECT_TRUE(file->WriteInt32(2));
  EXPECT_FALSE(file->WriteInt32(3));
  EXPECT_TRUE(file->WriteBool(true));
  // One failed write spoils the whole file: the bool after it succeeded, yet the close fails and
  // the earlier content stays in place.
  EXPECT_FALSE(file->Close());
  EXPECT_EQ(Content(), std::string("\x01\0\0\0", 4));
  ASSERT_FALSE(FailedFiles().empty());
  // The record names the path the caller asked for, not that of any working copy.
  EXPECT_EQ(FailedFiles().back().path, path_.GetString());
  EXPECT_EQ(FailedFiles().back().reason, "the disk is full");
  EXPECT_EQ(FilesBeside(path_.GetString()), std::vector<std::string>{});

  std::filesystem::remove(path_.GetString());
  // The limit of five bytes is still set and counts afresh for each file, so again the first
  // integer fits and the second does not.
  file = OpenFile(HOST_FILE_WRITE);
  EXPECT_TRUE(file->WriteInt32(2));
  EXPECT_FALSE(file->WriteInt32(3));
  file.reset();  // dropped without a close
  EXPECT_FALSE(std::filesystem::exists(path_.GetString()));  // no empty file where none was
  EXPECT_EQ(FilesBeside(path_.GetString()), std::vector<std::string>{});
}

TEST_F(Files, AFileWrittenThroughALinkReplacesTheFileTheLinkLeadsTo) {
  const std::string link = path_.GetString() + "-link";
  std::ofstream(path_.GetString(), std::ios::binary) << "old";
  std::error_code noLinks;
  // Passing an error code keeps this from throwing where links are not allowed, so the test can be
  // skipped instead of failing.
  std::filesystem::create_symlink(path_.GetString(), link, noLinks);
  if (noLinks) GTEST_SKIP() << "this system makes no symbolic links: " << noLinks.message();
  std::unique_ptr<BaseFile> file = BaseFile::Alloc();
  ASSERT_TRUE(file->Open(Filename(link), HOST_FILE_WRITE, HOST_FILE_ERROR_DIALOG, HOST_BYTE_ORDER_INTEL, 0, 0));
  EXPECT_TRUE(file->WriteBool(true));
  EXPECT_TRUE(file->Close());
  // Replacing the link's own name would leave a plain file here and "old" in the file it led to.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Content(), "\x01");
  // The fixture removes only path_, so the link has to be removed here.
  std::filesystem::remove(link);
}

TEST_F(Files, TheFileDialogAnswersItsScript) {
  Filename chosen("/proposed/name");
  EXPECT_FALSE(FileSelect(chosen, HOST_FILE_DIALOG_SAVE, "Save"));  // no script: cancelled
  // Answers are used up in the order they were scripted, and an empty one stands for a cancelled
  // dialog.
  ScriptFileDialog("/chosen/file");
  ScriptFileDialog(std::nullopt);
  EXPECT_TRUE(FileSelect(chosen, HOST_FILE_DIALOG_LOAD, "Load"));
  EXPECT_EQ(chosen.GetString(), "/chosen/file");
  EXPECT_FALSE(FileSelect(chosen, HOST_FILE_DIALOG_LOAD, "Load"));
  ASSERT_EQ(FileDialogRequests().size(), 3u);
  // A request keeps the name as it was when the dialog was called, although `chosen` has changed
  // since. Cancelled calls are recorded too.
  EXPECT_EQ(FileDialogRequests()[0].proposed.GetString(), "/proposed/name");
  EXPECT_EQ(FileDialogRequests()[0].title, "Save");
}

}  // namespace
}  // namespace host
