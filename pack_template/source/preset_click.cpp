// A click on a preset button: a new generator (or the selected one) rewritten from the preset's file, then
// the pack's per-preset values, in one undo step; refused when the preset's file cannot be read.
#include <memory>

#include "host/events.h"
#include "host/messages.h"
#include "host/plugin_objects.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "main_dialog.h"
#include "pack_paths.h"
#include "pack_preset_file.h"

namespace sylvanset {

host::BaseObject* MainDialog::CreateGenerator(host::BaseDocument& document) const {
  std::unique_ptr<host::BaseObject> generator = host::AllocObject(pack_.generator.pluginId);
  if (!generator) {
    host::SetStatusText(kPackGeneratorNotFoundText);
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
  // A preset whose file cannot be read is refused before anything is made or changed: a click that gave
  // a tree of the defaults under the preset's name would pass a broken install off as the preset.
  if (!PresetFileIsUsable(pack_.presetFormat(), path, pack_.generator.pluginId)) return false;
  host::StartUndo(*document);
  // Only an existing object can be recorded as changed; a new one is recorded as new once inserted.
  if (target != nullptr) host::AddUndo(*document, host::HOST_UNDO_CHANGE, target);
  if (target == nullptr) target = CreateGenerator(*document);
  if (target == nullptr) {
    host::EndUndo(*document);
    return false;
  }
  LoadPresetFile(*target, pack_.presetFormat(), path);
  pack_.writePresetValues(*target, buttonId);
  host::SendObjectMessage(*target, host::HOST_MSG_UPDATE);
  document->SetActiveObject(target);
  host::PostUpdateEvent();
  host::EndUndo(*document);
  return true;
}

}  // namespace sylvanset
