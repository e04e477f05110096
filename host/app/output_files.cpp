#include "output_files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "commit_journal.h"
#include "interrupt_cleanup.h"
#include "system_io.h"

namespace vxhost {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCommitStepSignal = "VXHOST_TEST_SIGNAL_AT_COMMIT_STEP";

// A seam for the tests of interrupted commits: with VXHOST_TEST_SIGNAL_AT_COMMIT_STEP=N or N:SIGNAL in
// the environment the process sends itself SIGNAL (9, SIGKILL, when none is given) just before the N-th
// step of a commit, counted from 1: writing the journal, each rename, each removal of an earlier file and
// the removal of the journal.
class CommitSteps {
 public:
  CommitSteps() {
    const char* setting = std::getenv(kCommitStepSignal);
    if (setting == nullptr) return;
    const char* end = setting + std::strlen(setting);
    const auto [colon, ec] = std::from_chars(setting, end, stopAt_);
    if (ec != std::errc{}) stopAt_ = 0;
    if (colon != end && *colon == ':') std::from_chars(colon + 1, end, signal_);
  }
  void Next() {
    if (++taken_ == stopAt_) std::raise(signal_);
  }

 private:
  int stopAt_ = 0;
  int signal_ = 9;
  int taken_ = 0;
};

std::string FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Why no folder can be made at `path`, whose status is `status` (`error` when it could not be read), or
// nullptr when nothing is there.
const char* InTheWay(const fs::path& path, const fs::file_status& status, const std::error_code& error) {
  if (error == std::errc::too_many_symbolic_link_levels) return "it is a loop of links";
  if (fs::exists(status)) return "a file of that name is in the way";
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) return "it is a link to nothing";
  return nullptr;
}

// "a.obj", or "3 files, a_0001.obj .. a.mtl": what a commit put in place.
std::string DescribeFiles(const std::vector<std::string>& paths) {
  if (paths.size() == 1) return paths.front();
  return std::to_string(paths.size()) + " files, " + paths.front() + " .. " + paths.back();
}

}  // namespace

OutputFiles::~OutputFiles() {
  if (committed_) return;
  for (const std::string& path : temporaryPaths_) RemoveFileNow(path.c_str());
  ForgetTemporaryFiles(temporaryPaths_);
  claims_.clear();  // a file removed while open stays in its folder on some systems until it is closed
  for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it) {
    RemoveFolderNow(it->c_str());
    ForgetCreatedFolder(*it);
  }
}

AppError OutputFiles::CreateFolders(const std::string& folder) {
  // The root (/, or a drive such as C:\) is there: only the folders below it are made.
  fs::path partial = fs::path(folder).root_path();
  for (const fs::path& part : fs::path(folder).relative_path()) {
    partial /= part;
    std::error_code ec;
    const fs::file_status status = fs::status(partial, ec);
    if (fs::is_directory(status)) continue;
    if (const char* why = InTheWay(partial, status, ec)) {
      return Fail(kExitOutput, "cannot create the output folder '" + partial.string() + "': " + why);
    }
    if (!fs::create_directory(partial, ec) || ec) {
      if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
      return Fail(kExitOutput, "cannot create the output folder '" + partial.string() + "': " + ec.message());
    }
    createdFolders_.push_back(partial.string());
    AddCreatedFolder(partial.string());
  }
  return {};
}

AppError OutputFiles::Open(const std::string& path, FileSink& sink) {
  const fs::path target(path);
  if (target.has_parent_path()) {
    if (AppError e = CreateFolders(target.parent_path().string()); e.Failed()) return e;
  }
  std::error_code ec;
  if (fs::is_directory(target, ec)) return Fail(kExitOutput, "cannot write '" + path + "': it is a folder");
  FinishEarlierCommits(FolderOf(path));
  const std::string temporary = TemporaryName(path, ProcessId());
  {
    const InterruptsHeld held;  // the file the claim makes is listed for an interrupt before one comes
    FileClaim claim;
    if (AppError e = claim.Take(temporary, path); e.Failed()) return e;
    claims_.push_back(std::move(claim));
    temporaryPaths_.push_back(temporary);
    AddTemporaryFile(temporary);
    finalPaths_.push_back(path);
  }
  return sink.Open(temporary, path);
}

