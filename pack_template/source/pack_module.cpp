/*
 * Start and message handling for a pack's module.
 */
#include "pack_module.h"

#include "host/module_entry.h"
#include "module_sdk.h"
#include "pack_ids.h"
#include "pack_paths.h"
#include "pack_state_file.h"

namespace sylvanset {
namespace {

constexpr std::int32_t kPluginMessageAny = 0;

}  // namespace

bool StartPack(bool registered) {
  // Written whether or not registration succeeded. The mode is stored as a digit character, so
  // value 0 becomes '0'; this form only fits values 0 to 9.
  WriteStateFile(PresetsFolder() + PACK_CREATION_FILE, static_cast<char>('0' + pack_ids::PACK_CREATE_NEW));
  return registered;
}

bool PackPluginMessage(std::int32_t id) {
  if (id == kPluginMessageAny) return true;
  if (id == host::PLUGIN_MSG_LOAD_RESOURCES) return sdk::LoadModuleResources();
  return false;
}

}  // namespace sylvanset
