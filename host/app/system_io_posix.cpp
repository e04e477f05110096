#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

void RemoveFileNow(const char* path) { ::unlink(path); }

void RemoveFolderNow(const char* path) { ::rmdir(path); }

void WriteToStandardError(const char* text) {
  // Nothing to do when stderr is gone.
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
}

int ProcessId() { return static_cast<int>(::getpid()); }

bool ProcessIsRunning(int processId) {
  return processId > 0 && (::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM);
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) != 0; }

}  // namespace vxhost
