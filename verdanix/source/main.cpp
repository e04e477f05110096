// The verdanix module: the tree, flower, scatter and rock generators.
#include "host/console.h"
#include "host/module_entry.h"
#include "module_sdk.h"

namespace {

constexpr std::int32_t kMessagePrintEmptyLine = 450000215;

}  // namespace

std::int32_t PluginMinimumHostVersion() { return 2023000; }

bool PluginStart() { return true; }

void PluginEnd() {}

bool PluginMessage(std::int32_t id, void*) {
  if (id == host::PLUGIN_MSG_LOAD_RESOURCES) return sdk::LoadModuleResources();
  if (id == kMessagePrintEmptyLine) host::ConsolePrint("");
  return true;
}
