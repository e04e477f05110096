#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "system_files.h"

namespace host {
namespace {

// What a file that is no regular file is, in words.
std::string NotRegular(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  return "it is not a regular file";
}

// Why `path` did not open, `error` being the open's errno.
std::string OpenFailure(const std::string& path, int error) {
  struct stat info {};
  if (error == ENOENT) {
    const bool link = ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    return link ? "it is a link to nothing" : "there is no such file";
  }
  if (error == ELOOP) return "it is a loop of links";
  // A pipe without a reader (opened to write) and a socket give ENXIO.
  if (error == ENXIO && ::stat(path.c_str(), &info) == 0) return NotRegular(info.st_mode);
  return std::strerror(error);
}

// The folder part of `path`: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates a file of a name no other file has beside `target`, with the permissions the process gives new
// files; -1 on failure.
int CreateTemporaryBeside(const std::string& target, std::string& r_temporary) {
  static std::atomic<unsigned> counter{0};
  for (;;) {
    r_temporary = target + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(r_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
}

}  // namespace

bool OpenFileToSave(const std::string& path, SavingFile& r_saving, std::string& r_reason) {
  struct stat old {};
  const bool replaces = ::stat(path.c_str(), &old) == 0;
  if (!replaces && errno != ENOENT) {
    r_reason = OpenFailure(path, errno);
    return false;
  }
  if (replaces && !S_ISREG(old.st_mode)) {
    r_reason = NotRegular(old.st_mode);
    return false;
  }
  r_saving.target = path;
  if (replaces) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) != nullptr) r_saving.target = resolved;
  }
  const int fd = CreateTemporaryBeside(r_saving.target, r_saving.temporary);
  if (fd < 0) {
    const int error = errno;
    struct stat folder {};
    const bool noFolder = ::stat(FolderOf(r_saving.target).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode);
    r_reason =
        noFolder ? "its folder does not exist" : "its folder takes no new file: " + std::string(std::strerror(error));
    return false;
  }
  if (replaces) ::fchmod(fd, old.st_mode & 07777);
  r_saving.file = ::fdopen(fd, "wb");
  if (r_saving.file == nullptr) {
    r_reason = std::strerror(errno);
    ::close(fd);
    ::unlink(r_saving.temporary.c_str());
    return false;
  }
  return true;
}

bool PutSavedFileInPlace(const SavingFile& saving, std::string& r_reason) {
  if (std::rename(saving.temporary.c_str(), saving.target.c_str()) == 0) return true;
  r_reason = std::strerror(errno);
  return false;
}

std::FILE* OpenRegularFile(const std::string& path, bool forWriting, std::string& r_reason) {
  const int flags = (forWriting ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    r_reason = OpenFailure(path, errno);
    return nullptr;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    r_reason = ::fstat(fd, &info) != 0 ? std::strerror(errno) : NotRegular(info.st_mode);
    ::close(fd);
    return nullptr;
  }
  // Reads and writes of a regular file wait as usual.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = ::fdopen(fd, forWriting ? "wb" : "rb");
  if (file == nullptr) {
    r_reason = std::strerror(errno);
    ::close(fd);
  }
  return file;
}

std::int64_t OpenFileLength(std::FILE* file) {
  struct stat info {};
  if (::fstat(::fileno(file), &info) != 0) return -1;
  return static_cast<std::int64_t>(info.st_size);
}

}  // namespace host
