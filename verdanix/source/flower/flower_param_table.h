// The register of the flower generator's parameters as data: every id with its name, the type its readers
// use, the value a new flower object holds with who writes it, how the presets write it, and its unit. The
// build makes the id constants (flower_param_ids.h), the presets' list of writes (flower_preset_lists.h)
// and the description resource (flower_description_text.h) from the rows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "flower/presets/flower_preset_write_list.h"
#include "shared/param_rows.h"

namespace verdanix {

// Who writes a parameter's value into a new flower object.
enum class FlowerParamWriter : std::uint8_t {
  kNone,         // nobody: the entry is absent and reads as its getter's fallback (0, off, no link)
  kInitialiser,  // the defaults initialiser
};

// Who writes a setting into a new flower object, and how the presets write it: its rank in their write
// order (the list is written by ascending rank; 0: no preset writes it), the base preset's value, which
// every other preset writes unless its own or its basis's says otherwise, and whether every preset from
// Short Cut Grass to Prairie Blue writes the base value. The build makes the presets' list from these
// (flower_preset_lists.h).
struct FlowerParamSource {
  FlowerParamWriter writer = FlowerParamWriter::kNone;
  int presetRank = 0;
  std::optional<double> base = {};
  bool sameInFirstHalf = false;
};

constexpr bool WritesValue(const FlowerParamSource& source) { return source.writer != FlowerParamWriter::kNone; }

// Profile curves are written from the profile curve table and have no value in their rows.
using FlowerParam = ParamRow<FlowerParamSource>;

// The settings of the whole object in the initialiser's order, then those a new object does not hold,
// then the panel's groups, buttons and title image (the preset buttons are in their own
// table).
std::span<const FlowerParam> FlowerGlobalParams();
// The settings of the plant parts: the family tables part by part, then each part's own settings.
std::span<const FlowerParam> FlowerPartParams();
// The row of `id` in either table, or nullptr.
const FlowerParam* FindFlowerParam(std::int32_t id);

}  // namespace verdanix
