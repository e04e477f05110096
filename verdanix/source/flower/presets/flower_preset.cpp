/*
 * Applies a preset by walking one shared write list and looking each setting up through the
 * preset's chain of bases, so a table holds only what differs.
 */
#include "flower/presets/flower_preset.h"

#include "flower/presets/flower_preset_write_list.h"
#include "flower/presets/flower_profile_spline.h"
#include "host/container.h"
#include "host/objects.h"

namespace verdanix {
namespace {

double ValueOf(const FlowerPreset& preset, const FlowerPresetWrite& write) {
  // The nearest table wins, and within a table the first entry with the id. The chain must end in
  // a null basis, or an id found nowhere would loop forever.
  for (const FlowerPreset* p = &preset; p != nullptr; p = p->basis) {
    for (const FlowerPresetValue& v : p->values) {
      if (v.id == write.id) return v.value;
    }
  }
  return write.baseValue;
}

void Write(host::BaseContainer& data, const FlowerPresetWrite& write, double value) {
  switch (write.type) {
    case FlowerSettingType::kFloat: data.SetFloat(write.id, value); break;
    // The cast drops any fraction, so 2.9 would be written as 2.
    case FlowerSettingType::kInt32: data.SetInt32(write.id, static_cast<std::int32_t>(value)); break;
    case FlowerSettingType::kBool: data.SetBool(write.id, value != kSwitchOff); break;
  }
}

}  // namespace

void ApplyFlowerPreset(const FlowerPreset& preset, host::BaseObject& object) {
  SetFlowerProfileSpline(object, preset.profileStart, preset.profileTipTangent);
  host::BaseContainer& data = object.Data();
  for (const FlowerPresetWrite& write : FlowerPresetWrites()) {
    if (write.id != preset.notWritten) Write(data, write, ValueOf(preset, write));
  }
}

}  // namespace verdanix
