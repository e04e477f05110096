// Interrupting the host program while it writes (Ctrl-C, a kill, the terminal closing): every temporary
// file and every folder the run made are removed, and the exit code tells which signal ended it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "interrupt_cleanup.h"
#include "own_files.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Starts the host program on a long frame range in `folder` (with SIGHUP ignored from the start, as
// `nohup` does, when asked), sends `signals` in order once the first temporary file is there, and answers
// the exit status.
int InterruptedRun(const fs::path& folder, std::initializer_list<int> signals, bool hangUpIgnored = false) {
  std::ofstream(folder / "scene.json")
      << R"({"objects": [{"type": "Verdanix", "name": "Tree", "parameters": {"TREE_WIND_ANIMATE": true}}],
            "output": {"frames": [0, 400]}})";
  const pid_t child = ::fork();
  if (child == 0) {
    if (hangUpIgnored) std::signal(SIGHUP, SIG_IGN);
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("stderr.txt", "w", stderr);
    ::execl(VX_HOST_PROGRAM, VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "scene.json", "--out", "made/here/t.obj",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!HasTemporaryFile(folder) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int signal : signals) ::kill(child, signal);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Interrupts, LeaveNothingBehindAndExitWithTheSignalsCode) {
  for (auto [signal, code] :
       {std::pair{SIGINT, kExitInterrupted}, {SIGTERM, kExitTerminated}, {SIGHUP, kExitHungUp}}) {
    ScratchFolder folder;
    EXPECT_EQ(InterruptedRun(folder.Path(), {signal}), code) << ReadWholeFile(folder.Path() / "stderr.txt");
    EXPECT_FALSE(fs::exists(folder.Path() / "made")) << "signal " << signal;
    EXPECT_EQ(OwnFilesBelow(folder.Path()), std::vector<std::string>{}) << "signal " << signal;
    EXPECT_NE(ReadWholeFile(folder.Path() / "stderr.txt").find("no output was written"), std::string::npos);
  }
}

// Pending signals arrive lowest first: a hang-up that was handled would end the run before the SIGTERM.
TEST(Interrupts, AHangUpIgnoredFromTheStartStaysIgnored) {
  ScratchFolder folder;
  EXPECT_EQ(InterruptedRun(folder.Path(), {SIGHUP, SIGTERM}, true), kExitTerminated)
      << ReadWholeFile(folder.Path() / "stderr.txt");
  EXPECT_FALSE(fs::exists(folder.Path() / "made"));
}

}  // namespace
}  // namespace vxhost
