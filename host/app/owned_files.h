// The system's calls for the files a run makes for itself (its temporary files, its journals, the lock of
// its scratch folder) and for telling later whether a file found is one the running user could have made:
// POSIX calls, or their Windows counterparts (where a file's owner and a folder's sharing are not looked
// at). Failures set errno, as in system_io.h.
#pragma once

#include <string>

namespace vxhost {

// Who may read and write a file CreateNewFile makes: as an output file is (what the user's file-creation
// mask allows), or the running user alone.
enum class NewFileAccess { kLikeOutput, kOwnerOnly };

// Creates the file `path` for reading and writing; nothing may be there (a file, or a link that would be
// followed, makes it fail with EEXIST). -1 on failure.
int CreateNewFile(const std::string& path, NewFileAccess access);
// Opens the file at `path` to read, never through a link at that name and never waiting for a pipe's
// writer; -1 on failure.
int OpenToInspect(const std::string& path);

// Takes the system's advisory lock of the open file without waiting: held while the descriptor is open
// and let go however the holder ends, it means the same to processes of other process-id namespaces that
// share the file system. A lock of the open file description: a second descriptor the same process opens
// on the file finds it held too. False when someone holds it (errno EWOULDBLOCK) or the file system keeps
// no locks (ENOLCK or EOPNOTSUPP).
bool LockOpenFile(int file);

enum class EntryKind { kNone, kRegular, kFolder, kLink, kOther };

struct EntryFacts {
  EntryKind kind = EntryKind::kNone;
  bool ownedByRunningUser = false;
};

// What is at `path` itself (a link is not followed), or of an open file; kNone when nothing is there.
EntryFacts InspectEntry(const std::string& path);
EntryFacts InspectOpenFile(int file);

// Whether others than the folder's owner may add files to the folder `path` or take them away: it is
// writable by its group or by everyone, or sticky (as /tmp is).
bool FolderIsShared(const std::string& path);

// Whether the running user may add files to the folder `path`; false (with errno set) when not, for
// instance on a file system mounted read-only.
bool FolderIsWritable(const std::string& path);

// Creates the folder `path` that only the running user may enter; false when it cannot (EEXIST when
// something is there).
bool MakePrivateFolder(const std::string& path);

}  // namespace vxhost
