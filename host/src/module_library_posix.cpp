#include <dlfcn.h>

#include "host/modules.h"
#include "module_library.h"

namespace host {

const char* const kModuleFileExtension = ".so";

// Never unmapped, even when unloaded: a module's thread-local objects are destroyed when their thread
// ends, which for the main thread is after the modules are unloaded, and not every C library (that of
// 64-bit ARM Linux, for one) keeps a module mapped until then.
void* OpenModuleLibrary(const std::string& file, std::string& r_error) {
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (library == nullptr) {
    const char* why = dlerror();
    r_error = why != nullptr ? why : "unknown error";
  }
  return library;
}

void* FindModuleSymbol(void* library, const char* name) { return dlsym(library, name); }

void CloseModuleLibrary(void* library) { dlclose(library); }

}  // namespace host
