/*
 * Publishes the order of a preset file's 467 values (49 + 48 + 370) and the format built around
 * it; the type runs are checked at compile time.
 */
#include "tree_preset_order.h"

#include "tree_pack_ids.h"
#include "tree_preset_order_rows.h"

namespace sylvanset1 {
namespace {

using tree_preset_order_rows::kTreePresetOrder;

// The runs by type: 49 booleans, then 48 integers, then 370 floats.
static_assert(sylvanset::HasTypeRuns(kTreePresetOrder, 49, 48, 370));

}  // namespace

std::span<const sylvanset::PresetOrderEntry> TreePresetOrder() { return kTreePresetOrder; }

const sylvanset::PresetFormat& TreePresetFormat() {
  // Built on the first call; later calls return the same object.
  static const sylvanset::PresetFormat format{kTreePresetOrder, PACK_USER_PRESETS_FOLDER, TREE_SEED,
                                              kTreeUserLoadSeed};
  return format;
}

}  // namespace sylvanset1
