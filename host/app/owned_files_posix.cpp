/*
 * Wraps the POSIX calls behind the host's own files and passes their failures on as -1, false or
 * empty facts. Facts read by name and facts read from an open descriptor both go through FactsOf,
 * so the two can be compared. A folder that cannot be read counts as shared, the stricter answer.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "owned_files.h"

namespace vxhost {
namespace {

EntryKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kRegular;
  if (S_ISDIR(mode)) return EntryKind::kFolder;
  if (S_ISLNK(mode)) return EntryKind::kLink;
  return EntryKind::kOther;
}

// New files belong to the effective user, so the owner is compared with that one.
EntryFacts FactsOf(const struct stat& info) { return {KindOf(info.st_mode), info.st_uid == ::geteuid()}; }

}  // namespace

int CreateNewFile(const std::string& path, NewFileAccess access) {
  // The process's mask is taken off these bits: under umask 027, 0644 becomes 0640 and 0600 stays.
  const mode_t mode = access == NewFileAccess::kOwnerOnly ? 0600 : 0644;
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

int OpenToInspect(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

bool LockOpenFile(int file) {
  int locked;
  do {
    // Only an interrupted call is repeated; a lock held elsewhere ends the loop at once.
    locked = ::flock(file, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  return locked == 0;
}

EntryFacts InspectEntry(const std::string& path) {
  struct stat info {};
  // Any failure of lstat gives kNone, not just a missing entry.
  if (::lstat(path.c_str(), &info) != 0) return {};
  return FactsOf(info);
}

EntryFacts InspectOpenFile(int file) {
  struct stat info {};
  if (::fstat(file, &info) != 0) return {};
  return FactsOf(info);
}

// A folder that cannot be looked at is taken for shared: its files are then acted on only when the running
// user's.
bool FolderIsShared(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return true;
  return (info.st_mode & (S_IWGRP | S_IWOTH | S_ISVTX)) != 0;
}

bool FolderIsWritable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

bool MakePrivateFolder(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }

}  // namespace vxhost
