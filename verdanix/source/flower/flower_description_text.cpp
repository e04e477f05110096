/*
 * Builds the description text by walking the panels and turning parameter rows into lines. The
 * title image and preset group come first, then the object panels with their listed settings, then
 * the part panels, whose settings are found by scanning both parameter tables. Each line passes
 * through AppendLine, which sets its parent group.
 */
#include "flower/flower_description_text.h"

#include <span>

#include "flower/flower_panels.h"
#include "flower/flower_param_table.h"
#include "flower/flower_params.h"
#include "shared/description_line.h"

namespace verdanix {
namespace {

// The preset buttons fill their group six to a row.
constexpr int kPresetButtonColumns = 6;

void AppendLine(std::string& r_text, const FlowerParam& row, std::int32_t parent = 0) {
  // A parent of 0 is passed for the title image and for the groups themselves; settings carry
  // their panel's group id.
  DescriptionLine line = DescriptionLineOf(row);
  line.parent = parent;
  if (row.id == FLOWER_PRESET_BUTTON_GROUP) line.columns = kPresetButtonColumns;
  r_text += DescriptionLineText(line);
  r_text += '\n';
}

// The settings a part's panel shows: those of its part word, in table order.
void AppendPartSettings(std::string& r_text, std::int32_t group) {
  // Global rows precede part rows in a panel, whatever their ids.
  for (std::span<const FlowerParam> table : {FlowerGlobalParams(), FlowerPartParams()}) {
    for (const FlowerParam& row : table) {
      if (row.type != ParamType::kGroup && FlowerPanelGroupOf(row.id, row.name) == group) {
        AppendLine(r_text, row, group);
      }
    }
  }
}

}  // namespace

std::string FlowerDescriptionText() {
  std::string text =
      "# The flower generator's parameters: \"<id> <NAME> <type> [key=value ...]\" (format: host/description.h).\n"
      "# Defaults are the values a new flower object holds; parameters without a default start absent.\n"
      "description ograss\n";
  AppendLine(text, *FindFlowerParam(FLOWER_TITLE_IMAGE));
  AppendLine(text, *FindFlowerParam(FLOWER_PRESET_BUTTON_GROUP));
  for (const FlowerObjectPanel& panel : FlowerObjectPanels()) {
    AppendLine(text, *FindFlowerParam(panel.group));
    // Every id a panel lists needs a row in the parameter tables, since the found row is read
    // directly.
    for (std::int32_t id : panel.settings) AppendLine(text, *FindFlowerParam(id), panel.group);
  }
  for (const FlowerPartPanel& panel : FlowerPartPanels()) {
    AppendLine(text, *FindFlowerParam(panel.group));
    AppendPartSettings(text, panel.group);
  }
  return text;
}

}  // namespace verdanix
