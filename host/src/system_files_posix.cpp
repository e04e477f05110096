#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

}  // namespace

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
