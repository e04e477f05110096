// The sylvanset2 module: the shrub pack's command and dialog.
#include "module_sdk.h"
#include "pack_module.h"
#include "shrub_pack_command.h"

std::int32_t PluginMinimumHostVersion() { return sylvanset::kPackMinimumHostVersion; }

bool PluginStart() { return sylvanset::StartPack(sylvanset2::RegisterShrubPackCommand()); }

void PluginEnd() {}

bool PluginMessage(std::int32_t id, void*) { return sylvanset::PackPluginMessage(id); }
