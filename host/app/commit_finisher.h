// What a run does with what ended runs left in a folder it writes into (commit_journal.h): it finishes the
// commits that were cut short and removes the temporary files of runs that ended before their commit.
//
// Only what a run can prove it made is touched. A journal is acted on only when its contents are a
// journal's (header and checksums), it is a file (not a link) of the running user's, and no one holds its
// claim (its run has ended, whatever process-id namespace it ran in); it names only files beside it,
// and in a folder where others may add or remove files (sticky, or writable by its group or by
// everyone) a file it names is touched only when it too is the running user's. Anything else (a file
// named like the run's own, the names of earlier versions of this program, a journal damaged, planted or
// of another user) is left as it is, without a word.
#pragma once

#include <string>
#include <vector>

namespace vxhost {

// Finishes or drops what the ended runs left in `folder` and in the folders directly inside it that
// their journals name. Answers a line for each commit that could not be finished, whose files are then
// left for a later run.
std::vector<std::string> FinishEndedCommits(const std::string& folder);

// Whether a run that lives (one that holds the claim of its journal in `folder`), other than the run of
// `ownRunToken`, names `name` there as a file it writes or puts in place. The journals of live runs are
// only read, never acted on.
bool ALiveRunWrites(const std::string& folder, const std::string& name, const std::string& ownRunToken);

}  // namespace vxhost
