// The plug-in registry. Plug-ins are keyed by (plug-in type, id): one id can name several plug-ins of
// different types (the flower object and the function library share one id).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class BaseData;
class NodeData;
class BaseBitmap;
using NodeDataAllocator = NodeData* (*)();

// Plug-in types. 0 asks for any type in a lookup.
constexpr std::int32_t HOST_PLUGIN_TYPE_ANY = 0;
constexpr std::int32_t HOST_PLUGIN_TYPE_OBJECT = 5;
constexpr std::int32_t HOST_PLUGIN_TYPE_COMMAND = 6;
constexpr std::int32_t HOST_PLUGIN_TYPE_LIBRARY = 17;
// Plug-ins of outside parties that the host stands in for (render engines).
constexpr std::int32_t HOST_PLUGIN_TYPE_STAND_IN = 200;

// Object info flags.
constexpr std::int32_t HOST_OBJECT_GENERATOR = 4;
constexpr std::int32_t HOST_OBJECT_INPUT = 8;

struct PluginRecord {
  std::int32_t type = 0;
  std::int32_t id = 0;
  std::string name;
  std::int32_t info = 0;
  NodeDataAllocator allocator = nullptr;
  std::string descriptionName;
  std::string iconPath;  // empty when registered without an icon
  std::int32_t level = 0;
  void* libraryRecord = nullptr;  // kept as the raw pointer the library registered
  BaseData* instance = nullptr;   // a command's object, owned by the host from its registration on
  std::string help;
  std::string module;  // the module that was starting when it registered
};

bool RegisterObjectPlugin(std::int32_t id, const std::string& name, std::int32_t info, NodeDataAllocator allocator,
                          const std::string& descriptionName, const BaseBitmap* icon, std::int32_t level);
bool RegisterLibrary(std::int32_t id, void* record);
// Registers a command plug-in. The host owns `command` from here on, also when the registration is
// refused, and destroys it through its deleting destructor when it releases the plug-in.
bool RegisterCommandPlugin(std::int32_t id, const std::string& name, std::int32_t info, const BaseBitmap* icon,
                           const std::string& help, BaseData* command);

// Registers a stand-in plug-in record, and removes it again.
bool RegisterStandInPlugin(std::int32_t id, const std::string& name);
void UnregisterStandInPlugin(std::int32_t id);

// The plug-in of that id and type (any type for HOST_PLUGIN_TYPE_ANY, the first registered), or nullptr.
const PluginRecord* FindPlugin(std::int32_t id, std::int32_t type);
// The first registered plug-in of that name and type (any type for HOST_PLUGIN_TYPE_ANY), or nullptr.
const PluginRecord* FindPluginByName(const std::string& name, std::int32_t type);
// The record a library registered under `id`, or nullptr. Every call is counted.
void* FindLibrary(std::int32_t id);
std::int64_t LibraryLookupCount();
// The ids of the libraries looked up and not found since the registry was last reset, each once, in the
// order first asked for: what a module needed from another module that is not loaded.
std::vector<std::int32_t> MissingLibraries();

std::vector<PluginRecord> RegisteredPlugins();

// For tests and the host program.
void ResetRegistry();
// Registrations of this id are refused (test hook for failing registrations); 0 clears the refusal.
void RefuseRegistrationOf(std::int32_t id);
// Removes every plug-in a module registered (the module is being unloaded).
void UnregisterModule(const std::string& module);
// The module name recorded with the registrations that follow.
void SetRegisteringModule(const std::string& module);

}  // namespace host
