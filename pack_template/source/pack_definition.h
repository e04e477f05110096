// What tells the two packs apart where their module, command and dialog are otherwise one: the command's
// id, icon and emblem, the dialog's title, pages and material options, the generator the presets are made for,
// the preset files, and the pack's own per-preset values and material commands. The template's code is in
// namespace sylvanset, the family name of the two packs it serves (sylvanset1, sylvanset2).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "generator_checks.h"
#include "host/dialog.h"
#include "host/document.h"
#include "host/objects.h"
#include "module_emblem.h"
#include "pack_preset_file.h"

namespace sylvanset {

class MainDialog;

// One page of preset thumbnails: entry i (0 to the pack's preset count - 1) is button firstButton + i,
// showing imagePrefix + i + ".jpg", or, without a prefix, its label + ".jpg".
struct PresetPage {
  std::int32_t pageId;
  const char* tabTitle;
  std::int32_t scrollId;
  std::int32_t gridWidth;
  std::int32_t firstButton;
  const char* imagePrefix;
};

// A button of the materials group.
struct MaterialButton {
  std::int32_t id;
  std::int32_t flags;
  std::int32_t height;
  const char* text;
};

struct PackDefinition {
  // The command.
  std::int32_t commandId;
  const char* iconFile;
  sdk::Emblem emblem;  // what the command's icon and the dialog's title image show

  // The dialog.
  const char* title;
  std::array<const char*, 2> creationEntries;  // "Create New ...", "Modify Selected ..."
  std::span<const PresetPage> pages;
  std::int32_t presetCount;  // entries per page
  std::string_view (*presetLabel)(std::int32_t entry);
  // The pack's own option rows, between the engine row and the buttons; nullptr for none.
  void (*addMaterialOptions)(host::GeDialog& dialog);
  std::span<const MaterialButton> materialButtons;

  // The commands.
  GeneratorPolicy generator;
  const char* selectGeneratorText;  // shown when modify mode finds no generator selected
  const PresetFormat& (*presetFormat)();
  // The shipped preset file behind a preset button, or nothing when the id is no preset button.
  std::optional<std::string> (*presetFile)(std::int32_t buttonId);
  // Writes the per-preset values of the button's preset into the generator after its file.
  void (*writePresetValues)(host::BaseObject& generator, std::int32_t buttonId);
  // The pack's material commands, after the prologue and any preset click; `selection` is the active
  // object when the command began. Answers the command's result; nullptr: every command answers true.
  bool (*materialCommand)(const MainDialog& dialog, std::int32_t id, host::BaseDocument* document,
                          host::BaseObject* selection);
};

}  // namespace sylvanset
