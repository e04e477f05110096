// What the Windows implementations of the system's calls share: the system's last error as errno, and the
// C runtime descriptors they hand out for the system's handles.
#pragma once

#include <windows.h>

namespace vxhost {

// Others may read, write and remove the file while it is open: an interrupted run removes its temporary
// files while threads still write them.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Sets errno to the value whose text says what the system's last error says.
void SetErrnoFromSystem();

// A C runtime descriptor for a handle from CreateFile, in binary mode: the bytes written are the bytes
// formatted, with no line ends turned into CR LF. -1 (with errno set) for INVALID_HANDLE_VALUE.
int Descriptor(HANDLE handle, int flags);

}  // namespace vxhost
