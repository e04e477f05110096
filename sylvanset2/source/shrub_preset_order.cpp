#include "shrub_preset_order.h"

#include "shrub_preset_order_rows.h"

namespace sylvanset2 {
namespace {

using shrub_preset_order_rows::kShrubPresetOrder;

// The runs by type: 53 booleans, then 49 integers, then 349 floats.
static_assert(sylvanset::HasTypeRuns(kShrubPresetOrder, 53, 49, 349));

}  // namespace

std::span<const sylvanset::PresetOrderEntry> ShrubPresetOrder() { return kShrubPresetOrder; }

const sylvanset::PresetFormat& ShrubPresetFormat() {
  static const sylvanset::PresetFormat format{kShrubPresetOrder, "", std::nullopt};
  return format;
}

}  // namespace sylvanset2
