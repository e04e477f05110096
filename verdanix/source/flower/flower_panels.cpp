/*
 * Sorts the flower's settings into panels from two constant tables. One lists the ids of each
 * whole-object panel outright; the other gives each plant part a word to be matched against
 * setting names. FlowerPanelGroupOf asks the id lists first and turns to the name only when none
 * holds the id, so a listed id stays out of the part panels whatever its name says.
 */
#include "flower/flower_panels.h"

#include <algorithm>

#include "flower/flower_params.h"

namespace verdanix {
namespace {

constexpr std::string_view kNamePrefix = "FLOWER_";

// The panels of the whole object, each with its settings in the order it shows them.
// clang-format off
constexpr std::int32_t kPresetOptions[] = {
    FLOWER_PRESET_CHANGES_SEED,
    FLOWER_REPLACE_PART_TEXTURE_TAGS,
    FLOWER_IGNORE_EXISTING_MATERIALS,
    FLOWER_REMOVE_TEXTURE_TAGS,
    FLOWER_CREATE_PART_TEXTURE_TAGS,
};
// Several of these names carry a part word, such as FLOWER_STEM_DISC_RADIUS or
// FLOWER_GRASS1_SHARE. Taking one off this list moves it to that part's panel.
constexpr std::int32_t kPlants[] = {
    FLOWER_SEED,
    FLOWER_NEW_SEED,
    FLOWER_COUNT,
    FLOWER_COUNT_MULTIPLIER,
    FLOWER_RENDER_COUNT_MULTIPLIER,
    FLOWER_GRASS1_DISC_RADIUS,
    FLOWER_GRASS1_DISC_ANGLE,
    FLOWER_GRASS_SELECTION_MODE,
    FLOWER_GRASS1_SHARE,
    FLOWER_STEM_PLANT_COUNT,
    FLOWER_RENDER_STEM_PLANT_MULTIPLIER,
    FLOWER_STEM_DISC_RADIUS,
    FLOWER_STEM_DISC_ANGLE,
    FLOWER_BLADES_PER_STEM,
    FLOWER_BLADE_RESERVED,
    FLOWER_SCALE,
    FLOWER_AXIS_MODE,
};
// No name in this list or the two below begins with a part word, so an id dropped from them ends
// up in group 0, in no panel.
constexpr std::int32_t kDistribution[] = {
    FLOWER_USE_DISTRIBUTION_OBJECT,
    FLOWER_DISTRIBUTION_OBJECT,
    FLOWER_USE_DISTRIBUTION_SELECTION,
    FLOWER_DISTRIBUTION_SELECTION,
    FLOWER_INVERT_DISTRIBUTION_SELECTION,
    FLOWER_DISTRIBUTION_BY_COUNT,
    FLOWER_DISTRIBUTION_DENSITY,
    FLOWER_DISTRIBUTION_UPRIGHT,
    FLOWER_NOISE_MASK,
    FLOWER_NOISE_MASK_THRESHOLD,
    FLOWER_NOISE_MASK_SCALE,
    FLOWER_NOISE_MASK_OFFSET,
    FLOWER_SLOPE_LIMIT,
    FLOWER_SLOPE_LIMIT_ANGLE,
    FLOWER_SLOPE_LIMIT_INVERT,
    FLOWER_HEIGHT_LIMIT,
    FLOWER_HEIGHT_LIMIT_VALUE,
    FLOWER_HEIGHT_LIMIT_USE_Y,
    FLOWER_HEIGHT_LIMIT_INVERT,
};
constexpr std::int32_t kWind[] = {
    FLOWER_WIND_ANIMATE,
    FLOWER_WIND_RENDER_ONLY,
    FLOWER_WIND_SPEED,
    FLOWER_WIND_STRENGTH,
    FLOWER_WIND_DIRECTION,
    FLOWER_WIND_DIRECTION_VARIATION,
    FLOWER_WIND_WAVE_PHASE_STEP,
    FLOWER_WIND_GUST_CONTRAST,
    FLOWER_WIND_GUST_OFFSET,
    FLOWER_WIND_GUST_SCALE,
    FLOWER_WIND_ALT_MODE,
    FLOWER_WIND_ALT_PERIOD,
    FLOWER_WIND_RESERVED_A,
    FLOWER_WIND_RESERVED_B,
    FLOWER_BAKE_WIND,
    FLOWER_CLEAR_WIND_CACHE,
    FLOWER_USE_BAKED_WIND,
    FLOWER_BAKED_WIND_TIME,
    FLOWER_WIND_FRAME_STAMP,
};
constexpr std::int32_t kDisplay[] = {
    FLOWER_DETAIL_LEVEL,
    FLOWER_DRAW_ALL_PASSES,
    FLOWER_EDITOR_PREVIEW,
    FLOWER_EDITOR_PREVIEW_SIMPLE,
    FLOWER_BAKE_PREVIEW,
    FLOWER_PREVIEW_COLOR,
    FLOWER_PREVIEW_COLOR_STEP,
    FLOWER_NOTICE_TOGGLE,
};
// clang-format on

constexpr FlowerObjectPanel kObjectPanels[] = {
    {FLOWER_PRESET_OPTIONS_GROUP, kPresetOptions},
    {FLOWER_PLANTS_GROUP, kPlants},
    {FLOWER_DISTRIBUTION_GROUP, kDistribution},
    {FLOWER_WIND_GROUP, kWind},
    {FLOWER_DISPLAY_GROUP, kDisplay},
};

// The panels of the plant parts, each with its part word.
constexpr FlowerPartPanel kPartPanels[] = {
    {FLOWER_GRASS1_GROUP, "GRASS1"},
    {FLOWER_STEM_GROUP, "STEM"},
    {FLOWER_BLADE_GROUP, "BLADE"},
    {FLOWER_LEAF_GROUP, "LEAF"},
    {FLOWER_STIGMA_GROUP, "STIGMA"},
    {FLOWER_FILAMENT_GROUP, "FILAMENT"},
    {FLOWER_SEPAL_GROUP, "SEPAL"},
    {FLOWER_PETAL_GROUP, "PETAL"},
    {FLOWER_BRANCH_GROUP, "BRANCH"},
    {FLOWER_SUBBRANCH_GROUP, "SUBBRANCH"},
    {FLOWER_BRANCH_LEAF_GROUP, "BRANCH_LEAF"},
    {FLOWER_BRANCH_STIGMA_GROUP, "BRANCH_STIGMA"},
    {FLOWER_BRANCH_FILAMENT_GROUP, "BRANCH_FILAMENT"},
    {FLOWER_BRANCH_PETAL_GROUP, "BRANCH_PETAL"},
};

}  // namespace

// Both spans view constant arrays of static storage, so callers may keep them.
std::span<const FlowerObjectPanel> FlowerObjectPanels() { return kObjectPanels; }
std::span<const FlowerPartPanel> FlowerPartPanels() { return kPartPanels; }

std::int32_t FlowerPanelGroupOf(std::int32_t id, std::string_view name) {
  for (const FlowerObjectPanel& panel : kObjectPanels) {
    // The first panel holding the id wins, so an id listed twice would belong to the earlier one.
    if (std::ranges::find(panel.settings, id) != panel.settings.end()) return panel.group;
  }
  // Part words nest (BRANCH, BRANCH_LEAF): the longest that begins the name wins.
  if (!name.starts_with(kNamePrefix)) return 0;
  const std::string_view rest = name.substr(kNamePrefix.size());
  std::int32_t group = 0;
  std::size_t longest = 0;
  for (const FlowerPartPanel& panel : kPartPanels) {
    const std::size_t length = panel.partWord.size();
    // The underscore test keeps BLADE from claiming a name that goes on with BLADES_. For
    // FLOWER_BRANCH_LEAF_ names, BRANCH matches first with length 6, then BRANCH_LEAF replaces it
    // with 11, so the table's order does not matter. The prefix test must come before substr,
    // which throws when the word is longer than the rest.
    if (length > longest && rest.starts_with(panel.partWord) && rest.substr(length).starts_with('_')) {
      group = panel.group;
      longest = length;
    }
  }
  // Still 0 when no part word matched.
  return group;
}

}  // namespace verdanix
