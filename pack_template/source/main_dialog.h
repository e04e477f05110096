// MainDialog: a pack's window. A title image, the creation mode, the pages of preset thumbnails and the
// material options, laid out and handled as the pack's definition says.
#pragma once

#include <cstdint>
#include <string>

#include "host/container.h"
#include "host/dialog.h"
#include "host/document.h"
#include "pack_definition.h"

namespace sylvanset {

// The title image in the thumbnail folder.
inline constexpr const char* kPackTitleImageFile = "title.jpg";
// The image in the thumbnail folder of entry `entry` of a page.
std::string ThumbnailFile(const PresetPage& page, const PackDefinition& pack, std::int32_t entry);

class MainDialog : public host::GeDialog {
 public:
  explicit MainDialog(const PackDefinition& pack) : pack_(pack) {}

  bool CreateLayout() override;
  // Reads "engine.txt" and "creation.txt" into the engine and creation-mode combos.
  bool InitValues() override;
  // Every command runs the prologue (remember the creation mode, the user-preset commands, the generator
  // and version checks, the modify-mode check), then its own work: a preset click, then the pack's
  // material commands.
  bool Command(std::int32_t id, const host::BaseContainer& message) override;

  // The creation mode of the current (or last) command: true means modify the selected generator.
  bool ModifyMode() const { return modify_; }
  // The gadget's integer value, or `fallback` when it has none.
  std::int32_t ReadInt32(std::int32_t id, std::int32_t fallback) const;

 private:
  void RememberCreationMode();
  // The user-preset commands save or load the selected generator; false when nothing is selected or the
  // chosen preset file is too short to load.
  bool RunUserPresetCommand(std::int32_t id, host::BaseObject* selection) const;
  // The selected generator in modify mode, checked; nullptr (with the message shown) when there is none.
  host::BaseObject* ModifyTarget(host::BaseObject* selection) const;
  // A new generator at the top of the document, registered as new in the open undo step; nullptr (with
  // the not-found text) when the host cannot make one.
  host::BaseObject* CreateGenerator(host::BaseDocument& document) const;
  bool ClickPreset(std::int32_t buttonId, const std::string& file, host::BaseDocument* document,
                   host::BaseObject* target) const;

  const PackDefinition& pack_;
  bool modify_ = false;
};

}  // namespace sylvanset
