// The dialog's initial values: the engine and the creation mode come back from the two state files.
#include <optional>

#include "main_dialog.h"
#include "pack_ids.h"
#include "pack_paths.h"
#include "pack_state_file.h"

namespace sylvanset {

using namespace pack_ids;

bool MainDialog::InitValues() {
  // A missing or unreadable "engine.txt" leaves both combos unset and "creation.txt" unread.
  const std::optional<std::int32_t> engine = ReadStateFile(PresetsFolder() + PACK_ENGINE_FILE);
  if (!engine) return true;
  SetInt32(PACK_RENDER_ENGINE, *engine);
  const std::optional<std::int32_t> creation = ReadStateFile(PresetsFolder() + PACK_CREATION_FILE);
  if (creation) SetInt32(PACK_CREATION_MODE, *creation);
  return true;
}

}  // namespace sylvanset
