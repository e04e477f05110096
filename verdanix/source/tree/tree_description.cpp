// What the attribute editor shows for a tree: the preset buttons added to the description, the level
// groups beyond the level count hidden, the bitmap-button values and the one conditional enabling.
#include "host/plugin_objects.h"
#include "shared/bitmap_buttons.h"
#include "tree/tree_level_groups.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_table.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

bool IsBitmapButton(std::int32_t id) { return id == TREE_TITLE_IMAGE || IsTreePresetButton(id); }

}  // namespace

bool Verdanix::GetDescription(host::BaseObject* op, host::Description& description, std::int32_t& flags) {
  if (op == nullptr || !host::LoadObjectDescription(*op, description)) return false;

  for (std::int32_t id = TREE_PRESET_DEFAULT; id <= kTreePresetButtonLast; ++id) {
    const TreePresetRow* row = FindTreePresetRow(id);
    if (row == nullptr) continue;
    if (!AddPresetButton(description, id, row->buttonName, TREE_PRESET_BUTTON_GROUP)) return false;
  }

  const std::int32_t levelCount = op->Data().GetInt32(TREE_LEVEL_COUNT, 0);
  for (const TreeLevelGroup& g : kTreeLevelGroups) {
    host::BaseContainer* groupSettings = description.GetSettings(g.group);
    if (groupSettings == nullptr) continue;
    groupSettings->SetBool(host::HOST_DESC_HIDE, levelCount < g.level);
  }

  flags |= host::HOST_DESC_FLAG_LOADED;
  return ObjectData::GetDescription(op, description, flags);
}

bool Verdanix::GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value,
                            std::int32_t& flags) {
  if (IsBitmapButton(id.id)) AnswerBitmapButtonValue(op, id, value, flags);
  return ObjectData::GetParameter(op, id, value, flags);
}

bool Verdanix::GetEnabling(host::BaseObject* op, const host::DescId& id, const host::ParamValue& value,
                           const host::BaseContainer& data) {
  if (op == nullptr) return false;
  // The option only matters while the wind is animated.
  if (id.id == TREE_WIND_RENDER_ONLY) return op->Data().GetBool(TREE_WIND_ANIMATE, false);
  return ObjectData::GetEnabling(op, id, value, data);
}

}  // namespace verdanix
