// Loading modules from a plug-in folder: each module is a shared library in its own sub-folder (which
// holds its res/). The host sends system init, loads resources and starts each module; at the end it sends
// end and unloads them in reverse order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/module_entry.h"

namespace host {

// The file name ending of a loadable module on this system, with its dot: ".so", or ".dll" on Windows.
extern const char* const kModuleFileExtension;

struct LoadedModule {
  std::string name;    // file name without extension
  std::string file;    // full path of the shared library
  std::string folder;  // the module's folder
  void* handle = nullptr;
  ModuleEntry entry = nullptr;
  bool started = false;
  // What the started module's plug-ins name and its folder lacks: description resources.
  std::vector<std::string> missingResources;
};

class ModuleSet {
 public:
  ModuleSet() = default;
  ModuleSet(const ModuleSet&) = delete;
  ModuleSet& operator=(const ModuleSet&) = delete;
  ~ModuleSet() { UnloadAll(); }

  // Loads every module file (ending in kModuleFileExtension) found in `pluginFolder` and its direct
  // sub-folders, in name order. Returns one line per module that could not be loaded, naming its file, and
  // one line starting "warning: " per resource a loaded module lacks; the others load all the same.
  std::vector<std::string> LoadFolder(const std::string& pluginFolder,
                                      std::int32_t interfaceVersion = HOST_INTERFACE_VERSION);
  // Loads one module: open, system init, resources, start. False with `error` set when any step but
  // start fails (the module is then unloaded again). A module whose start fails stays loaded, not started.
  bool Load(const std::string& file, std::string& error,
            std::int32_t interfaceVersion = HOST_INTERFACE_VERSION);
  // Sends end to every module and unloads them, last loaded first.
  void UnloadAll();

  const std::vector<LoadedModule>& Modules() const { return modules_; }
  const LoadedModule* Find(const std::string& name) const;
  // Sends a plug-in message to a module; -1 when there is no such module.
  std::int32_t SendPluginMessage(const std::string& name, std::int32_t id, void* data = nullptr);
  // Sends a raw entry message (system init, end, version query) to a loaded module.
  std::int32_t SendEntryMessage(const std::string& name, std::int32_t message, void* p1 = nullptr);

 private:
  std::vector<LoadedModule> modules_;
};

}  // namespace host
