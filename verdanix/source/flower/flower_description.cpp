// What the attribute editor shows for a flower object: the preset buttons added to the description, the
// bitmap-button values and the one conditional enabling.
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "host/plugin_objects.h"
#include "shared/bitmap_buttons.h"

namespace verdanix {
namespace {

bool IsBitmapButton(std::int32_t id) { return id == FLOWER_TITLE_IMAGE || FindFlowerPresetButton(id) != nullptr; }

}  // namespace

bool Grass::GetDescription(host::BaseObject* op, host::Description& description, std::int32_t& flags) {
  if (op == nullptr || !host::LoadObjectDescription(*op, description)) return false;

  for (const FlowerPresetButton& preset : FlowerPresetButtons()) {
    if (!AddPresetButton(description, preset.id, preset.name, FLOWER_PRESET_BUTTON_GROUP)) return false;
  }

  flags |= host::HOST_DESC_FLAG_LOADED;
  return ObjectData::GetDescription(op, description, flags);
}

bool Grass::GetParameter(host::BaseObject* op, const host::DescId& id, host::ParamValue& value, std::int32_t& flags) {
  if (IsBitmapButton(id.id)) AnswerBitmapButtonValue(op, id, value, flags);
  return ObjectData::GetParameter(op, id, value, flags);
}

bool Grass::GetEnabling(host::BaseObject* op, const host::DescId& id, const host::ParamValue& value,
                        const host::BaseContainer& data) {
  if (op == nullptr) return false;
  // The option only matters while the wind is animated.
  if (id.id == FLOWER_WIND_RENDER_ONLY) return op->Data().GetBool(FLOWER_WIND_ANIMATE, false);
  return ObjectData::GetEnabling(op, id, value, data);
}

}  // namespace verdanix
