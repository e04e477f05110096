#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "system_io.h"

namespace vxhost {

int OpenFileToRead(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

int OpenFileToWrite(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool DescribeOpenFile(int file, FileKind& r_kind, std::int64_t& r_bytes) {
  struct stat info {};
  if (::fstat(file, &info) != 0) return false;
  r_kind = S_ISDIR(info.st_mode) ? FileKind::kFolder : S_ISREG(info.st_mode) ? FileKind::kRegular : FileKind::kOther;
  r_bytes = info.st_size;
  return true;
}

std::int64_t ReadFromFile(int file, char* r_data, std::size_t bytes) {
  ssize_t got;
  do {
    got = ::read(file, r_data, bytes);
  } while (got < 0 && errno == EINTR);
  return got;
}

std::int64_t WriteToFile(int file, const char* data, std::size_t bytes) {
  ssize_t written;
  do {
    written = ::write(file, data, bytes);
  } while (written < 0 && errno == EINTR);
  return written;
}

bool CloseFile(int file) { return ::close(file) == 0; }

namespace {

FileIdentity IdentityOf(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// How deep below a folder RemoveFolderTreeNow goes, and the bytes of entries it reads at a time: both
// bound the stack an interrupt handler takes.
constexpr int kMaxTreeDepth = 16;
constexpr std::size_t kEntriesBytes = 2048;

void EmptyFolderNow(int folder, int depth);

// Removes the folder `name` in `folder` with what it holds; false when it is no folder (or a link to one).
bool RemoveInnerFolderNow(int folder, const char* name, int depth) {
  const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (inner < 0) return false;
  if (depth < kMaxTreeDepth) EmptyFolderNow(inner, depth + 1);
  ::close(inner);
  ::unlinkat(folder, name, AT_REMOVEDIR);
  return true;
}

// Reads the entries with the system call itself: the C library's folder streams allocate.
void EmptyFolderNow(int folder, int depth) {
  alignas(struct dirent64) char entries[kEntriesBytes];
  for (;;) {
    const ssize_t got = ::getdents64(folder, entries, sizeof entries);
    if (got <= 0) return;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
      at += entry->d_reclen;
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      const bool maybeFolder = entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN;
      if (!maybeFolder || !RemoveInnerFolderNow(folder, name, depth)) ::unlinkat(folder, name, 0);
    }
  }
}

}  // namespace

bool IdentifyFile(const std::string& path, FileIdentity& r_identity) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  r_identity = IdentityOf(info);
  return true;
}

bool IdentifyOpenFile(int file, FileIdentity& r_identity) {
  struct stat info {};
  if (::fstat(file, &info) != 0) return false;
  r_identity = IdentityOf(info);
  return true;
}

// A lock of the open file description (flock), not of the process: a second descriptor the same process
// opens on the file finds it held too.
int ClaimFile(const std::string& path, bool create) {
  const int flags = (create ? O_RDWR | O_CREAT : O_RDONLY) | O_NONBLOCK | O_CLOEXEC;
  const int file = ::open(path.c_str(), flags, 0644);
  if (file < 0) return -1;
  int locked;
  do {
    locked = ::flock(file, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int reason = errno;
    ::close(file);
    errno = reason;
    return -1;
  }
  return file;
}

void RemoveFileNow(const char* path) { ::unlink(path); }

void RemoveFolderNow(const char* path) { ::rmdir(path); }

void RemoveFolderTreeNow(const char* path) {
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  EmptyFolderNow(folder, 0);
  ::close(folder);
  ::rmdir(path);
}

void WriteToStandardError(const char* text) {
  // Nothing to do when stderr is gone.
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
}

namespace {

// The value of the line `name` of /proc/meminfo in bytes, or 0.
std::uint64_t MemInfoBytes(const char* name) {
  std::FILE* file = std::fopen("/proc/meminfo", "r");
  if (file == nullptr) return 0;
  char line[256];
  std::uint64_t bytes = 0;
  const std::size_t length = std::strlen(name);
  while (std::fgets(line, sizeof line, file) != nullptr) {
    unsigned long long kilobytes = 0;
    if (std::strncmp(line, name, length) == 0 && std::sscanf(line + length, " %llu", &kilobytes) == 1) {
      bytes = static_cast<std::uint64_t>(kilobytes) * 1024;
      break;
    }
  }
  std::fclose(file);
  return bytes;
}

// The address space the process maps now, or 0.
std::uint64_t MappedBytes() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return 0;
  unsigned long long pages = 0;
  const bool read = std::fscanf(file, "%llu", &pages) == 1;
  std::fclose(file);
  return read ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

std::uint64_t MemoryLeftForTheProcess(unsigned threads) {
  // A thread's stack and the heap arena the system's allocator maps for it, in address space.
  constexpr std::uint64_t kThreadAddressSpace = std::uint64_t{72} << 20;
  std::uint64_t left = MemInfoBytes("MemAvailable:");
  if (left == 0) {
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageBytes = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageBytes > 0) left = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageBytes);
  }
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const std::uint64_t mapped = MappedBytes() + threads * kThreadAddressSpace;
    const std::uint64_t cap = limit.rlim_cur > mapped ? limit.rlim_cur - mapped : 0;
    left = left == 0 ? cap : std::min(left, cap);
  }
  return left;
}

int ProcessId() { return static_cast<int>(::getpid()); }

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

}  // namespace vxhost
