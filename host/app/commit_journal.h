// The names a run gives its files beside their final places, and the journal that makes a commit of many
// files all or nothing even when the process is killed while it renames them.
//
// While a run writes, "NAME.partial-PID" holds the new file for NAME; a commit moves an earlier NAME to
// "NAME.previous-PID", the new one to NAME, and removes the earlier ones once every new file is in place.
// Before its first rename a commit writes its journal "FIRST.commit-PID" beside its first file: the final
// names of every file it renames, each ended by a zero byte. Every new file is whole when the journal is
// written, so a commit that was cut short is finished by the next run that writes into that folder: each
// new file still waiting is renamed into place and the earlier files are removed. Files of other runs
// that have ended are cleaned up the same way. A run is known to have ended by its claims (file_claim.h),
// not by its process id, which another process-id namespace may give to a process that runs: its
// temporary files and its journal are claimed while it runs, and an earlier file it moved aside is
// its own while the new file for that name, claimed under its temporary name or already in place, is.
#pragma once

#include <string>
#include <vector>

#include "app_error.h"
#include "file_claim.h"

namespace vxhost {

std::string TemporaryName(const std::string& path, int processId);
std::string PreviousName(const std::string& path, int processId);
std::string JournalName(const std::string& path, int processId);

// Writes the journal of a commit of `finalPaths` at `journal`: under a temporary name first, renamed into
// place once whole, so that a journal is never read half written. `r_claim` holds it claimed; let it go
// once the journal is removed.
AppError WriteCommitJournal(const std::string& journal, const std::vector<std::string>& finalPaths, FileClaim& r_claim);

// Finishes the commits of ended runs whose journals lie in `folder`, and then removes their temporary
// files there; an earlier file they had moved aside without a journal (which this program
// does not leave) goes back to its name when nothing took it. Answers a line for each journal that could
// not be finished (its files are then left as they are).
std::vector<std::string> CompleteInterruptedCommits(const std::string& folder);

}  // namespace vxhost
