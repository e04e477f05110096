#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "memory_group.h"
#include "system_io.h"
#include "usable_cores.h"

namespace vxhost {

int OpenFileToRead(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

int OpenFileToWrite(const std::string& path) {
  // An empty file (the one a run has just claimed) is not emptied again: on ext4, emptying a file makes
  // its close write out everything written to it since, on the closing thread, which for a large OBJ
  // is a long wait at the end of the run.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return file;
  struct stat info {};
  if (::fstat(file, &info) == 0 && (!S_ISREG(info.st_mode) || info.st_size == 0)) return file;
  if (::ftruncate(file, 0) == 0) return file;
  const int reason = errno;
  ::close(file);
  errno = reason;
  return -1;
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

void StartWritingOut(int file, std::int64_t from, std::int64_t bytes) {
  if (bytes > 0) ::sync_file_range(file, from, bytes, SYNC_FILE_RANGE_WRITE);
}

void DropWrittenOut(int file, std::int64_t from, std::int64_t bytes) {
  if (bytes <= 0) return;
  ::sync_file_range(file, from, bytes, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
  ::posix_fadvise(file, from, bytes, POSIX_FADV_DONTNEED);
}

void ReserveFileSpace(int file, std::int64_t from, std::int64_t bytes) {
#ifdef __linux__
  if (bytes > 0) ::fallocate(file, FALLOC_FL_KEEP_SIZE, from, bytes);
#else
  (void)file, (void)from, (void)bytes;
#endif
}

// Cutting a file to its own size frees the blocks reserved beyond it.
void GiveBackFileSpace(int file) {
  struct stat info {};
  if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode)) (void)::ftruncate(file, info.st_size);
}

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

FolderLockHandle LockFolder(const std::string& path) {
  const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return kNoFolderLock;
  int locked;
  do {
    locked = ::flock(folder, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(folder);
    return kNoFolderLock;
  }
  return folder;
}

void UnlockFolder(FolderLockHandle lock) {
  if (lock != kNoFolderLock) ::close(static_cast<int>(lock));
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

// The numbers of /proc/self/statm in bytes: the address space the process maps, its resident pages and
// those of them that hold files; all 0 when it cannot be read.
struct ProcessPages {
  std::uint64_t mapped = 0;
  std::uint64_t resident = 0;
  std::uint64_t files = 0;
};

ProcessPages PagesNow() {
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return {};
  unsigned long long pages[3] = {};
  const bool read = std::fscanf(file, "%llu %llu %llu", &pages[0], &pages[1], &pages[2]) == 3;
  std::fclose(file);
  if (!read) return {};
  const auto bytes = [](unsigned long long count) {
    return static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
  };
  return {bytes(pages[0]), bytes(pages[1]), bytes(pages[2])};
}

// The process's resident memory that holds no file: what a memory group charges it for besides file cache.
std::uint64_t AnonymousBytesNow() {
  const ProcessPages pages = PagesNow();
  return pages.resident > pages.files ? pages.resident - pages.files : 0;
}

}  // namespace

std::uint64_t MemoryLeftForTheProcess(unsigned threads) {
  // A thread's stack, in address space (under a limit, threads share the system heap).
  constexpr std::uint64_t kThreadAddressSpace = std::uint64_t{8} << 20;
  std::uint64_t left = MemInfoBytes("MemAvailable:");
  if (left == 0) {
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageBytes = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageBytes > 0) left = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageBytes);
  }
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    const std::uint64_t mapped = PagesNow().mapped + threads * kThreadAddressSpace;
    const std::uint64_t cap = limit.rlim_cur > mapped ? limit.rlim_cur - mapped : 0;
    left = left == 0 ? cap : std::min(left, cap);
  }
  const std::uint64_t anonymous = AnonymousBytesNow();
  if (const std::optional<std::uint64_t> room = MemoryGroupRoom("/", anonymous)) {
    const std::uint64_t cap = *room > anonymous ? *room - anonymous : 0;
    left = left == 0 ? cap : std::min(left, cap);
  }
  return left;
}

std::optional<std::uint64_t> RoomInTheMemoryGroups() { return MemoryGroupRoom("/", AnonymousBytesNow()); }

std::uint64_t AddressSpaceLimit() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

unsigned CoresTheProcessMayRunOn() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (::sched_getaffinity(0, sizeof cores, &cores) != 0) return 0;
  return static_cast<unsigned>(CPU_COUNT(&cores));
}

namespace {

// The text of a file, or "" when it cannot be read.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The fewer of two core counts, 0 standing for no limit.
unsigned Fewer(unsigned a, unsigned b) { return a == 0 ? b : b == 0 ? a : std::min(a, b); }

// The fewest cores `coresIn` answers for the folder `group` below `root` and its parents up to `root`.
template <typename CoresIn>
unsigned FewestOverParents(const std::filesystem::path& root, const std::string& group, CoresIn coresIn) {
  unsigned fewest = 0;
  for (std::filesystem::path folder = root / std::filesystem::path(group).relative_path();;
       folder = folder.parent_path()) {
    fewest = Fewer(fewest, coresIn(folder));
    if (folder == root || !folder.has_relative_path() || folder.parent_path() == folder) return fewest;
  }
}

}  // namespace

unsigned CoresOfCpuLimit() {
  const std::filesystem::path root = "/sys/fs/cgroup";
  std::istringstream groups(FileText("/proc/self/cgroup"));
  unsigned fewest = 0;
  // Lines "0::/path" (cgroup v2) or "4:cpu,cpuacct:/path" (v1).
  for (std::string line; std::getline(groups, line);) {
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string group = line.substr(second + 1);
    if (controllers.empty()) {
      fewest = Fewer(fewest, FewestOverParents(root, group, [](const std::filesystem::path& folder) {
                       return CoresOfCpuMax(FileText(folder / "cpu.max"));
                     }));
    } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
      fewest = Fewer(fewest, FewestOverParents(root / controllers, group, [](const std::filesystem::path& folder) {
                       std::int64_t quota = 0;
                       std::int64_t period = 0;
                       std::istringstream(FileText(folder / "cpu.cfs_quota_us")) >> quota;
                       std::istringstream(FileText(folder / "cpu.cfs_period_us")) >> period;
                       return CoresOfCfsQuota(quota, period);
                     }));
    }
  }
  return fewest;
}

void HoldClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // Opened the other way round from its use, so that a read of the input or a write of an output fails
    // with EBADF, as on the closed stream.
    const int held = ::open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held < 0 || held == stream) continue;
    ::dup2(held, stream);
    ::close(held);
  }
}

void FailWritesPastTheFileSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

void SignalBeforeTheHardCpuLimit() {
  struct rlimit limit {};
  // A soft limit of 0 seconds would mean 1: a hard limit of 1 leaves no second to take.
  if (::getrlimit(RLIMIT_CPU, &limit) != 0 || limit.rlim_max == RLIM_INFINITY || limit.rlim_cur != limit.rlim_max ||
      limit.rlim_max < 2) {
    return;
  }
  limit.rlim_cur = limit.rlim_max - 1;
  ::setrlimit(RLIMIT_CPU, &limit);
}

void RunProgramAgain(char* const* arguments) { ::execv("/proc/self/exe", arguments); }

int ProcessId() { return static_cast<int>(::getpid()); }

bool StandardErrorRedrawsLines() {
  const char* term = std::getenv("TERM");
  return ::isatty(STDERR_FILENO) != 0 && term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

int StandardInput() { return STDIN_FILENO; }

bool WaitForDataWhenReading(int file) {
  const int flags = ::fcntl(file, F_GETFL);
  return flags >= 0 && ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace vxhost
