// A commit cut short: a kill at any step of it leaves, once the next run has looked at the folder, every
// final name holding the old run's file or every one the new run's, never a mix and no leftovers; a
// signal during it lets it finish and says what was written; what ended processes left is cleaned up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "ended_process.h"
#include "own_files.h"
#include "program_runner.h"
#include "started_run_posix.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFrames[] = {"g_0001.obj", "g_0002.obj", "g_0003.obj"};

// A scene of three frames of one grid; `segments` tells one run's files from another's.
void WriteGridScene(const fs::path& path, int segments) {
  std::ofstream(path) << R"({"objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"segments": [)"
                      << segments << ", " << segments << R"(]}}}], "output": {"frames": [1, 3]}})";
}

TEST(InterruptedCommit, AKillAtAnyStepLeavesAllOldOrAllNewOnceTheNextRunLooks) {
  ScratchFolder folder;
  WriteGridScene(folder.Path() / "old.json", 1);
  WriteGridScene(folder.Path() / "new.json", 2);
  std::ofstream(folder.Path() / "other.json") << R"({"objects": [{"type": "Null"}]})";
  const fs::path out = folder.Path() / "out";
  ASSERT_EQ(RunHostProgram("old.json --out out/g.obj", folder.Path()).exitCode, 0);
  std::vector<std::string> oldFiles;
  for (const char* frame : kFrames) oldFiles.push_back(ReadWholeFile(out / frame));
  ASSERT_EQ(RunHostProgram("new.json --out new/g.obj", folder.Path()).exitCode, 0);
  std::vector<std::string> newFiles;
  for (const char* frame : kFrames) newFiles.push_back(ReadWholeFile(folder.Path() / "new" / frame));
  ASSERT_NE(oldFiles, newFiles);

  bool finished = false;
  for (int step = 1; !finished && step < 100; ++step) {
    ProgramRun killed;
    {
      const EnvironmentSetting signal(kCommitStepSignal, std::to_string(step));
      killed = RunHostProgram("new.json --out out/g.obj", folder.Path());
    }
    finished = killed.exitCode == 0;
    if (!finished) {
      ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << "step " << step << ": " << killed.err;
      // The next run writing into the folder finishes or drops what the killed one left.
      ASSERT_EQ(RunHostProgram("other.json --out out/other.obj", folder.Path()).exitCode, 0) << "step " << step;
    }
    std::vector<std::string> files;
    for (const char* frame : kFrames) files.push_back(ReadWholeFile(out / frame));
    // Once the journal is written (the first step) the commit is as good as done.
    EXPECT_EQ(files, step > 1 ? newFiles : oldFiles) << "step " << step;
    EXPECT_TRUE(fs::exists(out / "g.mtl")) << "step " << step;
    EXPECT_EQ(OwnFilesBelow(out), std::vector<std::string>{}) << "step " << step;
    // Back to the old run's files for the next step.
    ASSERT_EQ(RunHostProgram("old.json --out out/g.obj", folder.Path()).exitCode, 0);
  }
  EXPECT_TRUE(finished) << "the commit never ran to its end";
}

// The signal waits for the commit, which then ends; the message names the files in place.
TEST(InterruptedCommit, ASignalDuringTheCommitLetsItFinishAndSaysWhatWasWritten) {
  for (const char* step : {"1:15", "4:15", "6:2"}) {
    ScratchFolder folder;
    WriteGridScene(folder.Path() / "scene.json", 2);
    ProgramRun run;
    {
      const EnvironmentSetting signal(kCommitStepSignal, step);
      run = RunHostProgram("scene.json --out out/g.obj", folder.Path());
    }
    const bool terminated = std::string(step).ends_with(":15");
    EXPECT_EQ(run.exitCode, terminated ? 143 : 130) << step;
    EXPECT_NE(run.err.find(terminated ? "terminated after the output was written: 4 files, "
                                      : "interrupted after the output was written: 4 files, "),
              std::string::npos)
        << step << ": " << run.err;
    EXPECT_EQ(run.err.find("no output was written"), std::string::npos) << run.err;
    for (const char* frame : kFrames) EXPECT_TRUE(fs::exists(folder.Path() / "out" / frame)) << step;
    EXPECT_EQ(OwnFilesBelow(folder.Path()), std::vector<std::string>{}) << step;
  }
}

// A run killed before its commit leaves its temporary files and its journal; the next run into the folder
// removes them, and leaves a run that still goes on (it holds the claim of its journal, whatever its
// process id) and every file that no journal of an ended run names, however it is named.
TEST(InterruptedCommit, AnotherRunRemovesWhatEndedRunsLeftAndKeepsTheLiving) {
  ScratchFolder folder;
  const fs::path& f = folder.Path();
  WriteGridScene(f / "grid.json", 2);
  std::ofstream(f / "other.json") << R"({"objects": [{"type": "Null"}]})";
  const fs::path out = f / "out";
  ASSERT_EQ(WaitForExit(StartHostProgram(f, {"grid.json", "--out", "out/ended.obj"}, "1")), 128 + SIGKILL);
  const std::map<std::string, std::string> ended = FolderContents(out);
  ASSERT_EQ(OwnFilesBelow(out).size(), 5u) << "a journal and the temporary files of three frames and the MTL";
  const std::string pid = std::to_string(EndedProcessId());
  for (const std::string& name : std::vector<std::string>{"a.obj.partial-" + pid, "a.obj.previous-" + pid, "a.obj.commit-" + pid,
                                  ".vxhost-0123456789abcdef0123456789abcdef.new"}) {
    std::ofstream(out / name) << name;
  }
  StoppedRun living(f, {"grid.json", "--out", "out/living.obj"});
  ASSERT_TRUE(living.Stopped());
  const std::map<std::string, std::string> before = FolderContents(out);

  const ProgramRun run = RunHostProgram("other.json --out out/other.obj", f);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::map<std::string, std::string> expected = before;
  for (const auto& [name, text] : ended) expected.erase(name);
  expected["other.obj"] = ReadWholeFile(out / "other.obj");
  expected["other.mtl"] = ReadWholeFile(out / "other.mtl");
  EXPECT_EQ(FolderContents(out), expected);

  EXPECT_EQ(living.Continue(), 0);
  for (const char* frame : {"living_0001.obj", "living_0002.obj", "living_0003.obj", "living.mtl"}) {
    EXPECT_TRUE(fs::exists(out / frame)) << frame;
  }
  EXPECT_EQ(OwnFilesBelow(out), std::vector<std::string>{".vxhost-0123456789abcdef0123456789abcdef.new"});
}

}  // namespace
}  // namespace vxhost
