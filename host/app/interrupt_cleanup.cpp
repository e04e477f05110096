#include "interrupt_cleanup.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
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

struct InterruptSignal {
  int signal;
  int exitCode;
  const char* message;
};

constexpr InterruptSignal kInterruptSignals[] = {
    {SIGINT, kExitInterrupted, "\nvxhost: interrupted; no output was written\n"},
    {SIGTERM, kExitTerminated, "\nvxhost: terminated; no output was written\n"},
    {SIGHUP, kExitHungUp, "\nvxhost: hung up; no output was written\n"},
};

// Only async-signal-safe calls: unlink, rmdir, write, _exit.
void OnInterrupt(int signal) {
  RemoveLeftovers();
  for (const InterruptSignal& s : kInterruptSignals) {
    if (s.signal != signal) continue;
    WriteError(s.message);
    ::_exit(s.exitCode);
  }
  ::_exit(128 + signal);
}

}  // namespace

sigset_t InterruptSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const InterruptSignal& s : kInterruptSignals) sigaddset(&signals, s.signal);
  return signals;
}

void InstallInterruptCleanup() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_mask = InterruptSignals();
  for (const InterruptSignal& s : kInterruptSignals) {
    // A signal ignored from the start stays ignored: `nohup vxhost ...` must outlive its terminal.
    struct sigaction current {};
    if (sigaction(s.signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaction(s.signal, &action, nullptr);
  }
}

void RemoveLeftovers() {
  for (const std::string& file : TemporaryFiles()) ::unlink(file.c_str());
  const std::vector<std::string>& folders = CreatedFolders();
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) ::rmdir(it->c_str());
}

InterruptsHeld::InterruptsHeld() {
  const sigset_t interrupts = InterruptSignals();
  pthread_sigmask(SIG_BLOCK, &interrupts, &previous_);
}

InterruptsHeld::~InterruptsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

void AddTemporaryFile(const std::string& path) {
  const InterruptsHeld held;
  TemporaryFiles().push_back(path);
}

// Allocates nothing: it also runs while the stack unwinds from an allocation failure.
void ForgetTemporaryFiles(const std::vector<std::string>& paths) {
  const InterruptsHeld held;
  std::erase_if(TemporaryFiles(), [&paths](const std::string& file) {
    return std::find(paths.begin(), paths.end(), file) != paths.end();
  });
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
