// A click on a preset button: a new generator (or the selected one) rewritten from the preset's file, then
// the pack's per-preset values, in one undo step.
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

namespace sylvanset {
namespace {

bool PresetFileOpens(const host::Filename& path) {
  std::unique_ptr<host::BaseFile> file = host::BaseFile::Alloc();
  return file && file->Open(path, host::HOST_FILE_READ, host::HOST_FILE_ERROR_DIALOG_NOT_OPEN,
                            host::HOST_BYTE_ORDER_INTEL, host::FourCharCode("C4DC"), host::FourCharCode("C4D1"));
}

}  // namespace

host::BaseObject* MainDialog::CreateGenerator(host::BaseDocument& document) const {
  std::unique_ptr<host::BaseObject> generator = host::AllocObject(pack_.generator.pluginId);
  if (!generator) {
    host::SetStatusText(PACK_GENERATOR_NOT_FOUND_TEXT);
    return nullptr;
  }
  host::BaseObject* inserted = document.InsertObject(std::move(generator));
  host::AddUndo(document, host::HOST_UNDO_NEW, inserted);
  return inserted;
}

bool MainDialog::ClickPreset(std::int32_t buttonId, const std::string& file, host::BaseDocument* document,
                             host::BaseObject* target) const {
  if (document == nullptr) return false;
  const host::Filename path = PresetsFolder() + file;
  const bool presetPresent = PresetFileOpens(path);
  if (presetPresent && !PresetFileIsWhole(pack_.presetFormat(), path)) return false;
  host::StartUndo(*document);
  // Only an existing object can be recorded as changed; a new one is recorded as new once inserted.
  if (target != nullptr) host::AddUndo(*document, host::HOST_UNDO_CHANGE, target);
  if (target == nullptr) target = CreateGenerator(*document);
  if (target == nullptr) {
    host::EndUndo(*document);
    return false;
  }
  if (presetPresent) LoadPresetFile(*target, pack_.presetFormat(), path);
  pack_.writePresetValues(*target, buttonId);
  host::SendObjectMessage(*target, host::HOST_MSG_UPDATE);
  document->SetActiveObject(target);
  host::PostUpdateEvent();
  host::EndUndo(*document);
  return true;
}

}  // namespace sylvanset
