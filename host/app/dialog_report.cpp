/*
 * Opens a command's dialog by running the command, then walks the gadget tree and writes it as
 * indented text. PrintGadgets recurses through the children and asks Holds for the end of each
 * line, whose pieces each start with a space so that absent ones leave no gap.
 */
#include "dialog_report.h"

#include <limits>
#include <string>

#include "dialog_gadgets.h"
#include "host/command_data.h"
#include "host/dialog.h"
#include "host/document.h"
#include "host/objects.h"

namespace vxhost {
namespace {

// What the gadget holds beyond its label: " value=3 entries=0:\"Cinema 4D\",1:\"Octane\"", " range=1..3".
std::string Holds(const host::DialogGadget& gadget) {
  std::string text;
  if (gadget.hasValue) text += " value=" + std::to_string(gadget.value);
  // The range is left out when both limits are the type's extremes; one real limit is enough to
  // print both, as in " range=1..2147483647".
  if (gadget.kind == host::GadgetKind::kNumberArrows &&
      (gadget.minimum != std::numeric_limits<std::int32_t>::min() ||
       gadget.maximum != std::numeric_limits<std::int32_t>::max())) {
    text += " range=" + std::to_string(gadget.minimum) + ".." + std::to_string(gadget.maximum);
  }
  if (!gadget.entries.empty()) {
    text += " entries=";
    for (std::size_t i = 0; i < gadget.entries.size(); ++i) {
      text += (i == 0 ? "" : ",") + std::to_string(gadget.entries[i].first) + ":\"" + gadget.entries[i].second + "\"";
    }
  }
  if (const std::string preset = PresetFileOf(gadget); !preset.empty()) text += " preset=\"" + preset + "\"";
  if (gadget.hasImage) text += " image=" + gadget.imagePath;
  return text;
}

void PrintGadgets(const host::DialogGadget& gadget, int depth, std::FILE* out) {
  for (const auto& child : gadget.children) {
    std::fprintf(out, "%*s%s %d \"%s\"%s\n", 2 * depth, "", KindNames(*child).reported, child->id, child->text.c_str(),
                 Holds(*child).c_str());
    PrintGadgets(*child, depth + 1, out);
  }
}

}  // namespace

bool PrintCommandDialog(std::int32_t commandId, std::FILE* out) {
  host::BaseDocument document;
  host::BaseDocument* previous = host::GetActiveDocument();
  host::SetActiveDocument(&document);
  host::ExecuteCommand(commandId);
  // Restored right after the command, ahead of the early return below, because `document` is
  // destroyed when this function ends and must not stay active.
  host::SetActiveDocument(previous);
  const host::GeDialog* dialog = host::FindOpenDialog(commandId);
  if (dialog == nullptr) return false;
  std::fprintf(out, "dialog \"%s\"\n", dialog->GetTitle().c_str());
  PrintGadgets(dialog->Root(), 1, out);
  return true;
}

}  // namespace vxhost
