// The verdanix module: the tree, flower, scatter and rock generators.
#include "grass/grass.h"
#include "host/console.h"
#include "host/module_entry.h"
#include "module_sdk.h"
#include "rock/rock.h"
#include "scatter/qv_scatter.h"
#include "tree/tree_registration.h"

namespace {

constexpr std::int32_t kMessagePrintEmptyLine = 450000215;

}  // namespace

std::int32_t PluginMinimumHostVersion() {
  return 2023000;
}

// Registers in this order and stops at the first registration that fails.
bool PluginStart() {
  return verdanix::RegisterVerdanix() && verdanix::RegisterGrass() && verdanix::RegisterQvScatter() &&
         verdanix::RegisterRock();
}

void PluginEnd() {}

bool PluginMessage(std::int32_t id, void*) {
  if (id == host::PLUGIN_MSG_LOAD_RESOURCES) return sdk::LoadModuleResources();
  if (id == kMessagePrintEmptyLine) host::ConsolePrint("");
  return true;
}
