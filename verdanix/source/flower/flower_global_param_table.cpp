/*
 * Holds the whole-object settings as one constant table that other code walks or searches by id.
 * The defaults initialiser goes through it in row order and writes the rows marked for it,
 * choosing the setter by the row's type. The description text draws on the same rows for its
 * groups, buttons and settings, so one row feeds both the stored default and the editor's line.
 * Row order therefore matters twice: it sets the order in which defaults are written and the order
 * of settings within a part's panel. An empty default means zero or off, while a row with no
 * writer leaves the setting absent.
 */
#include "flower/flower_param_table.h"

#include "flower/flower_param_sources.h"

namespace verdanix {
namespace {

using enum ParamType;
using namespace flower_param_sources;

// One row per parameter of the whole object: id, name, type (the reader's), who writes the default (the
// initialiser, or nobody) with how the presets write the setting (Preset(rank, the base preset's value,
// whether the first half all write it): flower_param_sources.h), and that default (a number or switch in x,
// a colour in x, y, z).
constexpr FlowerParam kGlobalParams[] = {
    // Written by the defaults initialiser, in its order.
    {10327, "FLOWER_AXIS_MODE", kInt32, kInitialiser, {}},
    {10388, "FLOWER_DETAIL_LEVEL", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10409, "FLOWER_EDITOR_PREVIEW", kBool, kInitialiser, {}},
    {10410, "FLOWER_EDITOR_PREVIEW_SIMPLE", kBool, kInitialiser, {}},
    {10675, "FLOWER_BAKE_PREVIEW", kBool, kInitialiser, {}},
    {10411, "FLOWER_PREVIEW_COLOR", kVector, kInitialiser, {0.8, 1.0, 0.3}},
    {10412, "FLOWER_PREVIEW_COLOR_STEP", kFloat, kInitialiser, {1.2, 0.0, 0.0}},
    {10467, "FLOWER_SCALE", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10674, "FLOWER_DRAW_ALL_PASSES", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10601, "FLOWER_REPLACE_PART_TEXTURE_TAGS", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10600, "FLOWER_PRESET_CHANGES_SEED", kBool, kInitialiser, {}},
    {10684, "FLOWER_DISTRIBUTION_DENSITY", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10686, "FLOWER_NOISE_MASK", kBool, kInitialiser, {}},
    {10687, "FLOWER_NOISE_MASK_THRESHOLD", kFloat, kInitialiser, {}},
    {10688, "FLOWER_NOISE_MASK_SCALE", kFloat, kInitialiser, {100.0, 0.0, 0.0}},
    {10689, "FLOWER_NOISE_MASK_OFFSET", kFloat, kInitialiser, {}},
    {10697, "FLOWER_SLOPE_LIMIT_ANGLE", kFloat, kInitialiser, {45.0, 0.0, 0.0}, "degrees"},
    {10695, "FLOWER_SLOPE_LIMIT", kBool, kInitialiser, {}},
    {10696, "FLOWER_SLOPE_LIMIT_INVERT", kBool, kInitialiser, {}},
    {10703, "FLOWER_HEIGHT_LIMIT_VALUE", kFloat, kInitialiser, {}, "cm"},
    {10700, "FLOWER_HEIGHT_LIMIT", kBool, kInitialiser, {}},
    {10701, "FLOWER_HEIGHT_LIMIT_USE_Y", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10702, "FLOWER_HEIGHT_LIMIT_INVERT", kBool, kInitialiser, {}},
    {10706, "FLOWER_WIND_GUST_CONTRAST", kFloat, kInitialiser, {}},
    {10707, "FLOWER_WIND_GUST_OFFSET", kFloat, kInitialiser, {}},
    {10712, "FLOWER_WIND_GUST_SCALE", kFloat, kInitialiser, {100.0, 0.0, 0.0}},
    {10717, "FLOWER_DISTRIBUTION_BY_COUNT", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10285, "FLOWER_SEED", kInt32, Preset(1, 1235), {1234.0, 0.0, 0.0}},
    {10242, "FLOWER_COUNT_MULTIPLIER", kInt32, Preset(3, 85), {1.0, 0.0, 0.0}},
    {10275, "FLOWER_COUNT", kInt32, Preset(4, 8), {30.0, 0.0, 0.0}},
    {10243, "FLOWER_GRASS1_DISC_RADIUS", kFloat, Preset(5, 2.65), {}},
    {10244, "FLOWER_GRASS1_DISC_ANGLE", kFloat, Preset(6, 0, kSameInFirstHalf), {}, "degrees"},
    {10273, "FLOWER_RENDER_COUNT_MULTIPLIER", kInt32, Preset(31, 1, kSameInFirstHalf), {1.0, 0.0, 0.0}},
    {10289, "FLOWER_GRASS1_SHARE", kFloat, Preset(33, 0.5, kSameInFirstHalf), {0.5, 0.0, 0.0}},
    {10290, "FLOWER_GRASS_SELECTION_MODE", kInt32, Preset(34, 1, kSameInFirstHalf), {1.0, 0.0, 0.0}},
    {10237, "FLOWER_STEM_PLANT_COUNT", kInt32, Preset(44, 3), {3.0, 0.0, 0.0}},
    {10274, "FLOWER_RENDER_STEM_PLANT_MULTIPLIER", kInt32, Preset(45, 1, kSameInFirstHalf), {1.0, 0.0, 0.0}},
    {10238, "FLOWER_STEM_DISC_RADIUS", kFloat, Preset(61, 0.25), {0.25, 0.0, 0.0}},
    {10239, "FLOWER_STEM_DISC_ANGLE", kFloat, Preset(62, 0), {}, "degrees"},
    {10043, "FLOWER_BLADES_PER_STEM", kInt32, Preset(66, 5), {5.0, 0.0, 0.0}},
    {10016, "FLOWER_BLADE_RESERVED", kInt32, Preset(98, 2110, kSameInFirstHalf), {2110.0, 0.0, 0.0}},
    {10047, "FLOWER_WIND_ANIMATE", kBool, kInitialiser, {}},
    {10048, "FLOWER_WIND_SPEED", kFloat, kInitialiser, {0.35, 0.0, 0.0}},
    {10049, "FLOWER_WIND_STRENGTH", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10051, "FLOWER_WIND_RESERVED_A", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10052, "FLOWER_WIND_RESERVED_B", kFloat, kInitialiser, {5.0, 0.0, 0.0}},
    {10053, "FLOWER_WIND_WAVE_PHASE_STEP", kFloat, kInitialiser, {30.0, 0.0, 0.0}},
    {10342, "FLOWER_WIND_DIRECTION", kFloat, kInitialiser, {}, "degrees"},
    {10403, "FLOWER_WIND_DIRECTION_VARIATION", kFloat, kInitialiser, {}, "degrees"},
    {10673, "FLOWER_WIND_RENDER_ONLY", kBool, kInitialiser, {}},
    {11000, "FLOWER_WIND_ALT_MODE", kBool, kInitialiser, {}},
    {11002, "FLOWER_WIND_ALT_PERIOD", kInt32, kInitialiser, {90.0, 0.0, 0.0}},
    // Absent from a new object: written later by the class or by the user only.
    {10003, "FLOWER_WIND_FRAME_STAMP", kInt32, kNone, {}},
    {10481, "FLOWER_BAKED_WIND_TIME", kAnimatedFloat, kNone, {}},
    {10482, "FLOWER_USE_BAKED_WIND", kBool, kNone, {}},
    {10682, "FLOWER_DISTRIBUTION_OBJECT", kLink, kNone, {}},
    {10683, "FLOWER_USE_DISTRIBUTION_OBJECT", kBool, kNone, {}},
    {10691, "FLOWER_USE_DISTRIBUTION_SELECTION", kBool, kNone, {}},
    {10692, "FLOWER_INVERT_DISTRIBUTION_SELECTION", kBool, kNone, {}},
    {10693, "FLOWER_DISTRIBUTION_SELECTION", kLink, kNone, {}},
    {10705, "FLOWER_DISTRIBUTION_UPRIGHT", kFloat, kNone, {}},
    {10337, "FLOWER_BRANCH_LENGTH_VARIATION", kFloat, kNone, {}},
    {10338, "FLOWER_SUBBRANCH_LENGTH_VARIATION", kFloat, kNone, {}},
    {17000, "FLOWER_NOTICE_TOGGLE", kBool, kNone, {}},
    {10716, "FLOWER_IGNORE_EXISTING_MATERIALS", kBool, kNone, {}},
    // Panel controls: the preset group, the groups the panel shows the settings in, the buttons and the
    // title image. The preset buttons are added by the description callback.
    {802, "FLOWER_PRESET_BUTTON_GROUP", kGroup, kNone, {}},
    {12000, "FLOWER_PRESET_OPTIONS_GROUP", kGroup, kNone, {}},
    {12001, "FLOWER_PLANTS_GROUP", kGroup, kNone, {}},
    {12002, "FLOWER_DISTRIBUTION_GROUP", kGroup, kNone, {}},
    {12003, "FLOWER_WIND_GROUP", kGroup, kNone, {}},
    {12004, "FLOWER_DISPLAY_GROUP", kGroup, kNone, {}},
    {12010, "FLOWER_GRASS1_GROUP", kGroup, kNone, {}},
    {12011, "FLOWER_STEM_GROUP", kGroup, kNone, {}},
    {12012, "FLOWER_BLADE_GROUP", kGroup, kNone, {}},
    {12013, "FLOWER_LEAF_GROUP", kGroup, kNone, {}},
    {12014, "FLOWER_STIGMA_GROUP", kGroup, kNone, {}},
    {12015, "FLOWER_FILAMENT_GROUP", kGroup, kNone, {}},
    {12016, "FLOWER_SEPAL_GROUP", kGroup, kNone, {}},
    {12017, "FLOWER_PETAL_GROUP", kGroup, kNone, {}},
    {12018, "FLOWER_BRANCH_GROUP", kGroup, kNone, {}},
    {12019, "FLOWER_SUBBRANCH_GROUP", kGroup, kNone, {}},
    {12020, "FLOWER_BRANCH_LEAF_GROUP", kGroup, kNone, {}},
    {12021, "FLOWER_BRANCH_STIGMA_GROUP", kGroup, kNone, {}},
    {12022, "FLOWER_BRANCH_FILAMENT_GROUP", kGroup, kNone, {}},
    {12023, "FLOWER_BRANCH_PETAL_GROUP", kGroup, kNone, {}},
    {10679, "FLOWER_NEW_SEED", kButton, kNone, {}},
    {10480, "FLOWER_BAKE_WIND", kButton, kNone, {}},
    {10483, "FLOWER_CLEAR_WIND_CACHE", kButton, kNone, {}},
    {10603, "FLOWER_REMOVE_TEXTURE_TAGS", kButton, kNone, {}},
    {10671, "FLOWER_CREATE_PART_TEXTURE_TAGS", kButton, kNone, {}},
    {10672, "FLOWER_TITLE_IMAGE", kBitmapButton, kNone, {}},
};

}  // namespace

// The span views an array that lives as long as the program, so callers may keep it, and its
// length follows the rows without a separate count. WriteDefaults reads each value by type: 10411
// stores the vector (0.8, 1.0, 0.3), 10388 stores the float 1.0 from x, and 10701 becomes true
// because its x is not 0. Row 10003 has no writer and is skipped. The default and the preset value
// are separate: 10275 has 30 as its default but 8 for the base preset. A new initialiser row needs
// one of the four types WriteDefaults handles, or nothing is written for it.
std::span<const FlowerParam> FlowerGlobalParams() { return kGlobalParams; }

}  // namespace verdanix
