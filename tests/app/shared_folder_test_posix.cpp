// Runs that share a folder: one in a process-id namespace of its own (as containers and cluster tasks
// run), whose process id means nothing to the other, keeps its temporary files while it runs; both
// finish with their whole output.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "app_error.h"
#include "ended_process.h"
#include "own_files.h"
#include "program_runner.h"
#include "started_run_posix.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// The unshare command line that starts a program as the first process of a new process-id namespace
// where it may choose the next process id, or nothing with why not.
std::optional<std::string> NamespaceCommand(std::string& r_whyNot) {
  for (const char* command : {"unshare -p -f --mount-proc", "unshare -U -r -p -f --mount-proc"}) {
    const std::string probe = std::string(command) + " sh -c 'echo 300 > /proc/sys/kernel/ns_last_pid' 2>/dev/null";
    if (std::system(probe.c_str()) == 0) return std::string(command);
  }
  r_whyNot = "this system lets no process-id namespace be made here (unshare -p, also with -U -r)";
  return std::nullopt;
}

// The id of the process `id` in its own process-id namespace (the last of its "NSpid" line), or 0.
int IdInItsNamespace(int id) {
  std::ifstream status("/proc/" + std::to_string(id) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("NSpid:")) continue;
    const std::size_t last = line.find_last_of(" \t");
    return last == std::string::npos ? 0 : std::atoi(line.c_str() + last + 1);
  }
  return 0;
}

// The id here of the process of the process group `group` named `name`, or 0.
int ProcessOfGroup(pid_t group, const std::string& name) {
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    const std::string id = entry.path().filename().string();
    if (id.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    int processGroup = 0;
    if (std::sscanf(text.c_str() + close + 1, " %c %d %d", &state, &parent, &processGroup) != 3) continue;
    if (processGroup == group && text.substr(open + 1, close - open - 1) == name) return std::stoi(id);
  }
  return 0;
}

TEST(SharedFolder, ARunInAnotherProcessIdNamespaceKeepsItsFilesAndBothFinish) {
  std::string whyNot;
  const std::optional<std::string> unshare = NamespaceCommand(whyNot);
  if (!unshare) GTEST_SKIP() << whyNot;
  ScratchFolder folder;
  const fs::path& f = folder.Path();
  std::ofstream(f / "grid.json") << R"({"objects": [{"type": "Polygon", "name": "Ground",
      "geometry": {"grid": {"segments": [4, 4]}}}], "output": {"frames": [1, 3]}})";
  std::ofstream(f / "null.json") << R"({"objects": [{"type": "Null"}]})";
  // Inside, the run takes a process id that no process here has, and stops itself with every frame
  // written under its temporary name, just before its commit.
  const int inside = EndedProcessId();
  const pid_t child = ::fork();
  if (child == 0) {
    ::setpgid(0, 0);
    if (::chdir(f.c_str()) != 0) ::_exit(127);
    std::freopen("inside.txt", "w", stderr);
    ::setenv("VXHOST_TEST_SIGNAL_AT_COMMIT_STEP", ("1:" + std::to_string(SIGSTOP)).c_str(), 1);
    const std::string command = *unshare + " sh -c 'echo " + std::to_string(inside - 1) +
                                " > /proc/sys/kernel/ns_last_pid && \"$0\" --plugins \"$1\" --quiet grid.json "
                                "--out g.obj; exit $?' '" VX_HOST_PROGRAM "' '" VX_PLUGIN_DIR "'";
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::setpgid(child, child);
  int here = 0;
  ASSERT_TRUE(WaitUntil([&] {
    here = ProcessOfGroup(child, "vxhost");
    return here != 0 && ProcessState(here) == 'T';
  })) << ReadWholeFile(f / "inside.txt");
  ASSERT_EQ(IdInItsNamespace(here), inside) << "the run inside did not take the process id it was given";
  const std::vector<std::string> insideFiles = OwnFilesBelow(f);
  ASSERT_EQ(insideFiles.size(), 5u) << "a journal and the temporary files of three frames and the MTL";

  const ProgramRun outside = RunHostProgram("null.json --out n.obj", f);
  EXPECT_EQ(outside.exitCode, kExitOk) << outside.err;
  EXPECT_EQ(OwnFilesBelow(f), insideFiles) << "the run outside took them";

  ::kill(-child, SIGCONT);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitOk) << ReadWholeFile(f / "inside.txt");
  for (const char* frame : {"g_0001.obj", "g_0002.obj", "g_0003.obj", "g.mtl", "n.obj"}) {
    EXPECT_TRUE(fs::exists(f / frame)) << frame;
  }
  EXPECT_EQ(OwnFilesBelow(f), std::vector<std::string>{});
}

// The number of journals of the program in `folder`: one for each run writing there.
int JournalsIn(const fs::path& folder) {
  int journals = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    journals += IsOwnFileName(name) && name.ends_with(".journal") ? 1 : 0;
  }
  return journals;
}

// A scene of ten frames of a grid large enough that two runs started together write side by side;
// `segments` tells one run's files from another's.
std::string FramesScene(int segments) {
  return R"({"objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"segments": [)" +
         std::to_string(segments) + ", " + std::to_string(segments) + R"(]}}}], "output": {"frames": [1, 10]}})";
}

