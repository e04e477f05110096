#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <process.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "system_io.h"
#include "system_io_windows.h"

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
    {ERROR_FILE_EXISTS, EEXIST},         {ERROR_ALREADY_EXISTS, EEXIST},
};

}  // namespace

void SetErrnoFromSystem() {
  const DWORD error = GetLastError();
  errno = EIO;
  for (const SystemErrno& e : kSystemErrnos) {
    if (e.error == error) errno = e.errnoValue;
  }
}

int Descriptor(HANDLE handle, int flags) {
  if (handle == INVALID_HANDLE_VALUE) {
    SetErrnoFromSystem();
    return -1;
  }
  const int file = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
  if (file < 0) CloseHandle(handle);
  return file;
}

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

// No memory group counts the file cache here.
void StartWritingOut(int, std::int64_t, std::int64_t) {}
void DropWrittenOut(int, std::int64_t, std::int64_t) {}
void ReserveFileSpace(int, std::int64_t, std::int64_t) {}
void GiveBackFileSpace(int) {}

namespace {

bool IdentifyHandle(HANDLE handle, FileIdentity& r_identity) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) {
    SetErrnoFromSystem();
    return false;
  }
  r_identity = {info.dwVolumeSerialNumber,
                (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
  return true;
}

// How deep below a folder RemoveFolderTreeNow goes, and the longest path it builds.
constexpr int kMaxTreeDepth = 16;
constexpr std::size_t kMaxTreePath = 1024;

void EmptyFolderNow(const char* folder, int depth) {
  char pattern[kMaxTreePath];
  if (std::snprintf(pattern, sizeof pattern, "%s\\*", folder) >= static_cast<int>(sizeof pattern)) return;
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA(pattern, &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0) continue;
    char entry[kMaxTreePath];
    if (std::snprintf(entry, sizeof entry, "%s\\%s", folder, found.cFileName) >= static_cast<int>(sizeof entry)) {
      continue;
    }
    const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if (isFolder && !isLink && depth < kMaxTreeDepth) EmptyFolderNow(entry, depth + 1);
    if (isFolder) {
      RemoveDirectoryA(entry);
    } else {
      DeleteFileA(entry);
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

}  // namespace

bool IdentifyFile(const std::string& path, FileIdentity& r_identity) {
  const HANDLE handle =
      CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    SetErrnoFromSystem();
    return false;
  }
  const bool identified = IdentifyHandle(handle, r_identity);
  CloseHandle(handle);
  return identified;
}

bool IdentifyOpenFile(int file, FileIdentity& r_identity) {
  return IdentifyHandle(reinterpret_cast<HANDLE>(_get_osfhandle(file)), r_identity);
}

// A folder takes no byte-range lock, so its lock is a mutex named by what folder it is (its volume and
// file index): the same whatever the folder's spelling, and let go by the system when the process ends.
FolderLockHandle LockFolder(const std::string& path) {
  FileIdentity folder;
  if (!IdentifyFile(path, folder)) return kNoFolderLock;
  const std::string name =
      "Global\\vxhost-folder-" + std::to_string(folder.device) + "-" + std::to_string(folder.file);
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
  if (mutex == nullptr) return kNoFolderLock;
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {  // abandoned: its holder ended, it is ours
    CloseHandle(mutex);
    return kNoFolderLock;
  }
  return reinterpret_cast<FolderLockHandle>(mutex);
}

void UnlockFolder(FolderLockHandle lock) {
  if (lock == kNoFolderLock) return;
  const HANDLE mutex = reinterpret_cast<HANDLE>(lock);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

void RemoveFileNow(const char* path) { DeleteFileA(path); }

void RemoveFolderNow(const char* path) { RemoveDirectoryA(path); }

void RemoveFolderTreeNow(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return;
  EmptyFolderNow(path, 0);
  RemoveDirectoryA(path);
}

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

// A job object's memory limit fails the request that would pass it, as an address-space limit does.
std::optional<std::uint64_t> RoomInTheMemoryGroups() { return std::nullopt; }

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

// The system has no file-size limit of a process.
// A process started without a standard stream has none of its numbers reused by the files it opens.
void HoldClosedStandardStreams() {}

void FailWritesPastTheFileSizeLimit() {}

// The system has no CPU time limit of a process.
void SignalBeforeTheHardCpuLimit() {}

// Never asked for: the process has no address-space limit to retry under.
void RunProgramAgain(char* const*) {}

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

bool StandardErrorRedrawsLines() {
  const char* term = std::getenv("TERM");
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0 && term != nullptr && *term != '\0' &&
         std::strcmp(term, "dumb") != 0;
}

int StandardInput() {
  _setmode(_fileno(stdin), _O_BINARY);  // the bytes as they are, no line ends translated
  return _fileno(stdin);
}

// Reads of a handle wait for their data already.
bool WaitForDataWhenReading(int) { return true; }

}  // namespace vxhost