AppError OutputFiles::Stage(const std::string& path, const std::string& contents) {
  FileSink sink;
  if (AppError e = Open(path, sink); e.Failed()) return e;
  if (AppError e = sink.Write(contents); e.Failed()) return e;
  return sink.Close();
}

void OutputFiles::FinishEarlierCommits(const std::string& folder) {
  if (std::find(cleanedFolders_.begin(), cleanedFolders_.end(), folder) != cleanedFolders_.end()) return;
  cleanedFolders_.push_back(folder);
  for (const std::string& line : CompleteInterruptedCommits(folder)) {
    WriteToStandardError(("vxhost: warning: " + line + "\n").c_str());
  }
}

AppError OutputFiles::Commit() {
  const InterruptsHeld held;
  CommitSteps steps;
  const int self = ProcessId();
  const std::string journal = finalPaths_.empty() ? std::string() : JournalName(finalPaths_.front(), self);
  FileClaim journalClaim;
  // Let go once the journal is removed: a file removed while open stays in its folder on some systems
  // until it is closed.
  auto removeJournal = [&] {
    RemoveFileNow(journal.c_str());
    journalClaim = FileClaim();
  };
  if (!journal.empty()) {
    steps.Next();
    if (AppError e = WriteCommitJournal(journal, finalPaths_, journalClaim); e.Failed()) return e;
  }
  std::vector<bool> hadPrevious(finalPaths_.size(), false);
  // Puts the new files of the first `renamed` back under their temporary names (a kill meanwhile leaves
  // a journal whose next run puts them in place again) and the earlier files back under their names.
  auto takeBack = [&](std::size_t renamed) {
    for (std::size_t i = 0; i < renamed; ++i) {
      std::rename(finalPaths_[i].c_str(), temporaryPaths_[i].c_str());
      if (hadPrevious[i]) std::rename(PreviousName(finalPaths_[i], self).c_str(), finalPaths_[i].c_str());
    }
    removeJournal();
  };
  for (std::size_t i = 0; i < finalPaths_.size(); ++i) {
    const std::string& path = finalPaths_[i];
    const std::string previous = PreviousName(path, self);
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(path, ec))) {
      takeBack(i);
      return Fail(kExitOutput, "cannot write '" + path + "': it is a folder");
    }
    steps.Next();
    if (std::rename(path.c_str(), previous.c_str()) == 0) {
      hadPrevious[i] = true;
    } else if (errno != ENOENT) {
      const std::string reason = std::strerror(errno);
      takeBack(i);
      return Fail(kExitOutput, "cannot replace '" + path + "': " + reason);
    }
    steps.Next();
    if (std::rename(temporaryPaths_[i].c_str(), path.c_str()) != 0) {
      const std::string reason = std::strerror(errno);
      if (hadPrevious[i]) std::rename(previous.c_str(), path.c_str());
      takeBack(i);
      return Fail(kExitOutput, "cannot write '" + path + "': " + reason);
    }
  }
  // Every new file is in place: an interrupt from here on reports them, and no longer removes them.
  NoteOutputWritten(DescribeFiles(finalPaths_));
  ForgetTemporaryFiles(temporaryPaths_);
  for (const std::string& folder : createdFolders_) ForgetCreatedFolder(folder);
  committed_ = true;
  for (std::size_t i = 0; i < finalPaths_.size(); ++i) {
    if (!hadPrevious[i]) continue;
    steps.Next();
    RemoveFileNow(PreviousName(finalPaths_[i], self).c_str());
  }
  if (!journal.empty()) {
    steps.Next();
    removeJournal();
  }
  return {};
}

}  // namespace vxhost
