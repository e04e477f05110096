// The journal a run keeps in each folder it writes into, which makes a commit of many files all or nothing
// even when the process is killed, and lets a later run prove which files there the run made.
//
// A run writes each new file under a temporary name of its own (own_names.h) beside its final place. In
// every folder, before its first temporary file there, it creates a journal ".vxhost-TOKEN.journal"
// (for the running user alone, claimed while the run lives) and adds to it, before it creates each
// temporary file, the file's three names: the temporary one, the one its final name's earlier file will
// be moved aside to, and the final one, each a plain name of that folder. A commit first adds its mark,
// once every new file is whole, and then moves each earlier file aside, renames each new file into place
// and removes the earlier files and the journals. A commit that cannot go on puts everything back and adds
// a mark that it was undone.
//
// The journal of the run's first folder decides: a folder directly inside it (the textures folder beside
// the output) is named in it by its name, and the journal there follows its commit mark. A run that ended
// without committing leaves journals without the mark, and a later run removes the temporary files they
// name; one killed during its commit leaves the mark, and a later run finishes it (commit_finisher.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app_error.h"
#include "file_claim.h"

namespace vxhost {

// Whether a journal decides when its files are committed or follows the journal of the folder above.
enum class JournalRole { kDecides, kFollows };

// The names of one file of a commit, each in the journal's folder.
struct JournalFile {
  std::string temporary;  // the new file while the run writes
  std::string earlier;    // the earlier file at the final name, while the commit moves it aside
  std::string final;
};

// What a journal says.
struct JournalContents {
  JournalRole role = JournalRole::kDecides;
  std::string runToken;  // the same in every journal of one run
  std::vector<JournalFile> files;  // whose temporary file the run made, or began to
  std::vector<std::string> subfolders;  // whose journals of this run follow this one
  bool committed = false;  // the commit mark is there, and no mark that the commit was undone after it
};

// What `text` holds when it is a journal whose names are all plain names of its folder (and the
// temporary and earlier names the run's own); nothing otherwise.
std::optional<JournalContents> ReadJournal(std::string_view text);

// The journal of a run in one folder.
class CommitJournal {
 public:
  // Creates a journal in `folder` for the run of `runToken` and writes its header; exit 5 naming
  // `shownAs` (the output being written) with the reason.
  AppError Create(const std::string& folder, JournalRole role, const std::string& runToken,
                  const std::string& shownAs);
  const std::string& Path() const { return path_; }

  // Each adds its record at the end; exit 5 when it cannot be written.
  AppError AddFile(const JournalFile& file);
  // The temporary file named last could not be made: it is not the run's.
  AppError AddNotMade(const std::string& temporary);
  AppError AddSubfolder(const std::string& name);
  AppError AddCommitMark();
  AppError AddUndoneMark();

  // Removes the journal, then lets its claim go (a file removed while open stays in its folder on some
  // systems until it is closed). Allocates nothing.
  void Remove();

 private:
  AppError Add(const std::string& record);

  std::string path_;
  std::string shownAs_;
  FileClaim claim_;
};

}  // namespace vxhost
