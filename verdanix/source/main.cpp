// The verdanix module: the generators of its list (generators.cpp).
#include "generators.h"
#include "host/console.h"
#include "host/module_entry.h"
#include "module_sdk.h"

namespace {

constexpr std::int32_t kMessagePrintEmptyLine = 450000215;

}  // namespace

std::int32_t PluginMinimumHostVersion() {
  return 2023000;
}

// Registers the generators in their list's order and stops at the first registration that fails.
bool PluginStart() {
  for (const verdanix::GeneratorRecord* generator : verdanix::Generators()) {
    if (!verdanix::RegisterGenerator(generator->registration)) return false;
  }
  return true;
}

void PluginEnd() {}

bool PluginMessage(std::int32_t id, void*) {
  if (id == host::PLUGIN_MSG_LOAD_RESOURCES) return sdk::LoadModuleResources();
  if (id == kMessagePrintEmptyLine) host::ConsolePrint("");
  return true;
}
