#include "interrupt_cleanup.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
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

std::vector<std::string>& ScratchFolders() {
  static std::vector<std::string> folders;
  return folders;
}

void Forget(std::vector<std::string>& list, const std::string& path) {
  const auto it = std::find(list.rbegin(), list.rend(), path);
  if (it != list.rend()) list.erase(std::next(it).base());
}

// One of the lists above; each changes only while interrupts are held, so the handler never walks a list
// half changed.
using CleanupList = std::vector<std::string>& (*)();

void AddHeld(CleanupList list, const std::string& path) {
  const InterruptsHeld held;
  list().push_back(path);
}

void ForgetHeld(CleanupList list, const std::string& path) {
  const InterruptsHeld held;
  Forget(list(), path);
}

// What a commit put in place, for the handler to report; empty until then.
std::string& Written() {
  static std::string written;
  return written;
}

struct InterruptEnding {
  InterruptKind kind;
  int exitCode;
  const char* what;
};

constexpr InterruptEnding kInterruptEndings[] = {
    {InterruptKind::kInterrupted, kExitInterrupted, "\nvxhost: interrupted"},
    {InterruptKind::kTerminated, kExitTerminated, "\nvxhost: terminated"},
    {InterruptKind::kHungUp, kExitHungUp, "\nvxhost: hung up"},
    {InterruptKind::kCpuTimeLimit, kExitCpuTimeLimit, "\nvxhost: CPU time limit reached"},
    {InterruptKind::kBrokenPipe, kExitBrokenPipe, "\nvxhost: broken pipe (the reader of its output has gone)"},
};

// Ends the line that says why the run ended with what its commit put in place, if anything.
void WriteWhatWasWritten() {
  if (Written().empty()) {
    WriteToStandardError("; no output was written\n");
  } else {
    WriteToStandardError(" after the output was written: ");
    WriteToStandardError(Written().c_str());
    WriteToStandardError("\n");
  }
}

}  // namespace

int CleanUpAfter(InterruptKind kind) {
  RemoveLeftovers();
  for (const InterruptEnding& e : kInterruptEndings) {
    if (e.kind != kind) continue;
    WriteToStandardError(e.what);
    WriteWhatWasWritten();
    return e.exitCode;
  }
  return kExitInterrupted;
}

void ReportAbandonedRun(const char* what, const char* doing, const char* name) {
  RemoveLeftovers();
  WriteToStandardError("vxhost: ");
  WriteToStandardError(what);
  WriteToStandardError(" while ");
  WriteToStandardError(doing);
  WriteToStandardError(name);
  if (*name != '\0') WriteToStandardError("'");
  WriteWhatWasWritten();
}

void RemoveLeftovers() {
  const std::vector<std::string>& files = TemporaryFiles();
  for (auto it = files.rbegin(); it != files.rend(); ++it) RemoveFileNow(it->c_str());
  const std::vector<std::string>& folders = CreatedFolders();
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) RemoveFolderNow(it->c_str());
  for (const std::string& folder : ScratchFolders()) RemoveFolderTreeNow(folder.c_str());
}

namespace {

std::terminate_handler gTerminateBefore = nullptr;

void RemoveLeftoversAndTerminate() {
  RemoveLeftovers();
  if (gTerminateBefore != nullptr) gTerminateBefore();
  std::abort();
}

}  // namespace

void InstallTerminateCleanup() { gTerminateBefore = std::set_terminate(RemoveLeftoversAndTerminate); }

bool OutputWasWritten() { return !Written().empty(); }

const std::string& OutputWritten() { return Written(); }

void NoteOutputWritten(const std::string& files) {
  const InterruptsHeld held;
  Written() = files;
}

void AddTemporaryFile(const std::string& path) { AddHeld(TemporaryFiles, path); }

// Allocates nothing: it also runs while the stack unwinds from an allocation failure. One pass over the
// list finds `paths` as a run lists them, in the order they were added; any found out of that order is
// looked for on its own.
void ForgetTemporaryFiles(const std::vector<std::string>& paths) {
  const InterruptsHeld held;
  std::vector<std::string>& files = TemporaryFiles();
  std::size_t found = 0;
  std::erase_if(files, [&](const std::string& file) {
    if (found == paths.size() || file != paths[found]) return false;
    ++found;
    return true;
  });
  for (; found < paths.size(); ++found) Forget(files, paths[found]);
}

void ForgetTemporaryFile(const std::string& path) { ForgetHeld(TemporaryFiles, path); }

void AddCreatedFolder(const std::string& path) { AddHeld(CreatedFolders, path); }

void ForgetCreatedFolder(const std::string& path) { ForgetHeld(CreatedFolders, path); }

void AddScratchFolder(const std::string& path) { AddHeld(ScratchFolders, path); }

void ForgetScratchFolder(const std::string& path) { ForgetHeld(ScratchFolders, path); }

}  // namespace vxhost
