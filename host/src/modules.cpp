/*
 * Brings plug-in libraries into the process and takes each through a fixed handshake: open, find
 * the entry function, init, load resources, start. LoadFolder gathers the candidate files and
 * passes them to Load one at a time, collecting failures as text so that one bad module does not
 * stop the rest. Loaded modules stay in modules_, where later messages find them by name.
 * UnloadAll runs the sequence backwards and must come before anything the modules' code depends on
 * goes away.
 */
#include "host/modules.h"

#include <algorithm>
#include <filesystem>

#include "host/description.h"
#include "host/registry.h"
#include "host/thread_kept.h"
#include "module_library.h"

namespace host {
namespace fs = std::filesystem;

namespace {

// Looks in the folder itself and one level down: with folder "p", both p/a.so and p/a/a.so are
// found, but p/a/b/a.so is not. A folder that cannot be opened yields an end iterator and so adds
// no files.
std::vector<fs::path> ModuleFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  auto consider = [&](const fs::directory_entry& e) {
    if (e.is_regular_file(ec) && e.path().extension() == kModuleFileExtension) files.push_back(e.path());
  };
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_directory(ec)) {
      for (const auto& inner : fs::directory_iterator(entry.path(), ec)) consider(inner);
    } else {
      consider(entry);
    }
  }
  // Directory iteration has no defined order; sorting makes the load order, and with it the
  // reverse unload order, repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

// What the plug-ins `module` registered name and cannot be found: a description resource (a plug-in
// without one has no settings).
std::vector<std::string> MissingResources(const LoadedModule& module) {
  std::vector<std::string> missing;
  for (const PluginRecord& p : RegisteredPlugins()) {
    if (p.module != module.name) continue;
    Description description;
    if (!p.descriptionName.empty() && !description.LoadResource(p.descriptionName)) {
      missing.push_back("the description resource '" + p.descriptionName + "' of '" + p.name + "' (" +
                        (fs::path(module.folder) / "res" / "description" / (p.descriptionName + ".res")).string() +
                        ")");
    }
  }
  return missing;
}

}  // namespace

std::vector<std::string> ModuleSet::LoadFolder(const std::string& pluginFolder, std::int32_t interfaceVersion) {
  std::vector<std::string> errors;
  std::error_code ec;
  if (!fs::is_directory(pluginFolder, ec)) {
    errors.push_back("plug-in folder not found: " + pluginFolder);
    return errors;
  }
  for (const fs::path& file : ModuleFiles(pluginFolder)) {
    std::string error;
    if (!Load(file.string(), error, interfaceVersion)) errors.push_back(error);
    // Load keeps a module that failed to start, and after an earlier failure the last entry
    // belongs to a previous file. Comparing paths keeps that file's warnings from being reported
    // again here.
    if (!modules_.empty() && modules_.back().file == file.string()) {
      for (const std::string& m : modules_.back().missingResources) {
        errors.push_back("warning: " + file.string() + ": the module lacks " + m);
      }
    }
  }
  return errors;
}

bool ModuleSet::Load(const std::string& file, std::string& error, std::int32_t interfaceVersion) {
  LoadedModule module;
  module.file = file;
  module.name = fs::path(file).stem().string();
  module.folder = fs::path(file).parent_path().string();
  // The name is the file's stem, so p/x.so and p/q/x.so clash. Lookup and unregistering go by
  // name, so the second is refused before its library is opened.
  if (Find(module.name) != nullptr) {
    error = file + ": a module named " + module.name + " is already loaded";
    return false;
  }
  std::string why;
  module.handle = OpenModuleLibrary(file, why);
  if (module.handle == nullptr) {
    error = file + ": not a loadable module (" + why + ")";
    return false;
  }
  module.entry = reinterpret_cast<ModuleEntry>(FindModuleSymbol(module.handle, MODULE_ENTRY_SYMBOL));
  if (module.entry == nullptr) {
    CloseModuleLibrary(module.handle);
    error = file + ": not a module (no " + MODULE_ENTRY_SYMBOL + " entry)";
    return false;
  }
  ModuleInitData init;
  init.interfaceVersion = interfaceVersion;
  // Points into the local record's string, so the module may rely on it only until Load returns.
  init.moduleFolder = module.folder.c_str();
  if (module.entry(MODULE_MSG_SYSTEM_INIT, &init, nullptr, nullptr) != 1) {
    CloseModuleLibrary(module.handle);
    error =
        file + ": the module refused to initialise (host interface version " + std::to_string(interfaceVersion) + ")";
    return false;
  }
  PluginMessageData load{PLUGIN_MSG_LOAD_RESOURCES, nullptr};
  if (module.entry(MODULE_MSG_PLUGIN_MESSAGE, &load, nullptr, nullptr) != 1) {
    // Init has succeeded by now, so the module gets its end message before it is closed; a refused
    // init above is closed without one.
    module.entry(MODULE_MSG_END, nullptr, nullptr, nullptr);
    CloseModuleLibrary(module.handle);
    error = file + ": the module could not load its resources from " + module.folder + "/res";
    return false;
  }
  // Plug-ins registered during the start message are credited to this name, which MissingResources
  // and UnregisterModule match on. It is cleared straight afterwards.
  SetRegisteringModule(module.name);
  module.started = module.entry(MODULE_MSG_START, nullptr, nullptr, nullptr) == 1;
  SetRegisteringModule("");
  if (module.started) module.missingResources = MissingResources(module);
  // Kept even when start failed, so UnloadAll still ends it and removes whatever it registered
  // before failing. A false result therefore does not mean the module is absent from the set.
  modules_.push_back(module);
  if (!module.started) {
    error = file + ": the module failed to start";
    return false;
  }
  return true;
}

void ModuleSet::UnloadAll() {
  // Storage this thread kept for the modules' functions goes before the code that made it.
  ReleaseThreadKept();
  // Newest first. The end message needs the code still mapped, plug-ins are unregistered before
  // the library closes, and the pop comes last because `module` refers to that element.
  while (!modules_.empty()) {
    LoadedModule& module = modules_.back();
    module.entry(MODULE_MSG_END, nullptr, nullptr, nullptr);
    UnregisterModule(module.name);
    CloseModuleLibrary(module.handle);
    modules_.pop_back();
  }
}

const LoadedModule* ModuleSet::Find(const std::string& name) const {
  for (const LoadedModule& m : modules_) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

std::int32_t ModuleSet::SendPluginMessage(const std::string& name, std::int32_t id, void* data) {
  // The message lives on this stack frame, so the module must not keep its address.
  PluginMessageData message{id, data};
  return SendEntryMessage(name, MODULE_MSG_PLUGIN_MESSAGE, &message);
}

std::int32_t ModuleSet::SendEntryMessage(const std::string& name, std::int32_t message, void* p1) {
  const LoadedModule* m = Find(name);
  if (m == nullptr) return -1;
  return m->entry(message, p1, nullptr, nullptr);
}

}  // namespace host
