// A flower preset as data, and the one routine that writes any of them into a flower object.
#pragma once

#include <cstddef>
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
  // The preset's own values: those in which it differs from its basis.
  std::span<const FlowerPresetValue> values;
  // The preset whose values the others take; none: the base preset's values of the write list.
  const FlowerPreset* basis = nullptr;
  // A setting of the list the preset leaves as it was, or 0: the rose presets do not write the closing
  // FLOWER_GRASS1_FLATTEN.
  std::int32_t notWritten = 0;
};

// Rewrites the petal profile, then makes the preset's writes in list order: its own value, else its
// basis's, else the base preset's. Clamps nothing, reads nothing and keeps no state.
void ApplyFlowerPreset(const FlowerPreset& preset, host::BaseObject& object);

}  // namespace verdanix
