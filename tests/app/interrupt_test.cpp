// Interrupting the host program while it writes: every temporary file and every folder the run made are
// removed, and the exit code tells which signal ended it.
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
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

bool HasTemporaryFile(const fs::path& folder) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().find(".partial-") != std::string::npos) return true;
  }
  return false;
}

// Starts the host program on a long frame range in `folder`, sends `signal` once the first temporary
// file is there, and answers the exit status.
int InterruptedRun(const fs::path& folder, int signal) {
  std::ofstream(folder / "scene.json")
      << R"({"objects": [{"type": "Verdanix", "name": "Tree", "parameters": {"TREE_WIND_ANIMATE": true}}],
            "output": {"frames": [0, 400]}})";
  const pid_t child = ::fork();
  if (child == 0) {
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
  ::kill(child, signal);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Interrupts, LeaveNothingBehindAndExitWithTheSignalsCode) {
  for (auto [signal, code] : {std::pair{SIGINT, kExitInterrupted}, {SIGTERM, kExitTerminated}}) {
    ScratchFolder folder;
    EXPECT_EQ(InterruptedRun(folder.Path(), signal), code) << ReadWholeFile(folder.Path() / "stderr.txt");
    EXPECT_FALSE(fs::exists(folder.Path() / "made")) << "signal " << signal;
    EXPECT_FALSE(HasTemporaryFile(folder.Path())) << "signal " << signal;
    EXPECT_NE(ReadWholeFile(folder.Path() / "stderr.txt").find("no output was written"), std::string::npos);
  }
}

}  // namespace
}  // namespace vxhost
