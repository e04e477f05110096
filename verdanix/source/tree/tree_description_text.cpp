/*
 * Builds the tree's description resource as one string, a line per parameter, from the parameter
 * register. Each register row passes through LineOf, which adds the parent group and the details
 * kept in the small tables here: button columns, drop-down entries and the stored type of two
 * defaults. TreeDescriptionText fixes the order of the lines and hands the settings of each level
 * to AppendLevel.
 */
#include "tree/tree_description_text.h"

#include <algorithm>
#include <span>

#include "shared/description_line.h"
#include "tree/tree_level_groups.h"
#include "tree/tree_param_table.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

constexpr std::int32_t kNoiseTypeEntries[] = {10289, 10290, 10291, 10292, 10293, 10294, 10295, 10296, 10297,
                                              10298, 10299, 10300, 10301, 10302, 10303, 10304, 10305};
constexpr std::int32_t kPivotModeEntries[] = {10471};
constexpr std::int32_t kReserved10514Entries[] = {10515};

// The drop-downs' entries in the order the editor lists them.
struct CycleEntries {
  std::int32_t id;
  std::span<const std::int32_t> entries;
};
constexpr CycleEntries kCycleEntries[] = {
    {TREE_NOISE_TYPE, kNoiseTypeEntries},
    {TREE_ATTACH_A_PIVOT_MODE, kPivotModeEntries},
    {TREE_RESERVED_10514, kReserved10514Entries},
};

// The preset buttons fill their group six to a row.
constexpr int kPresetButtonColumns = 6;

// Two settings the editor shows as floats keep the default's text of the type the preset files store
// them in.
struct DefaultWrittenAs {
  std::int32_t id;
  ParamType type;
};
constexpr DefaultWrittenAs kDefaultsWrittenAs[] = {
    {TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE, ParamType::kBool},
    {TREE_FRUIT_COUNT, ParamType::kInt32},
};

bool IsLevelGroup(std::int32_t id) {
  return std::ranges::any_of(kTreeLevelGroups, [id](const TreeLevelGroup& g) { return g.group == id; });
}

// A parent of 0 leaves the line outside the level groups, as for the global settings and level 1.
DescriptionLine LineOf(const TreeParam& row, std::int32_t parent = 0) {
  DescriptionLine line = DescriptionLineOf(row);
  line.parent = parent;
  if (row.id == TREE_PRESET_BUTTON_GROUP) line.columns = kPresetButtonColumns;
  for (const CycleEntries& cycle : kCycleEntries) {
    if (cycle.id == row.id) line.entries = cycle.entries;
  }
  for (const DefaultWrittenAs& written : kDefaultsWrittenAs) {
    if (written.id == row.id) line.defaultWrittenAs = written.type;
  }
  return line;
}

void AppendLine(std::string& r_text, const DescriptionLine& line) {
  r_text += DescriptionLineText(line);
  r_text += '\n';
}

void AppendLevel(std::string& r_text, int level, std::int32_t group) {
  for (int role = 0; role < kTreeLevelRoleCount; ++role) {
    const std::int32_t id = TreeLevelParamId(static_cast<TreeLevelRole>(role), level);
    // TreeLevelParamId answers 0 where a role has no id at this level, and the role is then
    // skipped. Any other id must have a row in the register, since the lookup's result is
    // dereferenced directly.
    if (id != 0) AppendLine(r_text, LineOf(*FindTreeParam(id), group));
  }
}

}  // namespace

std::string TreeDescriptionText() {
  std::string text =
      "# The tree generator's parameters: \"<id> <NAME> <type> [key=value ...]\" (format: host/description.h).\n"
      "# Defaults are the values a new tree object holds; parameters without a default start absent.\n"
      "description oVerdanix\n";
  // The title image heads the editor.
  AppendLine(text, LineOf(*FindTreeParam(TREE_TITLE_IMAGE)));
  for (const TreeParam& row : TreeGlobalParams()) {
    // The title image is already written, and a level group's row comes later, directly ahead of
    // its own settings; passing over both here keeps them from appearing twice.
    if (row.id != TREE_TITLE_IMAGE && !IsLevelGroup(row.id)) AppendLine(text, LineOf(row));
  }
  AppendLevel(text, 1, 0);
  for (const TreeLevelGroup& group : kTreeLevelGroups) {
    AppendLine(text, LineOf(*FindTreeParam(group.group)));
    AppendLevel(text, group.level, group.group);
  }
  return text;
}

}  // namespace verdanix
