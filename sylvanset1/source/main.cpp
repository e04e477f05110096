// The sylvanset1 module: the tree pack's command and dialog.
#include "host/module_entry.h"
#include "module_sdk.h"
#include "pack_paths.h"
#include "pack_state_file.h"
#include "tree_pack_command.h"
#include "tree_pack_ids.h"

namespace {

constexpr std::int32_t kPluginMessageAny = 0;

}  // namespace

std::int32_t PluginMinimumHostVersion() { return 2023000; }

// Registers the command, then resets the creation mode so that the dialog opens in "Create New Tree"
// after every start of the host. Start fails when the command could not be registered.
bool PluginStart() {
  const bool registered = sylvanset1::RegisterTreePackCommand();
  sylvanset::WriteStateFile(sylvanset::PresetsFolder() + sylvanset::PACK_CREATION_FILE,
                            static_cast<char>('0' + sylvanset1::PACK_CREATE_NEW));
  return registered;
}

void PluginEnd() {}

bool PluginMessage(std::int32_t id, void*) {
  if (id == kPluginMessageAny) return true;
  if (id == host::PLUGIN_MSG_LOAD_RESOURCES) return sdk::LoadModuleResources();
  return false;
}
