/*
 * Asks the system for the program's file name, doubling the buffer until it fits.
 */
#include <windows.h>

#include <vector>

#include "plugin_folder.h"

namespace vxhost {

std::filesystem::path RunningProgramFile() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // A truncated name returns the full buffer size, so only a smaller length is complete.
    if (length < name.size()) return std::filesystem::path(std::wstring(name.data(), length));
    name.resize(name.size() * 2);
  }
}

}  // namespace vxhost
