// Writing output files all or nothing: each file is written under a temporary name of the run's own next
// to its final place, and only when every file is written are they renamed into place. Files not
// committed are removed, with the folders the run created, so a failure leaves no partial output; a file
// of an earlier run is replaced only when every new file has taken its place. The run keeps a journal in
// each folder it writes into (commit_journal.h), made before its first temporary file there: a commit cut
// short by a kill is finished by the next run that writes into the folder, and the temporary files of a
// run killed before its commit are removed by it (commit_finisher.h). The run claims its journals for as
// long as it lives (file_claim.h), so no other run takes its files for abandoned.
#pragma once

#include <string>
#include <vector>

#include "app_error.h"
#include "commit_journal.h"
#include "file_sink.h"

namespace vxhost {

class OutputFiles {
 public:
  OutputFiles() = default;
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  // Removes the temporary files of anything not committed, the journals and the folders the run created.
  ~OutputFiles();

  // Opens `sink` on a temporary file beside `path`, creating the folders that are missing; first
  // finishes the commits that ended runs left in its folder. Close the sink before Commit.
  AppError Open(const std::string& path, FileSink& sink);
  // Writes `contents` to a temporary file beside `path`.
  AppError Stage(const std::string& path, const std::string& contents);
  // Renames every staged file to its final name. When one cannot be renamed, the files already renamed
  // are taken back and the earlier files at their names restored. An interrupt meanwhile waits for the
  // commit to end.
  AppError Commit();
  // The token this run's journals carry; empty before the first file is opened.
  const std::string& RunToken() const { return runToken_; }

 private:
  // The journal of one folder the run writes into.
  struct FolderJournal {
    std::string folder;
    JournalRole role;
    CommitJournal journal;
  };

  AppError CreateFolders(const std::string& folder);
  void FinishEarlierCommits(const std::string& folder);
  // The journal of `folder`, created when the run has none there yet; `shownAs` is the file to be written.
  AppError JournalFor(const std::string& folder, const std::string& shownAs, CommitJournal*& r_journal);
  void AddUndoneMarks();

  std::string runToken_;
  std::vector<std::string> finalPaths_;
  std::vector<std::string> temporaryPaths_;
  std::vector<std::string> earlierPaths_;  // where each final name's earlier file goes while the commit runs
  std::vector<FolderJournal> journals_;  // the first decides; let go after they are removed
  std::vector<std::string> createdFolders_;  // outermost first
  std::vector<std::string> cleanedFolders_;  // where the leftovers of ended runs were looked for
  bool committed_ = false;
};

}  // namespace vxhost
