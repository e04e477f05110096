// The module-side state the entry keeps: folder, resource strings and load count.
#pragma once

#include <cstdint>
#include <string>

namespace sdk {

// The module's own folder, remembered at the first system init ("" before).
const std::string& ModuleFolder();
// A path under the module's folder, from a "/"-separated relative one, joined with the system's separator.
std::string ModulePath(const std::string& relative);
// The module's resource string `id`; "" while the resources are not loaded.
std::string ModuleString(std::int32_t id);
// The resource loader: strings and descriptions of this module.
bool LoadModuleResources();
// How many system inits are outstanding.
int LoadCount();
// Counts one system init; true (and the folder kept) only for the first.
bool BeginLoad(const std::string& folder);
// Counts one end; true only for the last, which also releases the strings.
bool EndLoad();

}  // namespace sdk
