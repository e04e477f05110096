// The dialog's command operation: the prologue every command runs, then the command's own work.
#include "host/command_data.h"
#include "host/status_bar.h"
#include "main_dialog.h"
#include "pack_paths.h"
#include "pack_preset_file.h"
#include "pack_state_file.h"
#include "tree_pack_checks.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "tree_preset_table.h"

namespace sylvanset1 {
namespace {

// A missing document and an empty selection both give nullptr, so callers have one case to test.
host::BaseObject* SelectedObject(const host::BaseDocument* document) {
  return document != nullptr ? document->GetActiveObject() : nullptr;
}

// The user-preset commands save or load the selected tree; false when nothing is selected.
bool RunUserPresetCommand(std::int32_t id, host::BaseDocument* document) {
  host::BaseObject* selected = SelectedObject(document);
  if (selected == nullptr) return false;
  // A selected object that is not a tree is left alone, yet the answer is true, so Command goes on
  // to its remaining checks.
  if (!IsTree(selected)) return true;
  if (id == PACK_SAVE_PRESET) {
    sylvanset::SavePresetFile(*selected, TreePresetFormat());
  } else {
    sylvanset::LoadUserPresetFile(*selected, TreePresetFormat());
  }
  return true;
}

}  // namespace

bool MainDialog::Command(std::int32_t id, const host::BaseContainer&) {
  RememberCreationMode();
  host::BaseDocument* document = host::GetActiveDocument();
  // These commands do their work before the generator and modify-mode checks, so Command can still
  // return false after a preset was saved or loaded.
  if (id == PACK_SAVE_PRESET || id == PACK_LOAD_PRESET) {
    if (!RunUserPresetCommand(id, document)) return false;
  } else if (id == PACK_REMOVE_UNUSED_MATERIALS) {
    host::CallCommand(host::ID_HOST_REMOVE_UNUSED_MATERIALS, 0);
  }
  if (!CheckTreeGenerator()) return false;
  // Stays nullptr in create mode, and ClickPreset receives it that way.
  host::BaseObject* target = nullptr;
  if (modify_) {
    target = ModifyTarget(document);
    if (target == nullptr) return false;
  }
  if (FindTreePresetByButton(id)) {
    if (!ClickPreset(id, document, target)) return false;
  }
  const std::int32_t engine = ReadInt32(PACK_RENDER_ENGINE, -1);
  const std::int32_t leafCount = ReadInt32(PACK_LEAF_COUNT, 1);
  if (id == PACK_ADD_MATERIALS) return AddMaterials(document, engine, leafCount);
  return true;
}

void MainDialog::RememberCreationMode() {
  // The fallback -1 is no entry of the combo, so an unreadable mode counts as creating a new tree.
  modify_ = ReadInt32(PACK_CREATION_MODE, -1) == PACK_MODIFY_SELECTED;
  // The file holds a single character, which works only while both mode values lie between 0 and
  // 9; a value of 1 is written as '1'.
  const char digit = static_cast<char>('0' + (modify_ ? PACK_MODIFY_SELECTED : PACK_CREATE_NEW));
  sylvanset::WriteStateFile(sylvanset::PresetsFolder() + sylvanset::PACK_CREATION_FILE, digit);
}

host::BaseObject* MainDialog::ModifyTarget(host::BaseDocument* document) const {
  host::BaseObject* selected = SelectedObject(document);
  // The selection may be nullptr here, so the dereference further down relies on IsTree answering
  // false for it.
  if (!IsTree(selected)) {
    host::ClearStatus();
    host::SetStatusText(kSelectTreeText);
    return nullptr;
  }
  return CheckTreeVersion(*selected) ? selected : nullptr;
}

std::int32_t MainDialog::ReadInt32(std::int32_t id, std::int32_t fallback) const {
  std::int32_t value = fallback;
  // The fallback is returned explicitly, whatever a failed GetInt32 may have left in value.
  return GetInt32(id, value) ? value : fallback;
}

}  // namespace sylvanset1
