// The sylvanset1 module: the tree pack's command and dialog.
#include "module_sdk.h"
#include "pack_module.h"
#include "tree_pack_command.h"

std::int32_t PluginMinimumHostVersion() { return sylvanset::kPackMinimumHostVersion; }

bool PluginStart() { return sylvanset::StartPack(sylvanset::RegisterPackCommand<sylvanset1::Verdanix1SylvanSet1Dialog>()); }

void PluginEnd() {}

bool PluginMessage(std::int32_t id, void*) { return sylvanset::PackPluginMessage(id); }
