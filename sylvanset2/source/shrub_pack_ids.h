// The shrub pack's own ids: its command, the gadgets only its dialog has, and what it uses of the flower generator.
#pragma once

#include <cstdint>

#include "pack_ids.h"

namespace sylvanset2 {

using namespace sylvanset::pack_ids;

// The command.
inline constexpr std::int32_t ID_SHRUB_PACK_COMMAND = 1050372;
inline constexpr const char* PACK_ICON_FILE = "SylvanSet2Icon.tif";

// The flower generator, as the pack reaches it through the host.
inline constexpr std::int32_t ID_FLOWER_OBJECT = 1034620;
inline constexpr std::int32_t SHRUB_PACK_MIN_DATA_VERSION = 150;
inline constexpr std::int32_t FLOWER_PACK_PRESET_INDEX = 10021;
inline constexpr std::int32_t FLOWER_PETAL_PROFILE = 10113;
inline constexpr std::int32_t FLOWER_BRANCH_PETAL_PROFILE = 10162;

// The shrub pack's own gadgets: the preset buttons from 20001, one a preset, and "Update Materials".
inline constexpr std::int32_t PACK_PRESET_BUTTONS = 20001;
inline constexpr std::int32_t PACK_UPDATE_MATERIALS = 11080;

// The number of presets, the rows of the preset table (shrub_preset_table.cpp): buttons and labels 0 to
// kPackPresetCount - 1 on the one page.
extern const std::int32_t kPackPresetCount;
// The preset index a click writes is this plus the preset number 1 to kPackPresetCount.
inline constexpr std::int32_t kPackFirstPresetIndex = 100;

}  // namespace sylvanset2
