// The tree pack's ids: its command, the dialog's gadgets, and what it uses of the tree generator.
#pragma once

#include <cstdint>

namespace sylvanset1 {

// The command.
inline constexpr std::int32_t ID_TREE_PACK_COMMAND = 1041067;
inline constexpr std::int32_t PACK_STR_COMMAND_NAME = 10100;
inline constexpr const char* PACK_ICON_FILE = "SylvanSet1Icon.tif";
inline constexpr std::int32_t PACK_DIALOG_WIDTH = 400;
inline constexpr std::int32_t PACK_DIALOG_HEIGHT = 200;

// The tree generator, as the pack reaches it through the host.
inline constexpr std::int32_t ID_TREE_OBJECT = 1035497;
inline constexpr std::int32_t ID_DATA_VERSION = 974518;
inline constexpr std::int32_t TREE_PACK_MIN_DATA_VERSION = 130;
inline constexpr std::int32_t TREE_SEED = 10022;
inline constexpr std::int32_t TREE_PROFILE_SPLINE = 10284;
inline constexpr std::int32_t TREE_SHUFFLE_LEAF_GROUPS = 10410;
inline constexpr std::int32_t TREE_LEAF_GROUP_COUNT = 10631;
inline constexpr std::int32_t TREE_PRESET_SCALE = 19000;
inline constexpr std::int32_t TREE_PACK_PRESET_INDEX = 19001;

// The value a user load writes into TREE_SEED before it reads.
inline constexpr std::int32_t TREE_USER_LOAD_SEED = 222;
// Below "Presets": the folder proposed for user presets.
inline constexpr const char* PACK_USER_PRESETS_FOLDER = "VerdanixTrees";

// Gadgets of the dialog.
inline constexpr std::int32_t PACK_TITLE_GROUP = 10000;
inline constexpr std::int32_t PACK_TITLE_IMAGE = 10001;
inline constexpr std::int32_t PACK_CREATION_GROUP = 11000;
inline constexpr std::int32_t PACK_CREATION_ROW = 11001;
inline constexpr std::int32_t PACK_CREATION_LABEL = 11002;
inline constexpr std::int32_t PACK_CREATION_MODE = 11010;
inline constexpr std::int32_t PACK_PAGE_TABS = 10110;
inline constexpr std::int32_t PACK_PRESET_PAGE = 10111;
inline constexpr std::int32_t PACK_YOUNG_PAGE = 10121;
inline constexpr std::int32_t PACK_LOWPOLY_PAGE = 10122;
inline constexpr std::int32_t PACK_PRESET_SCROLL = 10010;
inline constexpr std::int32_t PACK_YOUNG_SCROLL = 10020;
inline constexpr std::int32_t PACK_LOWPOLY_SCROLL = 10030;
inline constexpr std::int32_t PACK_BUTTON_GRID = 10000;
inline constexpr std::int32_t PACK_PRESET_CELLS = 11000;
inline constexpr std::int32_t PACK_PRESET_BUTTONS = 20000;
inline constexpr std::int32_t PACK_YOUNG_BUTTONS = 21000;
inline constexpr std::int32_t PACK_LOWPOLY_BUTTONS = 22000;
inline constexpr std::int32_t PACK_PRESET_LABELS = 30000;
inline constexpr std::int32_t PACK_MATERIALS_GROUP = 10700;
inline constexpr std::int32_t PACK_ENGINE_ROW = 10750;
inline constexpr std::int32_t PACK_ENGINE_LABEL = 10770;
inline constexpr std::int32_t PACK_RENDER_ENGINE = 10710;
inline constexpr std::int32_t PACK_SEASON_ROW = 11050;
inline constexpr std::int32_t PACK_SEASON_LABEL = 11051;
inline constexpr std::int32_t PACK_SEASON = 11052;
inline constexpr std::int32_t PACK_LEAF_COUNT_ROW = 10800;
inline constexpr std::int32_t PACK_LEAF_COUNT_LABEL = 10820;
inline constexpr std::int32_t PACK_LEAF_COUNT = 10810;
inline constexpr std::int32_t PACK_ADD_MATERIALS = 10780;
inline constexpr std::int32_t PACK_REMOVE_UNUSED_MATERIALS = 11070;
// Commands that no gadget carries.
inline constexpr std::int32_t PACK_SAVE_PRESET = 10510;
inline constexpr std::int32_t PACK_LOAD_PRESET = 10520;

// The number of species: buttons and labels 0 to 50 on each page.
inline constexpr std::int32_t PACK_SPECIES_COUNT = 51;

// Values of the creation-mode combo and "creation.txt".
inline constexpr std::int32_t PACK_CREATE_NEW = 0;
inline constexpr std::int32_t PACK_MODIFY_SELECTED = 1;
// Values of the engine combo and "engine.txt".
inline constexpr std::int32_t PACK_ENGINE_STANDARD = 0;
inline constexpr std::int32_t PACK_ENGINE_OCTANE = 1;
inline constexpr std::int32_t PACK_ENGINE_ARNOLD = 2;
inline constexpr std::int32_t PACK_ENGINE_REDSHIFT = 3;
inline constexpr std::int32_t PACK_ENGINE_CORONA = 4;
inline constexpr std::int32_t PACK_ENGINE_VRAY = 5;
// Values of the season combo.
inline constexpr std::int32_t PACK_SEASON_SPRING = 0;
inline constexpr std::int32_t PACK_SEASON_SUMMER = 1;
inline constexpr std::int32_t PACK_SEASON_FALL = 2;

}  // namespace sylvanset1
