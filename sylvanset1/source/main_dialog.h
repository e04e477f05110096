// MainDialog: the tree pack's window. A title image, the creation mode, three pages of 51 preset
// thumbnails (adult, young, low-polygon) and the material options.
#pragma once

#include <cstdint>

#include "host/container.h"
#include "host/dialog.h"
#include "host/document.h"

namespace sylvanset1 {

class MainDialog : public host::GeDialog {
 public:
  bool CreateLayout() override;
  // Reads "engine.txt" and "creation.txt" into the engine and creation-mode combos.
  bool InitValues() override;
  // Every command runs the prologue (remember the creation mode, the generator and version checks, the
  // modify-mode check), then its own work: a preset click, the material command, or nothing.
  bool Command(std::int32_t id, const host::BaseContainer& message) override;

  // The creation mode of the current (or last) command: true means modify the selected tree.
  bool ModifyMode() const { return modify_; }

 private:
  void RememberCreationMode();
  // The selected tree in modify mode, checked; nullptr (with the message shown) when there is none.
  host::BaseObject* ModifyTarget(host::BaseDocument* document) const;
  bool ClickPreset(std::int32_t buttonId, host::BaseDocument* document, host::BaseObject* target) const;
  bool AddMaterials(host::BaseDocument* document, std::int32_t engine, std::int32_t leafCount) const;
  std::int32_t ReadInt32(std::int32_t id, std::int32_t fallback) const;

  bool modify_ = false;
};

}  // namespace sylvanset1
