#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cerrno>

#include "owned_files.h"
#include "system_io_windows.h"

// Windows keeps a file's owner in its security descriptor, and who may add files to a folder in its access
// list; neither is read here: every file is taken for the running user's and no folder for shared.
namespace vxhost {
namespace {

// A lock covers one byte far past any end of file: the system's locks also bar reading and writing the
// bytes they cover, and no one reads or writes there.
constexpr DWORD kLockedByteHigh = 0x7fffffff;

EntryKind KindOf(DWORD attributes) {
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return EntryKind::kLink;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EntryKind::kFolder;
  return EntryKind::kRegular;
}

}  // namespace

int CreateNewFile(const std::string& path, NewFileAccess) {
  return Descriptor(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr),
                    _O_RDWR);
}

// The link itself is opened (a reparse point), so that InspectOpenFile tells it for one.
int OpenToInspect(const std::string& path) {
  return Descriptor(CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr),
                    _O_RDONLY);
}

bool LockOpenFile(int file) {
  OVERLAPPED locked{};
  locked.OffsetHigh = kLockedByteHigh;
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file));
  if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &locked)) return true;
  errno = GetLastError() == ERROR_LOCK_VIOLATION ? EWOULDBLOCK : ENOLCK;
  return false;
}

EntryFacts InspectEntry(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  return {KindOf(attributes), true};
}

EntryFacts InspectOpenFile(int file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(reinterpret_cast<HANDLE>(_get_osfhandle(file)), &info)) return {};
  return {KindOf(info.dwFileAttributes), true};
}

bool FolderIsShared(const std::string&) { return false; }

bool FolderIsWritable(const std::string& path) {
  constexpr int kWriteAccess = 2;
  return _access(path.c_str(), kWriteAccess) == 0;
}

bool MakePrivateFolder(const std::string& path) {
  if (CreateDirectoryA(path.c_str(), nullptr)) return true;
  SetErrnoFromSystem();
  return false;
}

}  // namespace vxhost
