// The dialog's command operation: the prologue every command runs, then the command's own work.
#include "host/command_data.h"
#include "host/status_bar.h"
#include "main_dialog.h"
#include "pack_ids.h"
#include "pack_paths.h"
#include "pack_preset_file.h"
#include "pack_state_file.h"

namespace sylvanset {

using namespace pack_ids;

bool MainDialog::Command(std::int32_t id, const host::BaseContainer&) {
  host::BaseDocument* document = host::GetActiveDocument();
  host::BaseObject* selection = document != nullptr ? document->GetActiveObject() : nullptr;
  // Must run before modify_ is read below, so that the command follows the combo's present setting
  // and not that of the previous command.
  RememberCreationMode();
  // A user-preset command that succeeds does not end here; it continues through the checks below
  // like any other id.
  if (id == PACK_SAVE_PRESET || id == PACK_LOAD_PRESET) {
    if (!RunUserPresetCommand(id, selection)) return false;
  } else if (id == PACK_REMOVE_UNUSED_MATERIALS) {
    host::CallCommand(host::ID_HOST_REMOVE_UNUSED_MATERIALS, 0);
  }
  if (!CheckGenerator(pack_.generator)) return false;
  // Stays null in create mode, which is how ClickPreset is told that there is no generator to
  // modify.
  host::BaseObject* target = nullptr;
  if (modify_) {
    target = ModifyTarget(selection);
    if (target == nullptr) return false;
  }
  if (const std::optional<std::string> file = pack_.presetFile(id)) {
    if (!ClickPreset(id, *file, document, target)) return false;
  }
  if (pack_.materialCommand == nullptr) return true;
  // Receives the original selection, not `target`, so in create mode it can be null or an object
  // of another type.
  return pack_.materialCommand(*this, id, document, selection);
}

void MainDialog::RememberCreationMode() {
  // A combo without a value reads as -1 and counts as create-new.
  modify_ = ReadInt32(PACK_CREATION_MODE, -1) == PACK_MODIFY_SELECTED;
  // The state file holds one character, so both mode values have to lie between 0 and 9.
  const char digit = static_cast<char>('0' + (modify_ ? PACK_MODIFY_SELECTED : PACK_CREATE_NEW));
  WriteStateFile(PresetsFolder() + PACK_CREATION_FILE, digit);
}

bool MainDialog::RunUserPresetCommand(std::int32_t id, host::BaseObject* selection) const {
  if (selection == nullptr) return false;
  // Another kind of object is left alone without failing the command; in modify mode ModifyTarget
  // then rejects it with a status text.
  if (!IsGenerator(selection, pack_.generator)) return true;
  if (id == PACK_SAVE_PRESET) {
    SavePresetFile(*selection, pack_.presetFormat());
    return true;
  }
  // A cancelled load is the user's choice; a refused file is a failure the user must hear of.
  const PresetLoad load = LoadUserPresetFile(*selection, pack_.presetFormat());
  return load != PresetLoad::kTooShort && load != PresetLoad::kRefused;
}

host::BaseObject* MainDialog::ModifyTarget(host::BaseObject* selection) const {
  if (!IsGenerator(selection, pack_.generator)) {
    host::ClearStatus();
    host::SetStatusText(pack_.selectGeneratorText);
    return nullptr;
  }
  return CheckGeneratorVersion(*selection, pack_.generator) ? selection : nullptr;
}

std::int32_t MainDialog::ReadInt32(std::int32_t id, std::int32_t fallback) const {
  std::int32_t value = fallback;
  // Returns the fallback on failure whatever the call may have left in `value`.
  return GetInt32(id, value) ? value : fallback;
}

}  // namespace sylvanset
