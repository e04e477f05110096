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
#include <optional>
#include <thread>

#include "app_error.h"
#include "ended_process.h"
#include "program_runner.h"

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

// The state letter of the process `id` ('T' when stopped), or 0 when there is none.
char ProcessState(int id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const std::size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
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

bool WaitFor(auto done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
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
  ASSERT_TRUE(WaitFor([&] {
    here = ProcessOfGroup(child, "vxhost");
    return here != 0 && ProcessState(here) == 'T';
  })) << ReadWholeFile(f / "inside.txt");
  ASSERT_TRUE(fs::exists(f / ("g_0001.obj.partial-" + std::to_string(inside))))
      << "the run inside did not take the process id it was given";

  const ProgramRun outside = RunHostProgram("null.json --out n.obj", f);
  EXPECT_EQ(outside.exitCode, kExitOk) << outside.err;
  EXPECT_TRUE(fs::exists(f / ("g_0001.obj.partial-" + std::to_string(inside)))) << "the run outside took it";

  ::kill(-child, SIGCONT);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kExitOk) << ReadWholeFile(f / "inside.txt");
  for (const char* frame : {"g_0001.obj", "g_0002.obj", "g_0003.obj", "g.mtl", "n.obj"}) {
    EXPECT_TRUE(fs::exists(f / frame)) << frame;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(f)) {
    EXPECT_EQ(entry.path().filename().string().find(".partial-"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace vxhost
