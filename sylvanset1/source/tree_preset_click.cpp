// A click on one of the 153 preset buttons: a new tree (or the selected one) rewritten from the preset's
// file, then the preset's profile spline, size factor and index, in one undo step.
#include <memory>

#include "host/events.h"
#include "host/files.h"
#include "host/messages.h"
#include "host/plugin_objects.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "main_dialog.h"
#include "pack_paths.h"
#include "pack_preset_file.h"
#include "tree_pack_checks.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "tree_preset_table.h"
#include "tree_profile_spline.h"

namespace sylvanset1 {
namespace {

bool PresetFileOpens(const host::Filename& path) {
  std::unique_ptr<host::BaseFile> file = host::BaseFile::Alloc();
  return file && file->Open(path, host::HOST_FILE_READ, host::HOST_FILE_ERROR_DIALOG_NOT_OPEN,
                            host::HOST_BYTE_ORDER_INTEL, host::FourCharCode("C4DC"), host::FourCharCode("C4D1"));
}

// A new tree at the top of the document, registered as new in the open undo step; nullptr (with the
// not-found text) when the host cannot make one.
host::BaseObject* CreateTree(host::BaseDocument& document) {
  std::unique_ptr<host::BaseObject> tree = host::AllocObject(ID_TREE_OBJECT);
  if (!tree) {
    host::SetStatusText(kGeneratorNotFoundText);
    return nullptr;
  }
  host::BaseObject* inserted = document.InsertObject(std::move(tree));
  host::AddUndo(document, host::HOST_UNDO_NEW, inserted);
  return inserted;
}

void SetParameter(host::BaseObject& tree, std::int32_t id, const host::ParamValue& value) {
  host::SetObjectParameter(tree, host::DescId{id}, value);
}

}  // namespace

bool MainDialog::ClickPreset(std::int32_t buttonId, host::BaseDocument* document, host::BaseObject* target) const {
  const std::optional<TreePreset> preset = FindTreePresetByButton(buttonId);
  if (!preset || document == nullptr) return false;
  host::StartUndo(*document);
  if (target != nullptr) host::AddUndo(*document, host::HOST_UNDO_CHANGE, target);
  const host::Filename path = sylvanset::PresetsFolder() + preset->file;
  if (target == nullptr) target = CreateTree(*document);
  if (target == nullptr) {
    host::EndUndo(*document);
    return false;
  }
  if (PresetFileOpens(path)) sylvanset::LoadPresetFile(*target, TreePresetFormat(), path);
  SetPresetSplines(*target, preset->first, preset->middle, preset->last);
  host::ParamValue scale;
  scale.SetFloat(preset->sizeFactor);
  SetParameter(*target, TREE_PRESET_SCALE, scale);
  host::ParamValue index;
  index.SetInt32(preset->index);
  SetParameter(*target, TREE_PACK_PRESET_INDEX, index);
  host::SendObjectMessage(*target, host::HOST_MSG_UPDATE);
  document->SetActiveObject(target);
  host::PostUpdateEvent();
  host::EndUndo(*document);
  return true;
}

}  // namespace sylvanset1
