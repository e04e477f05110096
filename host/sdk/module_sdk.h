// What every module provides to, and gets from, the shared module entry.
#pragma once

#include <cstdint>
#include <string>

// Provided by each module.
bool PluginStart();
void PluginEnd();
bool PluginMessage(std::int32_t id, void* data);
// The lowest host interface version the module works with.
std::int32_t PluginMinimumHostVersion();

namespace sdk {

// The module's own folder, remembered at system init ("" before).
const std::string& ModuleFolder();
// A path under the module's folder.
std::string ModulePath(const std::string& relative);
// The module's resource string `id`; "" while the resources are not loaded.
std::string ModuleString(std::int32_t id);
// The resource loader: strings and descriptions of this module.
bool LoadModuleResources();
// How many system inits are outstanding (the load count).
int LoadCount();

}  // namespace sdk