std::vector<std::string> FrameFiles() {
  std::vector<std::string> names;
  for (int frame = 1; frame <= 10; ++frame) names.push_back("g_" + std::string(frame < 10 ? "000" : "00") + std::to_string(frame) + ".obj");
  names.push_back("g.mtl");
  return names;
}

// Two runs onto one output, each the first process (process id 1) of a namespace of its own, writing at
// the same time: both finish, and each file is whole, one run's or the other's.
TEST(SharedFolder, TwoRunsOfProcessIdOneInTwoNamespacesWriteOneOutput) {
  std::string whyNot;
  const std::optional<std::string> unshare = NamespaceCommand(whyNot);
  if (!unshare) GTEST_SKIP() << whyNot;
  ScratchFolder folder;
  const fs::path& f = folder.Path();
  std::map<std::string, std::string> versions[2];
  for (int run = 0; run < 2; ++run) {
    const std::string scene = "run" + std::to_string(run) + ".json";
    std::ofstream(f / scene) << FramesScene(300 + run);
    ASSERT_EQ(RunHostProgram(scene + " --out alone" + std::to_string(run) + "/g.obj", f).exitCode, kExitOk);
    for (const std::string& name : FrameFiles()) versions[run][name] = ReadWholeFile(f / ("alone" + std::to_string(run)) / name);
  }
  pid_t runs[2];
  for (int run = 0; run < 2; ++run) {
    runs[run] = ::fork();
    if (runs[run] == 0) {
      ::setpgid(0, 0);
      if (::chdir(f.c_str()) != 0) ::_exit(127);
      std::freopen(("err" + std::to_string(run) + ".txt").c_str(), "w", stderr);
      const std::string command = *unshare + " '" VX_HOST_PROGRAM "' --plugins '" VX_PLUGIN_DIR "' --quiet run" +
                                  std::to_string(run) + ".json --out out/g.obj";
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::setpgid(runs[run], runs[run]);
  }
  bool sideBySide = false;
  int firstIds[2] = {0, 0};
  WaitUntil([&] {
    for (int run = 0; run < 2; ++run) {
      if (firstIds[run] == 0) {
        if (const int here = ProcessOfGroup(runs[run], "vxhost")) firstIds[run] = IdInItsNamespace(here);
      }
    }
    sideBySide = sideBySide || JournalsIn(f / "out") == 2;
    return ProcessState(runs[0]) == 'Z' && ProcessState(runs[1]) == 'Z';
  });
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(WaitForExit(runs[run]), kExitOk) << ReadWholeFile(f / ("err" + std::to_string(run) + ".txt"));
  }
  EXPECT_TRUE(sideBySide) << "the two runs did not write at the same time";
  EXPECT_EQ(firstIds[0], 1);
  EXPECT_EQ(firstIds[1], 1);
  for (const std::string& name : FrameFiles()) {
    const std::string text = ReadWholeFile(f / "out" / name);
    EXPECT_TRUE(text == versions[0][name] || text == versions[1][name]) << name << " is no run's whole file";
  }
  EXPECT_EQ(OwnFilesBelow(f), std::vector<std::string>{});
}

// Ten runs at once into one folder, onto one output or each on a scratch plug-in folder: every run
// finishes, every file is whole, and nothing of the runs' own is left.
TEST(SharedFolder, TenRunsAtOnceAllFinishWhole) {
  struct Case {
    const char* what;
    bool oneOutput;
    bool freshState;
  };
  const Case cases[] = {
      {"into one folder", false, false},
      {"onto one output", true, false},
      {"with --fresh-state", false, true},
  };
  constexpr int kRuns = 10;
  for (const Case& c : cases) {
    ScratchFolder folder;
    ScratchFolder temporary;
    const fs::path& f = folder.Path();
    std::ofstream(f / "grid.json") << FramesScene(40);
    ASSERT_EQ(RunHostProgram("grid.json --out alone/g.obj", f).exitCode, kExitOk);
    std::vector<pid_t> runs;
    {
      const EnvironmentSetting tmp("TMPDIR", temporary.Path().string());
      for (int run = 0; run < kRuns; ++run) {
        std::vector<std::string> arguments = {"grid.json", "--out", "out/" + std::string(c.oneOutput ? "0" : std::to_string(run)) + "/g.obj"};
        if (c.freshState) arguments.push_back("--fresh-state");
        runs.push_back(StartHostProgram(f, arguments, "", f / ("err" + std::to_string(run) + ".txt")));
      }
    }
    for (int run = 0; run < kRuns; ++run) {
      EXPECT_EQ(WaitForExit(runs[run]), kExitOk) << c.what << ": " << ReadWholeFile(f / ("err" + std::to_string(run) + ".txt"));
    }
    for (int run = 0; run < (c.oneOutput ? 1 : kRuns); ++run) {
      for (const std::string& name : FrameFiles()) {
        EXPECT_EQ(ReadWholeFile(f / "out" / std::to_string(run) / name), ReadWholeFile(f / "alone" / name))
            << c.what << ": " << run << "/" << name;
      }
    }
    EXPECT_EQ(OwnFilesBelow(f), std::vector<std::string>{}) << c.what;
    EXPECT_TRUE(fs::is_empty(temporary.Path())) << c.what << ": a scratch plug-in folder is left";
  }
}

}  // namespace
}  // namespace vxhost
