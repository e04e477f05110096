// The tree pack's ids: its command, the gadgets only its dialog has, and what it uses of the tree generator.
#pragma once

#include <cstdint>

#include "pack_ids.h"

namespace sylvanset1 {

using namespace sylvanset::pack_ids;

// The command.
inline constexpr std::int32_t ID_TREE_PACK_COMMAND = 1041067;
inline constexpr const char* PACK_ICON_FILE = "SylvanSet1Icon.tif";

// The tree generator, as the pack reaches it through the host.
inline constexpr std::int32_t ID_TREE_OBJECT = 1035497;
inline constexpr std::int32_t TREE_PACK_MIN_DATA_VERSION = 130;
inline constexpr std::int32_t TREE_SEED = 10022;
inline constexpr std::int32_t TREE_PROFILE_SPLINE = 10284;
inline constexpr std::int32_t TREE_SHUFFLE_LEAF_GROUPS = 10410;
inline constexpr std::int32_t TREE_LEAF_GROUP_COUNT = 10631;
inline constexpr std::int32_t TREE_PRESET_SCALE = 19000;
inline constexpr std::int32_t TREE_PACK_PRESET_INDEX = 19001;

// The value a user load writes into TREE_SEED before it reads.
inline constexpr std::int32_t kTreeUserLoadSeed = 222;
// Below "Presets": the folder proposed for user presets.
inline constexpr const char* PACK_USER_PRESETS_FOLDER = "VerdanixTrees";

// The tree pack's own gadgets: the young and low-polygon pages, the season and the leaf count.
inline constexpr std::int32_t PACK_YOUNG_PAGE = 10121;
inline constexpr std::int32_t PACK_LOWPOLY_PAGE = 10122;
inline constexpr std::int32_t PACK_YOUNG_SCROLL = 10020;
inline constexpr std::int32_t PACK_LOWPOLY_SCROLL = 10030;
inline constexpr std::int32_t PACK_PRESET_BUTTONS = 20000;
inline constexpr std::int32_t PACK_YOUNG_BUTTONS = 21000;
inline constexpr std::int32_t PACK_LOWPOLY_BUTTONS = 22000;
inline constexpr std::int32_t PACK_SEASON_ROW = 11050;
inline constexpr std::int32_t PACK_SEASON_LABEL = 11051;
inline constexpr std::int32_t PACK_SEASON = 11052;
inline constexpr std::int32_t PACK_LEAF_COUNT_ROW = 10800;
inline constexpr std::int32_t PACK_LEAF_COUNT_LABEL = 10820;
inline constexpr std::int32_t PACK_LEAF_COUNT = 10810;

// The number of species, the rows of the species table (tree_preset_table.cpp): buttons and labels 0 to
// kPackSpeciesCount - 1 on each page.
extern const std::int32_t kPackSpeciesCount;

// Values of the season combo.
inline constexpr std::int32_t kPackSeasonSpring = 0;
inline constexpr std::int32_t kPackSeasonSummer = 1;
inline constexpr std::int32_t kPackSeasonFall = 2;

}  // namespace sylvanset1
