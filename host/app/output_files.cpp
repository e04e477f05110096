#include "output_files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "commit_finisher.h"
#include "folder_lock.h"
#include "interrupt_cleanup.h"
#include "own_names.h"
#include "owned_files.h"
#include "system_io.h"

namespace vxhost {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCommitStepSignal = "VXHOST_TEST_SIGNAL_AT_COMMIT_STEP";

// A seam for the tests of interrupted commits: with VXHOST_TEST_SIGNAL_AT_COMMIT_STEP=N or N:SIGNAL in
// the environment the process sends itself SIGNAL (9, SIGKILL, when none is given) just before the N-th
// step of a commit, counted from 1: adding the commit marks to the journals, each rename, each removal of
// an earlier file and each removal of a journal.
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

// The file `name` in the folder of `path`.
std::string Beside(const std::string& path, const std::string& name) {
  return (fs::path(path).parent_path() / name).string();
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
  for (auto it = journals_.rbegin(); it != journals_.rend(); ++it) {
    it->journal.Remove();
    ForgetTemporaryFile(it->journal.Path());
  }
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
    const bool made = fs::create_directory(partial, ec);
    if (!made && !ec && fs::is_directory(partial, ec)) continue;  // another run made it meanwhile
    if (!made || ec) {
      if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
      return Fail(kExitOutput, "cannot create the output folder '" + partial.string() + "': " + ec.message());
    }
    createdFolders_.push_back(partial.string());
    AddCreatedFolder(partial.string());
  }
  return {};
}

AppError OutputFiles::JournalFor(const std::string& folder, const std::string& shownAs, CommitJournal*& r_journal) {
  for (FolderJournal& j : journals_) {
    if (j.folder != folder) continue;
    r_journal = &j.journal;
    return {};
  }
  if (runToken_.empty()) runToken_ = RandomToken();
  // A folder directly inside the first one follows its journal, which names it; any other decides for
  // itself.
  const std::string name = fs::path(folder).filename().string();
  const bool follows = !journals_.empty() && FolderOf(folder) == journals_.front().folder && IsPlainName(name);
  if (follows) {
    if (AppError e = journals_.front().journal.AddSubfolder(name); e.Failed()) return e;
  }
  FolderJournal& added =
      journals_.emplace_back(FolderJournal{folder, follows ? JournalRole::kFollows : JournalRole::kDecides, {}});
  if (AppError e = added.journal.Create(folder, added.role, runToken_, shownAs); e.Failed()) {
    journals_.pop_back();
    return e;
  }
  AddTemporaryFile(added.journal.Path());
  r_journal = &added.journal;
  return {};
}

AppError OutputFiles::Open(const std::string& path, FileSink& sink) {
  const fs::path target(path);
  if (target.has_parent_path()) {
    if (AppError e = CreateFolders(target.parent_path().string()); e.Failed()) return e;
  }
  std::error_code ec;
  if (fs::is_directory(target, ec)) return Fail(kExitOutput, "cannot write '" + path + "': it is a folder");
  const std::string folder = FolderOf(path);
  FinishEarlierCommits(folder);
  const InterruptsHeld held;  // each file made is listed for an interrupt before one comes
  CommitJournal* journal = nullptr;
  if (AppError e = JournalFor(folder, path, journal); e.Failed()) return e;
  const JournalFile names{OwnName(kNewFileEnding), OwnName(kEarlierFileEnding), target.filename().string()};
  // Named in the journal before it is made, so that a kill never leaves a temporary file no journal names.
  if (AppError e = journal->AddFile(names); e.Failed()) return e;
  const std::string temporary = Beside(path, names.temporary);
  const int file = CreateNewFile(temporary, NewFileAccess::kLikeOutput);
  if (file < 0) {
    const AppError e = Fail(kExitOutput, "cannot write '" + path + "': " + std::strerror(errno));
    journal->AddNotMade(names.temporary);
    return e;
  }
  temporaryPaths_.push_back(temporary);
  AddTemporaryFile(temporary);
  earlierPaths_.push_back(Beside(path, names.earlier));
  finalPaths_.push_back(path);
  sink.OpenOn(file, path);
  return {};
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
  for (const std::string& line : FinishEndedCommits(folder)) {
    WriteToStandardError(("vxhost: warning: " + line + "\n").c_str());
  }
}

// A mark that cannot be written leaves the mark of the commit alone in the journal; the temporary files
// it names are removed all the same, so a later run finds nothing to finish.
void OutputFiles::AddUndoneMarks() {
  for (FolderJournal& j : journals_) {
    if (j.role == JournalRole::kDecides) j.journal.AddUndoneMark();
  }
}

AppError OutputFiles::Commit() {
  const InterruptsHeld held;
  CommitSteps steps;
  if (!journals_.empty()) {
    steps.Next();
    for (FolderJournal& j : journals_) {
      if (j.role != JournalRole::kDecides) continue;
      if (AppError e = j.journal.AddCommitMark(); e.Failed()) {
        AddUndoneMarks();
        return e;
      }
    }
  }
  std::vector<bool> hadPrevious(finalPaths_.size(), false);
  // Puts the new files of the first `renamed` back under their temporary names (a kill meanwhile leaves
  // journals whose next run puts them in place again) and the earlier files back under their names.
  auto takeBack = [&](std::size_t renamed) {
    for (std::size_t i = 0; i < renamed; ++i) {
      std::rename(finalPaths_[i].c_str(), temporaryPaths_[i].c_str());
      if (hadPrevious[i]) std::rename(earlierPaths_[i].c_str(), finalPaths_[i].c_str());
    }
    AddUndoneMarks();
  };
  // The files are renamed under the lock of the folder that decides (the one of the OBJ and its MTL), so
  // that a run checking the names its files are to take (derived_names.h) sees this run's files all
  // staged or all in place, never an MTL between its temporary name and its own.
  std::optional<FolderLock> renaming;
  if (!journals_.empty()) renaming.emplace(journals_.front().folder);
  for (std::size_t i = 0; i < finalPaths_.size(); ++i) {
    const std::string& path = finalPaths_[i];
    const std::string& previous = earlierPaths_[i];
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
  renaming.reset();
  // Every new file is in place: an interrupt from here on reports them, and no longer removes them.
  NoteOutputWritten(DescribeFiles(finalPaths_));
  ForgetTemporaryFiles(temporaryPaths_);
  for (const std::string& folder : createdFolders_) ForgetCreatedFolder(folder);
  committed_ = true;
  for (std::size_t i = 0; i < finalPaths_.size(); ++i) {
    if (!hadPrevious[i]) continue;
    steps.Next();
    RemoveFileNow(earlierPaths_[i].c_str());
  }
  // Those that follow go before the one they follow.
  for (auto it = journals_.rbegin(); it != journals_.rend(); ++it) {
    steps.Next();
    it->journal.Remove();
    ForgetTemporaryFile(it->journal.Path());
  }
  return {};
}

}  // namespace vxhost
