// A commit cut short: a kill at any step of it leaves, once the next run has looked at the folder, every
// final name holding the old run's file or every one the new run's, never a mix and no leftovers; a
// signal during it lets it finish and says what was written; what ended processes left is cleaned up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "ended_process.h"
#include "file_claim.h"
#include "output_files.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStepSignal = "VXHOST_TEST_SIGNAL_AT_COMMIT_STEP";
constexpr const char* kFrames[] = {"g_0001.obj", "g_0002.obj", "g_0003.obj"};

// A scene of three frames of one grid; `segments` tells one run's files from another's.
void WriteGridScene(const fs::path& path, int segments) {
  std::ofstream(path) << R"({"objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"segments": [)"
                      << segments << ", " << segments << R"(]}}}], "output": {"frames": [1, 3]}})";
}

std::vector<std::string> Leftovers(const fs::path& folder) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    for (const char* mark : {".partial-", ".previous-", ".commit-"}) {
      if (name.find(mark) != std::string::npos) found.push_back(name);
    }
  }
  return found;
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
      const EnvironmentSetting signal(kStepSignal, std::to_string(step));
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
    EXPECT_EQ(Leftovers(out), std::vector<std::string>{}) << "step " << step;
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
      const EnvironmentSetting signal(kStepSignal, step);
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
    EXPECT_EQ(Leftovers(folder.Path()), std::vector<std::string>{}) << step;
  }
}

// Without a journal: a temporary file goes, an earlier file moved aside goes back to its free name or
// goes when its name holds a newer one; a run still going (it holds the claims of its files, whatever its
// process id) keeps its files.
TEST(InterruptedCommit, AnotherRunRemovesWhatEndedRunsLeftAndKeepsTheLiving) {
  ScratchFolder folder;
  const std::string ended = std::to_string(EndedProcessId());
  const std::string living = std::to_string(::getppid());
  struct Case {
    std::string file;
    bool claimed;
    bool kept;
  };
  const Case cases[] = {
      {"a.obj.partial-" + ended, false, false},
      {"b.obj.previous-" + ended, false, false},  // back to b.obj
      {"c.obj.previous-" + ended, false, false},  // c.obj is there
      {"c.obj", false, true},
      {"d.obj.partial-" + ended, true, true},
      {"e.obj.partial-x" + ended, false, true},   // no process id
      {"f.obj.partial-" + living, false, false},  // a process of that id runs here, but not this run
      {"g.obj.partial-" + ended, true, true},     // the new file of a run whose commit moved g.obj aside
      {"g.obj.previous-" + ended, false, true},
      {"h.obj", true, true},  // a run's new file just renamed into place
      {"h.obj.previous-" + ended, false, true},
  };
  std::vector<FileClaim> claims;
  for (const Case& c : cases) {
    const std::string path = (folder.Path() / c.file).string();
    std::ofstream(path) << c.file;
    if (c.claimed) {
      ASSERT_FALSE(claims.emplace_back().Take(path, path).Failed()) << c.file;
    }
  }
  OutputFiles files;
  ASSERT_FALSE(files.Stage((folder.Path() / "new.obj").string(), "new").Failed());
  ASSERT_FALSE(files.Commit().Failed());
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder.Path() / c.file), c.kept) << c.file;
  EXPECT_EQ(ReadWholeFile(folder.Path() / "b.obj"), "b.obj.previous-" + ended);
  EXPECT_EQ(ReadWholeFile(folder.Path() / "c.obj"), "c.obj");
  EXPECT_EQ(ReadWholeFile(folder.Path() / ("d.obj.partial-" + ended)), "d.obj.partial-" + ended);
}

}  // namespace
}  // namespace vxhost
