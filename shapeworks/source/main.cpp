// The shapeworks module: its only job is to install the geometry function table.
#include "host/module_entry.h"
#include "install.h"
#include "module_sdk.h"

std::int32_t PluginMinimumHostVersion() { return 23000; }

bool PluginStart() { return shapeworks::InstallShapeworks(); }

void PluginEnd() {}

bool PluginMessage(std::int32_t id, void*) {
  if (id == host::PLUGIN_MSG_LOAD_RESOURCES) return sdk::LoadModuleResources();
  return true;
}
