// Output files: all or nothing, the earlier run's files kept when the new ones cannot take their place,
// and the system's reason in every message.
#include "output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

TEST(OutputFiles, WhenARenameFailsTheEarlierFilesStayAsTheyWere) {
  ScratchFolder folder;
  const fs::path first = folder.Path() / "first.obj";
  const fs::path second = folder.Path() / "second.obj";
  std::ofstream(first) << "earlier run";
  {
    OutputFiles files;
    ASSERT_FALSE(files.Stage(first.string(), "new first").Failed());
    ASSERT_FALSE(files.Stage(second.string(), "new second").Failed());
    // Something takes the second name while the run writes: the rename into place fails.
    fs::create_directories(second / "inside");
    const AppError error = files.Commit();
    EXPECT_EQ(error.exitCode, kExitOutput);
    EXPECT_NE(error.message.find("cannot write '" + second.string() + "': "), std::string::npos) << error.message;
    EXPECT_EQ(error.message.find("Success"), std::string::npos) << error.message;
  }
  EXPECT_EQ(ReadWholeFile(first), "earlier run");
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Path())) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"first.obj", "second.obj"}));
}

TEST(OutputFiles, ACommitReplacesTheEarlierFiles) {
  ScratchFolder folder;
  const fs::path file = folder.Path() / "scene.obj";
  std::ofstream(file) << "earlier run";
  OutputFiles files;
  ASSERT_FALSE(files.Stage(file.string(), "new").Failed());
  ASSERT_FALSE(files.Commit().Failed());
  EXPECT_EQ(ReadWholeFile(file), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(OutputFiles, FoldersTheRunMadeGoWhenItFails) {
  ScratchFolder folder;
  {
    OutputFiles files;
    ASSERT_FALSE(files.Stage((folder.Path() / "a" / "b" / "scene.obj").string(), "text").Failed());
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "a"));
}

TEST(FileSink, AFullDiskGivesItsReason) {
  FileSink sink;
  ASSERT_FALSE(sink.Open("/dev/full", "out/scene.obj").Failed());
  AppError error = sink.Write(std::string(1 << 20, 'v'));
  if (!error.Failed()) error = sink.Close();
  EXPECT_EQ(error.exitCode, kExitOutput);
  EXPECT_EQ(error.message, "cannot write 'out/scene.obj': No space left on device");
}

// A file written over, empty or longer than the new text, holds the new text alone.
TEST(FileSink, AFileWrittenOverHoldsTheNewTextAlone) {
  ScratchFolder folder;
  const fs::path file = folder.Path() / "scene.obj";
  for (const std::string earlier : {"", "an earlier run's text, longer than the new one\n"}) {
    std::ofstream(file) << earlier;
    FileSink sink;
    ASSERT_FALSE(sink.Open(file.string(), "scene.obj").Failed());
    ASSERT_FALSE(sink.Write("new\n").Failed());
    ASSERT_FALSE(sink.Close().Failed());
    EXPECT_EQ(ReadWholeFile(file), "new\n") << "over '" << earlier << "'";
  }
}

// The MTL beside an OBJ whose name has a space is named as the OBJ's "mtllib" line names it.
TEST(OutputFiles, TheMtlFileIsWhereTheObjSaysItIs) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--out 'x y.obj'", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder.Path() / "x_y.mtl"));
  EXPECT_NE(ReadWholeFile(folder.Path() / "x y.obj").find("\nmtllib x_y.mtl\n"), std::string::npos);
}

}  // namespace
}  // namespace vxhost
