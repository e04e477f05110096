// Opening a module's shared library through the system's loader: dlopen on POSIX systems, LoadLibrary on
// Windows. One implementation is built, chosen by the build for the target system.
#pragma once

#include <string>

namespace host {

// Opens the library at `file`; nullptr with `r_error` set to the loader's reason when it cannot.
void* OpenModuleLibrary(const std::string& file, std::string& r_error);
// The address of the exported function `name`, or nullptr when the library has none.
void* FindModuleSymbol(void* library, const char* name);
void CloseModuleLibrary(void* library);

}  // namespace host
