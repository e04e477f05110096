// The gadgets of a command's open dialog as a scene names them: what a gadget is called (its kind, id
// and the label beside it), which gadgets a scene may set or press, and a press given by name: a preset
// button by its preset file or its label, or a command that no gadget carries.
#pragma once

#include <cstdint>
#include <string>

#include "app_error.h"
#include "host/dialog.h"

namespace vxhost {

// What a gadget's kind is called: the word a message uses ("bitmap button") and the name in the dialog
// report ("bitmap-button").
struct GadgetKindNames {
  const char* word;
  const char* reported;
};
GadgetKindNames KindNames(const host::DialogGadget& gadget);

// "number 10810 'Leaf Material Count'": the gadget's kind, id and the label it shows or sits beside.
std::string GadgetName(const host::GeDialog& dialog, const host::DialogGadget& gadget);
// The preset file a preset button loads (the button's tooltip), or "" for any other gadget.
std::string PresetFileOf(const host::DialogGadget& gadget);

// Refuses (exit 3, where the scene says `command`) a value that `gadget` cannot take: no such gadget, a
// gadget that holds no value, a combo entry it lacks, a number outside its range.
AppError CheckGadgetValue(const host::GeDialog& dialog, const std::string& command, std::int32_t gadget,
                          std::int32_t value);
// The value of the entry of combo `gadget` whose text is `text` ("VRay" of the render engine); exit 3
// naming the entries when there is none, or when the gadget is not a combo.
AppError FindComboEntry(const host::GeDialog& dialog, const std::string& command, std::int32_t gadget,
                        const std::string& text, std::int32_t& r_value);
// The id a press names: a gadget id that can be used (a button, a bitmap button, a combo or a number
// field) or one of the commands the host delivers without a gadget; by name, a preset button's file, a
// button's label or such a command's name. Anything else is a bad scene (exit 3) naming the nearest.
AppError ResolvePress(const host::GeDialog& dialog, const std::string& command, std::int32_t pressId,
                      const std::string& pressName, std::int32_t& r_id);

// The commands that no gadget carries, delivered by the host as it delivers a gadget's: the content
// packs' user presets.
inline constexpr std::int32_t kSavePresetCommand = 10510;
inline constexpr std::int32_t kLoadPresetCommand = 10520;

// The command that a press of `pressId` or, when it is not empty, of `pressName` delivers without a gadget
// (ResolvePress takes these before any gadget), or 0 for a press of a gadget.
std::int32_t CommandWithoutGadget(std::int32_t pressId, const std::string& pressName);

}  // namespace vxhost
