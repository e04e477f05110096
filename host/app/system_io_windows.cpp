#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "system_io.h"

namespace vxhost {
namespace {

struct SystemErrno {
  DWORD error;
  int errnoValue;
};

// The system's error codes that opening a file gives, as the errno values whose texts the messages show.
constexpr SystemErrno kSystemErrnos[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},      {ERROR_PATH_NOT_FOUND, ENOENT}, {ERROR_INVALID_NAME, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},         {ERROR_ACCESS_DENIED, EACCES},  {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},      {ERROR_WRITE_PROTECT, EROFS},   {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},    {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},   {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
};

void SetErrnoFromSystem() {
  const DWORD error = GetLastError();
  errno = EIO;
  for (const SystemErrno& e : kSystemErrnos) {
    if (e.error == error) errno = e.errnoValue;
  }
}

// A C runtime descriptor for a handle from CreateFile, in binary mode: the bytes written are the bytes
// formatted, with no line ends turned into CR LF.
int Descriptor(HANDLE handle, int flags) {
  if (handle == INVALID_HANDLE_VALUE) {
    SetErrnoFromSystem();
    return -1;
  }
  const int file = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (file < 0) CloseHandle(handle);
  return file;
}

// Others may read, write and remove the file while it is open: an interrupted run removes its temporary
// files while threads still write them.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

// Folders open too (backup semantics), so that the caller can say that the path is a folder.
int OpenFileToRead(const std::string& path) {
  return Descriptor(CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr),
                    _O_RDONLY);
}

int OpenFileToWrite(const std::string& path) {
  return Descriptor(
      CreateFileA(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr),
      _O_WRONLY);
}

// From the handle: the C runtime's fstat takes a folder opened this way for an empty file.
bool DescribeOpenFile(int file, FileKind& r_kind, std::int64_t& r_bytes) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file));
  r_bytes = 0;
  if (GetFileType(handle) != FILE_TYPE_DISK) {
    r_kind = FileKind::kOther;
    return true;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) {
    SetErrnoFromSystem();
    return false;
  }
  r_kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::kFolder : FileKind::kRegular;
  r_bytes = (static_cast<std::int64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return true;
}

std::int64_t ReadFromFile(int file, char* r_data, std::size_t bytes) {
  constexpr std::size_t kMostAtOnce = 1u << 30;  // the runtime's calls take an unsigned int
  return _read(file, r_data, static_cast<unsigned>(bytes < kMostAtOnce ? bytes : kMostAtOnce));
}

std::int64_t WriteToFile(int file, const char* data, std::size_t bytes) {
  constexpr std::size_t kMostAtOnce = 1u << 30;
  return _write(file, data, static_cast<unsigned>(bytes < kMostAtOnce ? bytes : kMostAtOnce));
}

bool CloseFile(int file) { return _close(file) == 0; }

void RemoveFileNow(const char* path) { DeleteFileA(path); }

void RemoveFolderNow(const char* path) { RemoveDirectoryA(path); }

void WriteToStandardError(const char* text) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
}

std::uint64_t MemoryLeftForTheProcess(unsigned) {
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (GlobalMemoryStatusEx(&status) == 0) return 0;
  return std::min<std::uint64_t>(status.ullAvailPhys, status.ullAvailVirtual);
}

std::uint64_t AddressSpaceLimit() { return 0; }

unsigned CoresTheProcessMayRunOn() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0) return 0;
  unsigned cores = 0;
  for (; process != 0; process &= process - 1) ++cores;
  return cores;
}

// A job object's CPU rate is not read: it slows its threads, but they still run on every core.
unsigned CoresOfCpuLimit() { return 0; }

// Never asked for: the process has no address-space limit to retry under.
void RunProgramAgain(char* const*) {}

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

bool ProcessIsRunning(int processId) {
  if (processId <= 0) return false;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;
  DWORD code = 0;
  const bool running = GetExitCodeProcess(process, &code) != 0 && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

bool StandardErrorIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

}  // namespace vxhost
