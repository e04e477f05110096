#include "commit_journal.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "file_sink.h"
#include "input_file.h"
#include "system_io.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

enum class LeftoverKind { kTemporary, kPrevious, kJournal };

struct LeftoverSuffix {
  LeftoverKind kind;
  std::string_view suffix;  // what follows the final name, before the process id
};

constexpr LeftoverSuffix kLeftoverSuffixes[] = {
    {LeftoverKind::kTemporary, ".partial-"},
    {LeftoverKind::kPrevious, ".previous-"},
    {LeftoverKind::kJournal, ".commit-"},
};

// The largest journal read back: a path per file of a run, and a run writes at most some ten thousand.
constexpr std::int64_t kMaxJournalBytes = std::int64_t{64} << 20;

struct Leftover {
  LeftoverKind kind;
  fs::path path;
  std::string finalPath;  // the name it stands beside
  int processId;
};

std::string Named(const std::string& path, std::string_view suffix, int processId) {
  return path + std::string(suffix) + std::to_string(processId);
}

// What `path` is when its name ends in one of the suffixes and a process id.
std::optional<Leftover> ReadLeftoverName(const fs::path& path) {
  const std::string name = path.filename().string();
  const std::size_t dash = name.rfind('-');
  if (dash == std::string::npos || dash + 1 == name.size()) return std::nullopt;
  int processId = 0;
  const char* end = name.data() + name.size();
  const auto [stop, ec] = std::from_chars(name.data() + dash + 1, end, processId);
  if (ec != std::errc{} || stop != end || processId <= 0) return std::nullopt;
  for (const LeftoverSuffix& s : kLeftoverSuffixes) {
    if (dash < s.suffix.size()) continue;  // the suffix and at least one character before it
    const std::size_t start = dash + 1 - s.suffix.size();
    if (std::string_view(name).substr(start, s.suffix.size()) != s.suffix) continue;
    const std::string full = path.string();
    return Leftover{s.kind, path, full.substr(0, full.size() - (name.size() - start)), processId};
  }
  return std::nullopt;
}

// Whether the earlier file `previous` moved aside for its final name is its run's still: while that
// run lives it holds the claim of the new file, under its temporary name until it takes the final one.
bool PreviousIsClaimed(const Leftover& previous) {
  const std::string temporary = TemporaryName(previous.finalPath, previous.processId);
  return IsClaimed(temporary) || IsClaimed(previous.finalPath) || IsClaimed(temporary);
}

// The files in `folder` named as leftovers, of runs living or ended.
std::vector<Leftover> LeftoversIn(const std::string& folder) {
  std::vector<Leftover> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (std::optional<Leftover> leftover = ReadLeftoverName(it->path())) found.push_back(std::move(*leftover));
  }
  return found;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

std::vector<std::string> JournalEntries(const std::string& text) {
  std::vector<std::string> paths;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\0', start);
    if (end == std::string::npos) break;
    paths.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return paths;
}

// Renames every new file the journal names that is still waiting into place, then removes the earlier
// files; the journal goes last. Empty when done, else why not.
std::string FinishCommit(const Leftover& journal) {
  std::string text;
  if (AppError e = ReadInputFile(journal.path.string(), "the commit journal", kMaxJournalBytes, text); e.Failed()) {
    return e.message;
  }
  const std::vector<std::string> finals = JournalEntries(text);
  for (const std::string& path : finals) {
    const std::string temporary = TemporaryName(path, journal.processId);
    if (!Exists(temporary)) continue;  // already in place
    const std::string previous = PreviousName(path, journal.processId);
    // A rename over an existing file is refused on some systems: the earlier file is moved aside first.
    if (Exists(path) && !Exists(previous) && std::rename(path.c_str(), previous.c_str()) != 0) {
      return "cannot finish the commit of '" + path + "' that process " + std::to_string(journal.processId) + " began";
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
      return "cannot finish the commit of '" + path + "' that process " + std::to_string(journal.processId) + " began";
    }
  }
  for (const std::string& path : finals) RemoveFileNow(PreviousName(path, journal.processId).c_str());
  RemoveFileNow(journal.path.string().c_str());
  return {};
}

}  // namespace

std::string TemporaryName(const std::string& path, int processId) { return Named(path, ".partial-", processId); }

std::string PreviousName(const std::string& path, int processId) { return Named(path, ".previous-", processId); }

std::string JournalName(const std::string& path, int processId) { return Named(path, ".commit-", processId); }

AppError WriteCommitJournal(const std::string& journal, const std::vector<std::string>& finalPaths,
                            FileClaim& r_claim) {
  const std::string temporary = TemporaryName(journal, ProcessId());
  if (AppError e = r_claim.Take(temporary, journal); e.Failed()) return e;
  FileSink sink;
  AppError e = sink.Open(temporary, journal);
  for (const std::string& path : finalPaths) {
    if (e.Failed()) break;
    // Absolute, so that a run started elsewhere finds the files.
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    e = sink.Write(ec ? path : absolute.string());
    if (!e.Failed()) e = sink.Write(std::string_view("\0", 1));
  }
  if (AppError closed = sink.Close(); !e.Failed()) e = closed;
  if (!e.Failed() && std::rename(temporary.c_str(), journal.c_str()) != 0) {
    e = Fail(kExitOutput, "cannot write '" + journal + "'");
  }
  if (e.Failed()) RemoveFileNow(temporary.c_str());
  return e;
}

std::vector<std::string> CompleteInterruptedCommits(const std::string& folder) {
  std::vector<std::string> unfinished;
  std::vector<int> keptProcesses;  // whose commits could not be finished: their files stay for a later run
  for (const Leftover& leftover : LeftoversIn(folder)) {
    FileClaim ended;
    if (leftover.kind != LeftoverKind::kJournal || !ended.TakeAbandoned(leftover.path.string())) continue;
    if (std::string why = FinishCommit(leftover); !why.empty()) {
      unfinished.push_back(std::move(why));
      keptProcesses.push_back(leftover.processId);
    }
  }
  for (const Leftover& leftover : LeftoversIn(folder)) {
    if (std::find(keptProcesses.begin(), keptProcesses.end(), leftover.processId) != keptProcesses.end()) continue;
    FileClaim ended;
    if (leftover.kind == LeftoverKind::kTemporary) {
      if (ended.TakeAbandoned(leftover.path.string())) RemoveFileNow(leftover.path.string().c_str());
    } else if (leftover.kind == LeftoverKind::kPrevious && !PreviousIsClaimed(leftover)) {
      if (Exists(leftover.finalPath)) {
        RemoveFileNow(leftover.path.string().c_str());
      } else {
        std::rename(leftover.path.string().c_str(), leftover.finalPath.c_str());
      }
    }
  }
  return unfinished;
}

}  // namespace vxhost
