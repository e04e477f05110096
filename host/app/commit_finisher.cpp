#include "commit_finisher.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "commit_journal.h"
#include "file_claim.h"
#include "own_names.h"
#include "owned_files.h"
#include "system_io.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// The largest journal read: three names per file of a run, and a run writes some ten thousand at most.
constexpr std::size_t kMaxJournalBytes = std::size_t{64} << 20;

// A journal of an ended run, claimed, and the folder it lies in.
struct EndedJournal {
  std::string folder;
  bool sharedFolder = false;
  std::string path;
  FileClaim claim;
  JournalContents contents;
};

std::string In(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

// The names of the entries of `folder` named as journals are.
std::vector<std::string> JournalNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (IsOwnName(name, kJournalEnding)) names.push_back(std::move(name));
  }
  return names;
}

// The journal `name` in `folder` when it is one, of the running user's, that no one holds.
std::optional<EndedJournal> TakeEndedJournal(const std::string& folder, const std::string& name) {
  EndedJournal journal;
  journal.folder = folder;
  journal.sharedFolder = FolderIsShared(folder);
  journal.path = In(folder, name);
  if (!journal.claim.TakeAbandoned(journal.path)) return std::nullopt;
  const std::optional<std::string> text = journal.claim.Contents(kMaxJournalBytes);
  if (!text) return std::nullopt;
  std::optional<JournalContents> contents = ReadJournal(*text);
  if (!contents) return std::nullopt;
  journal.contents = std::move(*contents);
  return journal;
}

// Whether a run may act on the entry `facts` tells of in its folder: in a shared folder only on the
// running user's.
bool MayTouch(const EntryFacts& facts, const EndedJournal& journal) {
  return !journal.sharedFolder || facts.ownedByRunningUser;
}

// The journals of the run of `decider` in the folders it names, which follow it.
std::vector<EndedJournal> FollowersOf(const EndedJournal& decider) {
  std::vector<EndedJournal> followers;
  for (const std::string& name : decider.contents.subfolders) {
    const std::string subfolder = In(decider.folder, name);
    const EntryFacts facts = InspectEntry(subfolder);
    if (facts.kind != EntryKind::kFolder || !MayTouch(facts, decider)) continue;
    for (const std::string& journalName : JournalNamesIn(subfolder)) {
      std::optional<EndedJournal> follower = TakeEndedJournal(subfolder, journalName);
      if (follower && follower->contents.role == JournalRole::kFollows &&
          follower->contents.runToken == decider.contents.runToken) {
        followers.push_back(std::move(*follower));
      }
    }
  }
  return followers;
}

// Puts the new file of `file` in place when it is still waiting, its earlier file moved aside first (a
// rename over an existing file is refused on some systems). Empty when done, else why not.
std::string PutInPlace(const EndedJournal& journal, const JournalFile& file) {
  const std::string temporary = In(journal.folder, file.temporary);
  // None there, or one the run cannot have made (another user's, in a shared folder): its own is in place.
  const EntryFacts fresh = InspectEntry(temporary);
  if (fresh.kind != EntryKind::kRegular || !MayTouch(fresh, journal)) return {};
  const std::string final = In(journal.folder, file.final);
  const EntryFacts there = InspectEntry(final);
  if (there.kind == EntryKind::kFolder) return "a folder is in the way";
  if (there.kind != EntryKind::kNone && !MayTouch(there, journal)) return "the file there is another user's";
  const std::string earlier = In(journal.folder, file.earlier);
  if (there.kind != EntryKind::kNone && InspectEntry(earlier).kind == EntryKind::kNone &&
      std::rename(final.c_str(), earlier.c_str()) != 0) {
    return std::strerror(errno);
  }
  if (std::rename(temporary.c_str(), final.c_str()) != 0) return std::strerror(errno);
  return {};
}

// Removes the entry `name` of the journal's folder when it is of `kind` (any but a folder when kNone)
// and the run may touch it.
void RemoveLeftover(const EndedJournal& journal, const std::string& name, EntryKind kind) {
  const std::string path = In(journal.folder, name);
  const EntryFacts facts = InspectEntry(path);
  const bool ofKind = kind == EntryKind::kNone ? facts.kind != EntryKind::kNone && facts.kind != EntryKind::kFolder
                                               : facts.kind == kind;
  if (ofKind && MayTouch(facts, journal)) RemoveFileNow(path.c_str());
}

// Finishes the commit of the group's run, or drops its temporary files when it had not committed; the
// journals go last, the deciding one (the first) after those that follow it. Empty when done, else why not.
std::string FinishGroup(std::vector<EndedJournal>& group) {
  if (group.front().contents.committed) {
    for (const EndedJournal& journal : group) {
      for (const JournalFile& file : journal.contents.files) {
        if (std::string why = PutInPlace(journal, file); !why.empty()) {
          return "cannot finish the commit of '" + In(journal.folder, file.final) + "' that an ended run began: " + why;
        }
      }
    }
    for (const EndedJournal& journal : group) {
      for (const JournalFile& file : journal.contents.files) RemoveLeftover(journal, file.earlier, EntryKind::kNone);
    }
  } else {
    for (const EndedJournal& journal : group) {
      for (const JournalFile& file : journal.contents.files) {
        RemoveLeftover(journal, file.temporary, EntryKind::kRegular);
      }
    }
  }
  for (auto it = group.rbegin(); it != group.rend(); ++it) RemoveFileNow(it->path.c_str());
  return {};
}

// What the journal at `path`, held by a run that lives, says; nothing when it cannot be read whole.
std::optional<JournalContents> ReadLiveJournal(const std::string& path) {
  const int file = OpenToInspect(path);
  if (file < 0) return std::nullopt;
  std::string text;
  char chunk[1 << 14];
  std::int64_t got = 0;
  while ((got = ReadFromFile(file, chunk, sizeof chunk)) > 0 && text.size() <= kMaxJournalBytes) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  CloseFile(file);
  if (got != 0) return std::nullopt;
  return ReadJournal(text);
}

}  // namespace

bool ALiveRunWrites(const std::string& folder, const std::string& name, const std::string& ownRunToken) {
  for (const std::string& journalName : JournalNamesIn(folder)) {
    const std::string path = In(folder, journalName);
    FileClaim ended;
    if (ended.TakeAbandoned(path)) continue;  // its run has ended
    const std::optional<JournalContents> contents = ReadLiveJournal(path);
    if (!contents || contents->runToken == ownRunToken) continue;
    for (const JournalFile& file : contents->files) {
      if (file.temporary == name || file.final == name) return true;
    }
  }
  return false;
}

std::vector<std::string> FinishEndedCommits(const std::string& folder) {
  std::vector<std::string> unfinished;
  for (const std::string& name : JournalNamesIn(folder)) {
    std::optional<EndedJournal> decider = TakeEndedJournal(folder, name);
    if (!decider || decider->contents.role != JournalRole::kDecides) continue;
    std::vector<EndedJournal> followers = FollowersOf(*decider);
    std::vector<EndedJournal> group;
    group.push_back(std::move(*decider));
    for (EndedJournal& follower : followers) group.push_back(std::move(follower));
    if (std::string why = FinishGroup(group); !why.empty()) unfinished.push_back(std::move(why));
  }
  return unfinished;
}

}  // namespace vxhost

