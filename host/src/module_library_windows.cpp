#include <windows.h>

#include "host/modules.h"
#include "module_library.h"

namespace host {

const char* const kModuleFileExtension = ".dll";

namespace {

// The system's text for an error code, without its line break.
std::string SystemMessage(DWORD code) {
  char text[512];
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                      text, sizeof text, nullptr);
  std::string message(text, length);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' ')) {
    message.pop_back();
  }
  if (message.empty()) message = "system error " + std::to_string(code);
  return message;
}

}  // namespace

void* OpenModuleLibrary(const std::string& file, std::string& r_error) {
  // The module's own folder is searched for the libraries it needs, and no dialog box is shown for a
  // library that does not load.
  const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE library = LoadLibraryExA(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  const DWORD code = GetLastError();
  SetErrorMode(previousMode);
  if (library == nullptr) r_error = SystemMessage(code);
  return reinterpret_cast<void*>(library);
}

void* FindModuleSymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

void CloseModuleLibrary(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }

}  // namespace host
