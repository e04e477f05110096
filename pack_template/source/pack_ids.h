// The ids both packs' dialogs share: the command's name string and size, the gadgets of the common layout,
// the commands no gadget carries, and the values of the two combos.
#pragma once

#include <cstdint>

namespace sylvanset::pack_ids {

// The version stamp every generator object carries, which the packs check.
inline constexpr std::int32_t ID_DATA_VERSION = 974518;

// The command.
inline constexpr std::int32_t PACK_STR_COMMAND_NAME = 10100;
inline constexpr std::int32_t kPackDialogWidth = 400;
inline constexpr std::int32_t kPackDialogHeight = 200;

// Gadgets of the dialog.
inline constexpr std::int32_t PACK_TITLE_GROUP = 10000;
inline constexpr std::int32_t PACK_TITLE_IMAGE = 10001;
inline constexpr std::int32_t PACK_CREATION_GROUP = 11000;
inline constexpr std::int32_t PACK_CREATION_ROW = 11001;
inline constexpr std::int32_t PACK_CREATION_LABEL = 11002;
inline constexpr std::int32_t PACK_CREATION_MODE = 11010;
inline constexpr std::int32_t PACK_PAGE_TABS = 10110;
inline constexpr std::int32_t PACK_PRESET_PAGE = 10111;
inline constexpr std::int32_t PACK_PRESET_SCROLL = 10010;
inline constexpr std::int32_t PACK_BUTTON_GRID = 10000;
inline constexpr std::int32_t PACK_PRESET_CELLS = 11000;
inline constexpr std::int32_t PACK_PRESET_LABELS = 30000;
inline constexpr std::int32_t PACK_MATERIALS_GROUP = 10700;
inline constexpr std::int32_t PACK_ENGINE_ROW = 10750;
inline constexpr std::int32_t PACK_ENGINE_LABEL = 10770;
inline constexpr std::int32_t PACK_RENDER_ENGINE = 10710;
inline constexpr std::int32_t PACK_ADD_MATERIALS = 10780;
inline constexpr std::int32_t PACK_REMOVE_UNUSED_MATERIALS = 11070;
// Commands that no gadget carries.
inline constexpr std::int32_t PACK_SAVE_PRESET = 10510;
inline constexpr std::int32_t PACK_LOAD_PRESET = 10520;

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

}  // namespace sylvanset::pack_ids
