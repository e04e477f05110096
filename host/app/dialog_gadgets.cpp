/*
 * Turns the ids and names that a scene gives for an open dialog into checked values and pressable
 * ids, or into an error message that points to alternatives. When an id finds no usable gadget,
 * the same predicate that describes the use, TakesValue or CanBePressed, filters what
 * NearestGadgets offers. An empty AppError means success. Nothing is kept between calls: the
 * answers come from the dialog passed in and the constant tables.
 */
#include "dialog_gadgets.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <vector>

#include "nearest_names.h"
#include "quoted_input.h"

namespace vxhost {
namespace {

struct NamedCommand {
  const char* name;
  std::int32_t id;
};

// Presses by id and by name both read this table, so an entry added here becomes pressable either
// way and joins the suggestions for a mistyped name. No entry may have id 0, which
// CommandWithoutGadget returns for no match.
constexpr NamedCommand kCommandsWithoutGadget[] = {
    {"Save Preset", kSavePresetCommand},
    {"Load Preset", kLoadPresetCommand},
};

// In the order of host::GadgetKind.
constexpr GadgetKindNames kKindNames[] = {
    {"dialog", "dialog"},
    {"group", "group"},
    {"group", "tab-group"},
    {"group", "scroll-group"},
    {"text", "text"},
    {"combo", "combo"},
    {"number", "number"},
    {"button", "button"},
    {"custom gadget", "custom"},
};
constexpr GadgetKindNames kBitmapButtonNames = {"bitmap button", "bitmap-button"};
constexpr GadgetKindNames kUnknownKindNames = {"gadget", "gadget"};

bool IsBitmapButton(const host::DialogGadget& gadget) {
  return gadget.kind == host::GadgetKind::kCustomGui && gadget.customGuiType == host::ID_HOST_BITMAP_BUTTON_GUI;
}

bool TakesValue(const host::DialogGadget& gadget) {
  return gadget.kind == host::GadgetKind::kComboBox || gadget.kind == host::GadgetKind::kNumberArrows;
}

// Combos and number fields count as pressable by id; the search by name in ResolvePress leaves
// them out.
bool CanBePressed(const host::DialogGadget& gadget) {
  return gadget.kind == host::GadgetKind::kButton || IsBitmapButton(gadget) || TakesValue(gadget);
}

// The group that holds `gadget`, searched from `group`; nullptr when it is not below it.
const host::DialogGadget* ParentOf(const host::DialogGadget& group, const host::DialogGadget& gadget) {
  for (const auto& child : group.children) {
    // Compares addresses, not ids, so two gadgets that share an id are still told apart. The root
    // is nobody's child and yields nullptr.
    if (child.get() == &gadget) return &group;
    if (const host::DialogGadget* found = ParentOf(*child, gadget)) return found;
  }
  return nullptr;
}

// What the user reads on or beside the gadget: a button's or text's own words, else the first text of
// its group (a number field's row, a preset button's cell).
std::string Label(const host::GeDialog& dialog, const host::DialogGadget& gadget) {
  const bool ownWords = gadget.kind == host::GadgetKind::kButton || gadget.kind == host::GadgetKind::kStaticText ||
                        gadget.kind == host::GadgetKind::kGroup || gadget.kind == host::GadgetKind::kTabGroup;
  if (ownWords) return gadget.text;
  const host::DialogGadget* parent = ParentOf(dialog.Root(), gadget);
  if (parent == nullptr) return "";
  // The first text in the group wins wherever it stands: in a row of text 'Width', a number field
  // and text 'cm', the number field is labelled 'Width'.
  for (const auto& sibling : parent->children) {
    if (sibling->kind == host::GadgetKind::kStaticText) return sibling->text;
  }
  return "";
}

// Up to three gadgets that `usable` accepts, nearest to `id` by number, as "A, B or C".
template <typename Usable>
std::string NearestGadgets(const host::GeDialog& dialog, std::int32_t id, const Usable& usable) {
  std::vector<const host::DialogGadget*> found;
  for (const host::DialogGadget* gadget : dialog.Gadgets()) {
    if (!usable(*gadget)) continue;
    if (std::none_of(found.begin(), found.end(),
                     [gadget](const host::DialogGadget* g) { return g->id == gadget->id; })) {
      found.push_back(gadget);
    }
  }
  // Widened to 64 bits before subtracting: for ids 2147483647 and -1 the difference, 2147483648,
  // does not fit in 32 bits.
  const auto distance = [id](const host::DialogGadget* g) { return std::llabs(std::int64_t{g->id} - id); };
  // Stable, so equally near gadgets keep the dialog's order: for 15, the ids 10 and 20 are both 5
  // away and the one listed first stays first.
  std::stable_sort(found.begin(), found.end(),
                   [&](const host::DialogGadget* a, const host::DialogGadget* b) { return distance(a) < distance(b); });
  // The minimum keeps resize from growing a shorter list, which would add null pointers that the
  // loop below dereferences.
  found.resize(std::min<std::size_t>(found.size(), 3));
  std::string text;
  for (std::size_t i = 0; i < found.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == found.size() ? " or " : ", ") + GadgetName(dialog, *found[i]);
  }
  return text;
}

std::string DialogOf(const std::string& command) { return "the dialog of " + QuotedInput(command); }

std::string Nearest(const std::string& names) { return names.empty() ? "" : " (nearest: " + names + ")"; }

// `use` is the verb that ends the message, "set" or "press"; `usable` must be the predicate for
// that same use, or the message would suggest gadgets that are refused in turn.
AppError NoGadget(const host::GeDialog& dialog, const std::string& command, std::int32_t id, const char* use,
                  bool (*usable)(const host::DialogGadget&)) {
  return Fail(kExitScene, DialogOf(command) + " has no gadget " + std::to_string(id) + " to " + use +
                              Nearest(NearestGadgets(dialog, id, usable)));
}

const NamedCommand* FindCommandWithoutGadget(std::int32_t id) {
  for (const NamedCommand& c : kCommandsWithoutGadget) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

}  // namespace

std::int32_t CommandWithoutGadget(std::int32_t pressId, const std::string& pressName) {
  for (const NamedCommand& c : kCommandsWithoutGadget) {
    // A name that is not empty decides alone and the id is ignored: id 10520 with the name "Save
    // Preset" gives 10510.
    if (pressName.empty() ? c.id == pressId : pressName == c.name) return c.id;
  }
  return 0;
}

GadgetKindNames KindNames(const host::DialogGadget& gadget) {
  // Must come before the table: a bitmap button's kind is the custom one, whose row would call it
  // "custom gadget".
  if (IsBitmapButton(gadget)) return kBitmapButtonNames;
  const auto kind = static_cast<std::size_t>(gadget.kind);
  // The kind is the index, so a new kind needs its row at the same position; a value past the end
  // gets the generic name instead of reading outside the table.
  return kind < std::size(kKindNames) ? kKindNames[kind] : kUnknownKindNames;
}

std::string GadgetName(const host::GeDialog& dialog, const host::DialogGadget& gadget) {
  const std::string label = Label(dialog, gadget);
  return std::string(KindNames(gadget).word) + " " + std::to_string(gadget.id) + (label.empty() ? "" : " '" + label + "'");
}

std::string PresetFileOf(const host::DialogGadget& gadget) {
  if (!IsBitmapButton(gadget)) return "";
  return gadget.settings.GetString(host::ID_HOST_BITMAP_BUTTON_TOOLTIP, "");
}

AppError CheckGadgetValue(const host::GeDialog& dialog, const std::string& command, std::int32_t id,
                          std::int32_t value) {
  const host::DialogGadget* gadget = dialog.FindGadget(id);
  if (gadget == nullptr) return NoGadget(dialog, command, id, "set", &TakesValue);
  const std::string name = GadgetName(dialog, *gadget);
  if (!TakesValue(*gadget)) {
    return Fail(kExitScene, DialogOf(command) + ": " + name + " holds no value to set" +
                                Nearest(NearestGadgets(dialog, id, &TakesValue)));
  }
  // A combo without entries has nothing to check against and accepts whatever value is given.
  // Otherwise the value must equal an entry's number, not its position: with entries 0, 2 and 5,
  // the value 1 is refused.
  if (gadget->kind == host::GadgetKind::kComboBox && !gadget->entries.empty()) {
    std::string allowed;
    for (const auto& [entry, text] : gadget->entries) {
      if (entry == value) return {};
      allowed += (allowed.empty() ? "" : ", ") + std::to_string(entry) + " (" + text + ")";
    }
    return Fail(kExitScene,
                DialogOf(command) + ": " + name + " is a choice of " + allowed + ", not " + std::to_string(value));
  }
  // Both bounds are allowed: with 1 .. 3, the values 1 and 3 pass and 4 is refused.
  if (gadget->kind == host::GadgetKind::kNumberArrows && (value < gadget->minimum || value > gadget->maximum)) {
    return Fail(kExitScene, DialogOf(command) + ": " + name + " takes " + std::to_string(gadget->minimum) + " .. " +
                                std::to_string(gadget->maximum) + ", not " + std::to_string(value));
  }
  return {};
}

AppError FindComboEntry(const host::GeDialog& dialog, const std::string& command, std::int32_t id,
                        const std::string& text, std::int32_t& r_value) {
  const host::DialogGadget* gadget = dialog.FindGadget(id);
  const auto isCombo = [](const host::DialogGadget& g) { return g.kind == host::GadgetKind::kComboBox; };
  if (gadget == nullptr) return NoGadget(dialog, command, id, "set", &TakesValue);
  if (!isCombo(*gadget)) {
    return Fail(kExitScene, DialogOf(command) + ": " + GadgetName(dialog, *gadget) +
                                " has no entries to name; it takes a whole number, not \"" + text + "\"");
  }
  std::vector<std::string> known;
  for (const auto& [value, entry] : gadget->entries) {
    // The text must match exactly, case included. If two entries share a text the first wins, and
    // r_value stays untouched when none matches.
    if (entry == text) {
      r_value = value;
      return {};
    }
    known.push_back(entry);
  }
  return Fail(kExitScene, DialogOf(command) + ": " + GadgetName(dialog, *gadget) + " has no entry " +
                              QuotedInput(text) + Nearest(NearestNames(text, known)));
}

AppError ResolvePress(const host::GeDialog& dialog, const std::string& command, std::int32_t pressId,
                      const std::string& pressName, std::int32_t& r_id) {
  if (pressName.empty()) {
    // Set before the checks, so r_id holds the pressed id even when an error comes back; the
    // returned error decides whether it may be used.
    r_id = pressId;
    if (FindCommandWithoutGadget(pressId) != nullptr) return {};
    const host::DialogGadget* gadget = dialog.FindGadget(pressId);
    if (gadget == nullptr) return NoGadget(dialog, command, pressId, "press", &CanBePressed);
    if (!CanBePressed(*gadget)) {
      return Fail(kExitScene, DialogOf(command) + ": " + GadgetName(dialog, *gadget) + " cannot be pressed" +
                                  Nearest(NearestGadgets(dialog, pressId, &CanBePressed)));
    }
    return {};
  }
  // A command's name wins over a button with the same label, in agreement with
  // CommandWithoutGadget, which looks at no gadgets at all.
  for (const NamedCommand& c : kCommandsWithoutGadget) {
    if (pressName == c.name) {
      r_id = c.id;
      return {};
    }
  }
  // A preset file names one button; a label may stand for several (the tree pack's three pages label
  // their presets alike, their files differ), so files are matched first.
  std::vector<const host::DialogGadget*> matches;
  std::vector<std::string> known;
  for (const bool byFile : {true, false}) {
    for (const host::DialogGadget* gadget : dialog.Gadgets()) {
      if (gadget->kind != host::GadgetKind::kButton && !IsBitmapButton(*gadget)) continue;
      const std::string name = byFile ? PresetFileOf(*gadget) : Label(dialog, *gadget);
      if (name.empty()) continue;
      known.push_back(name);
      if (name == pressName && std::find(matches.begin(), matches.end(), gadget) == matches.end()) {
        matches.push_back(gadget);
      }
    }
    // A hit by file ends the search before labels are read, so another button whose label equals
    // that file name cannot make the press ambiguous.
    if (!matches.empty()) break;
  }
  for (const NamedCommand& c : kCommandsWithoutGadget) known.emplace_back(c.name);
  if (matches.size() == 1) {
    r_id = matches.front()->id;
    return {};
  }
  if (matches.empty()) {
    return Fail(kExitScene, DialogOf(command) + " has no button or preset named " + QuotedInput(pressName) +
                                Nearest(NearestNames(pressName, known)));
  }
  // Several matches are refused rather than settled by order. The message tells them apart by id,
  // with the file where there is one: "12 ('a.png'), 14".
  std::string which;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const std::string file = PresetFileOf(*matches[i]);
    which += (i == 0 ? "" : ", ") + std::to_string(matches[i]->id) + (file.empty() ? "" : " ('" + file + "')");
  }
  return Fail(kExitScene, DialogOf(command) + ": " + QuotedInput(pressName) + " labels " +
                              std::to_string(matches.size()) + " gadgets, " + which +
                              "; press one by its preset file or id");
}

}  // namespace vxhost
