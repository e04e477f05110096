#include "interrupt_cleanup.h"

#include <algorithm>
#include <vector>

#include "system_io.h"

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

struct InterruptEnding {
  InterruptKind kind;
  int exitCode;
  const char* message;
};

constexpr InterruptEnding kInterruptEndings[] = {
    {InterruptKind::kInterrupted, kExitInterrupted, "\nvxhost: interrupted; no output was written\n"},
    {InterruptKind::kTerminated, kExitTerminated, "\nvxhost: terminated; no output was written\n"},
    {InterruptKind::kHungUp, kExitHungUp, "\nvxhost: hung up; no output was written\n"},
};

}  // namespace

int CleanUpAfter(InterruptKind kind) {
  RemoveLeftovers();
  for (const InterruptEnding& e : kInterruptEndings) {
    if (e.kind != kind) continue;
    WriteToStandardError(e.message);
    return e.exitCode;
  }
  return kExitInterrupted;
}

void RemoveLeftovers() {
  for (const std::string& file : TemporaryFiles()) RemoveFileNow(file.c_str());
  const std::vector<std::string>& folders = CreatedFolders();
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) RemoveFolderNow(it->c_str());
}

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
