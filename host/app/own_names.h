// The names a run gives the files it makes for itself beside the user's files: its temporary files, the
// earlier files it moves aside while it commits, its journals and its scratch folder. Each carries a
// random token, so that no other run (in this process-id namespace or another) and no one else picks the
// same name or knows it in advance; none is made from the name of an output, so that any name the file
// system allows for an output leaves room for them.
#pragma once

#include <string>
#include <string_view>

namespace vxhost {

// A token of 32 lowercase hexadecimal digits drawn from the system's source of random numbers.
std::string RandomToken();
bool IsToken(std::string_view text);

// The endings of a run's own names: a new file, an earlier file moved aside, a commit journal.
inline constexpr std::string_view kNewFileEnding = ".new";
inline constexpr std::string_view kEarlierFileEnding = ".old";
inline constexpr std::string_view kJournalEnding = ".journal";

// ".vxhost-TOKEN" followed by `ending`, a fresh token each time.
std::string OwnName(std::string_view ending);
// Whether `name` has the form OwnName gives it for `ending`.
bool IsOwnName(std::string_view name, std::string_view ending);

// Whether `name` names an entry of the folder it is read in, and nothing elsewhere: not empty, not "."
// or "..", with no separator of folders (nor a drive, on Windows).
bool IsPlainName(std::string_view name);

}  // namespace vxhost
