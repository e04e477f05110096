// A flower preset as data, and the one routine that writes any of them into a flower object.
#pragma once

#include <cstdint>
#include <span>

namespace host {
class BaseObject;
}

namespace verdanix {

// A preset's value for one setting, keyed by id, in the setting's own type (see FlowerPresetWrite).
struct FlowerPresetValue {
  std::int32_t id;
  double value;
};

struct FlowerPreset {
  // The pair handed to SetFlowerProfileSpline: the height of the petal profile's first knot and the x of
  // its last knot's left tangent.
  double profileStart;
  double profileTipTangent;
  // The values in which the preset differs from the base preset, in write order.
  std::span<const FlowerPresetValue> values;
};

// Rewrites the petal profile, then writes every setting of the write list in order: the preset's own
// value, else the base preset's. Clamps nothing, reads nothing and keeps no state.
void ApplyFlowerPreset(const FlowerPreset& preset, host::BaseObject& object);

}  // namespace verdanix
