// Runs of the host program started as child processes on POSIX systems, for the tests of runs side by
// side, and of runs stopped or killed at a step of their commit (VXHOST_TEST_SIGNAL_AT_COMMIT_STEP).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "exec_words_posix.h"

namespace vxhost {

inline constexpr const char* kCommitStepSignal = "VXHOST_TEST_SIGNAL_AT_COMMIT_STEP";

// Starts vxhost on the built plug-in folder with `arguments` in `folder`, its output thrown away and its
// errors written to `errors`; with `commitStep` set as VXHOST_TEST_SIGNAL_AT_COMMIT_STEP when not empty.
inline pid_t StartHostProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                              const std::string& commitStep = "",
                              const std::filesystem::path& errors = "/dev/null") {
  const pid_t child = ::fork();
  if (child != 0) return child;
  if (::chdir(folder.c_str()) != 0) ::_exit(127);
  if (!commitStep.empty()) ::setenv(kCommitStepSignal, commitStep.c_str(), 1);
  std::freopen("/dev/null", "w", stdout);
  std::freopen(errors.c_str(), "w", stderr);
  std::vector<std::string> words = {VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "--quiet"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = ExecList(words);
  ::execv(VX_HOST_PROGRAM, argv.data());
  ::_exit(127);
}

// The exit code of the child `child` once it has ended, 128 + the signal when a signal ended it.
inline int WaitForExit(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// The state letter of the process `id` ('T' when stopped), or 0 when there is none.
inline char ProcessState(pid_t id) {
  std::ifstream stat("/proc/" + std::to_string(id) + "/stat");
  const std::string text((std::istreambuf_iterator<char>(stat)), {});
  const std::size_t close = text.rfind(')');
  return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
}

// Whether `done()` came true within a minute.
inline bool WaitUntil(auto done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// A run stopped (SIGSTOP) just before its commit, every file written under its temporary name and its
// journals claimed; it goes on when let go, and is killed if the test ends first.
class StoppedRun {
 public:
  StoppedRun(const std::filesystem::path& folder, const std::vector<std::string>& arguments)
      : child_(StartHostProgram(folder, arguments, "1:" + std::to_string(SIGSTOP))) {
    WaitUntil([&] {
      const char state = ProcessState(child_);
      return state == 'T' || state == 'Z' || state == 0;
    });
    stopped_ = ProcessState(child_) == 'T';
  }
  ~StoppedRun() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    WaitForExit(child_);
  }
  StoppedRun(const StoppedRun&) = delete;
  StoppedRun& operator=(const StoppedRun&) = delete;

  bool Stopped() const { return stopped_; }
  // Lets the run go on: its exit code.
  int Continue() {
    ::kill(child_, SIGCONT);
    const int code = WaitForExit(child_);
    child_ = 0;
    return code;
  }

 private:
  pid_t child_;
  bool stopped_ = false;
};

}  // namespace vxhost
