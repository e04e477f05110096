#include "interrupt_cleanup.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace vxhost {
namespace {

std::vector<std::string>& TemporaryFiles() {
  static std::vector<std::string> files;
  return files;
}

std::vector<std::string>& CreatedFolders() {
  static std::vector<std::string> folders;
  return folders;
}

void Forget(std::vector<std::string>& list, const std::string& path) {
  const auto it = std::find(list.rbegin(), list.rend(), path);
  if (it != list.rend()) list.erase(std::next(it).base());
}

void WriteError(const char* text) {
  // Nothing to do when stderr is gone.
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
}

// Only async-signal-safe calls: unlink, rmdir, write, _exit.
void OnInterrupt(int signal) {
  for (const std::string& file : TemporaryFiles()) ::unlink(file.c_str());
  const std::vector<std::string>& folders = CreatedFolders();
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) ::rmdir(it->c_str());
  WriteError(signal == SIGINT ? "\nvxhost: interrupted; no output was written\n"
                              : "\nvxhost: terminated; no output was written\n");
  ::_exit(signal == SIGINT ? kExitInterrupted : kExitTerminated);
}

}  // namespace

void InstallInterruptCleanup() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGINT);
  sigaddset(&action.sa_mask, SIGTERM);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

InterruptsHeld::InterruptsHeld() {
  sigset_t interrupts;
  sigemptyset(&interrupts);
  sigaddset(&interrupts, SIGINT);
  sigaddset(&interrupts, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interrupts, &previous_);
}

InterruptsHeld::~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void AddTemporaryFile(const std::string& path) {
  const InterruptsHeld held;
  TemporaryFiles().push_back(path);
}

void ForgetTemporaryFiles(const std::vector<std::string>& paths) {
  const std::unordered_set<std::string> gone(paths.begin(), paths.end());
  const InterruptsHeld held;
  std::erase_if(TemporaryFiles(), [&gone](const std::string& file) { return gone.count(file) != 0; });
}

void AddCreatedFolder(const std::string& path) {
  const InterruptsHeld held;
  CreatedFolders().push_back(path);
}

void ForgetCreatedFolder(const std::string& path) {
  const InterruptsHeld held;
  Forget(CreatedFolders(), path);
}

}  // namespace vxhost
