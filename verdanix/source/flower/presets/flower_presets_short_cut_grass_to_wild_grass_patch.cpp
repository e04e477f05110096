// Flower presets Short Cut Grass to Wild Grass Patch: the base preset and the grass presets that change only
// its seed and its grass1 blades. Each table lists, grouped by plant part and in write order,
// the values in which a preset differs from the base preset.
#include "flower/flower_params.h"
#include "flower/presets/flower_preset.h"
#include "flower/presets/flower_preset_data.h"
#include "flower/presets/flower_preset_write_list.h"

namespace verdanix::flower_presets {

// With no values and no basis, each lookup falls through to the write list's base value, so
// applying this preset resets the listed settings. The pair 0.07 and 0 puts the first petal knot
// at (0.07, 0.07) and gives the last knot the left tangent (0, 0.5).
constexpr FlowerPreset kShortCutGrass{0.07, 0, {}};

// A setting missing from a table is still written, with its base value. FLOWER_GRASS1_SEGMENTS is
// not listed here, so the 10 that Long Grass sets does not survive a change to this preset.
constexpr FlowerPresetValue kStraightCutGrassValues[] = {
    // seed
    {FLOWER_SEED, 1234},
    // grass1
    {FLOWER_COUNT, 5},
    {FLOWER_GRASS1_SPREAD, 5},
    {FLOWER_GRASS1_LENGTH, 20},
    {FLOWER_GRASS1_NOISE_AMOUNT, 0.15},
    {FLOWER_GRASS1_WIDTH, 0.55},
    {FLOWER_GRASS1_FOLD_ANGLE, 75},
    {FLOWER_GRASS1_FOLD_FADE_START, 0},
};
// The preset keeps only a view of the table, its length of 8 taken from the array, so rows can be
// added freely but the table must have static storage.
constexpr FlowerPreset kStraightCutGrass{0.07, 0, kStraightCutGrassValues};

constexpr FlowerPresetValue kLongGrassValues[] = {
    // seed
    {FLOWER_SEED, 1234},
    // grass1
    {FLOWER_COUNT_MULTIPLIER, 70},
    {FLOWER_COUNT, 5},
    {FLOWER_GRASS1_DISC_RADIUS, 1.5},
    {FLOWER_GRASS1_SPREAD, 4.26},
    {FLOWER_GRASS1_LENGTH, 45},
    {FLOWER_GRASS1_SEGMENTS, 10},
    {FLOWER_GRASS1_NOISE_SCALE, 175},
    {FLOWER_GRASS1_WIDTH, 0.5},
    {FLOWER_GRASS1_FOLD_ANGLE, 75},
    {FLOWER_GRASS1_FOLD_FADE_START, 0},
    {FLOWER_GRASS1_PROFILE_AMOUNT, 1},
    {FLOWER_GRASS1_LENGTH_FALLOFF, 0.28},
};
// The omitted members default to no basis and a notWritten of 0, so lookups go straight from this
// table to the base values.
constexpr FlowerPreset kLongGrass{0.07, 0, kLongGrassValues};

// The zeros are real overrides: the lookup matches by id, not by value. Deleting the
// FLOWER_GRASS1_TILT row would write the base value, not 0.
constexpr FlowerPresetValue kBentGrassValues[] = {
    // seed
    {FLOWER_SEED, 1234},
    // grass1
    {FLOWER_COUNT_MULTIPLIER, 55},
    {FLOWER_COUNT, 5},
    {FLOWER_GRASS1_DISC_RADIUS, 1.5},
    {FLOWER_GRASS1_SPREAD, 2},
    {FLOWER_GRASS1_CURL, 180},
    {FLOWER_GRASS1_LENGTH, 20},
    {FLOWER_GRASS1_NOISE_AMOUNT, 0},
    {FLOWER_GRASS1_WIDTH, 0.4},
    {FLOWER_GRASS1_CURL_RAMP, 0.5},
    {FLOWER_GRASS1_FOLD_ANGLE, 75},
    {FLOWER_GRASS1_FOLD_FADE_START, 0},
    {FLOWER_GRASS1_TILT, 0},
    {FLOWER_GRASS1_PROFILE_AMOUNT, 0.85},
    {FLOWER_GRASS1_TILT_RAMP, 0},
    {FLOWER_GRASS1_CURL_VARIATION, 180},
};
constexpr FlowerPreset kBentGrass{0.07, 0, kBentGrassValues};

constexpr FlowerPresetValue kGrassPatchValues[] = {
    // seed
    {FLOWER_SEED, 1234},
    // grass1
    {FLOWER_COUNT_MULTIPLIER, 21},
    {FLOWER_COUNT, 38},
    {FLOWER_GRASS1_DISC_RADIUS, 1.4},
    {FLOWER_GRASS1_SPREAD, 3},
    {FLOWER_GRASS1_CURL, 170},
    {FLOWER_GRASS1_LENGTH, 10},
    {FLOWER_GRASS1_LENGTH_VARIATION, 1.5},
    {FLOWER_GRASS1_SEGMENTS, 10},
    {FLOWER_GRASS1_NOISE_STEP, 50},
    {FLOWER_GRASS1_NOISE_AMOUNT, 0.2},
    {FLOWER_GRASS1_NOISE_SCALE, 715.31},
    {FLOWER_GRASS1_WIDTH_SEGMENTS, 1},
    {FLOWER_GRASS1_WIDTH, 0.3},
    {FLOWER_GRASS1_BLADE_ROTATION_STEP, 39.74},
    {FLOWER_GRASS1_FOLD_ANGLE, 90},
    {FLOWER_GRASS1_FOLD_FADE_START, 0},
    {FLOWER_GRASS1_FOLD_TIP, 0},
    {FLOWER_GRASS1_PROFILE_AMOUNT, 1},
    {FLOWER_GRASS1_TILT_RAMP, 0.55},
};
constexpr FlowerPreset kGrassPatch{0.07, 0, kGrassPatchValues};

// Repeats Grass Patch except for a disc radius of 1.16 instead of 1.4, a length of 25 instead of
// 10, and no FLOWER_GRASS1_NOISE_SCALE row. The tables are not linked, so a change to a shared
// value must be made in both. Making Grass Patch the basis would also bring in its noise scale of
// 715.31 unless this table listed its own.
constexpr FlowerPresetValue kWildGrassPatchValues[] = {
    // seed
    {FLOWER_SEED, 1234},
    // grass1
    {FLOWER_COUNT_MULTIPLIER, 21},
    {FLOWER_COUNT, 38},
    {FLOWER_GRASS1_DISC_RADIUS, 1.16},
    {FLOWER_GRASS1_SPREAD, 3},
    {FLOWER_GRASS1_CURL, 170},
    {FLOWER_GRASS1_LENGTH, 25},
    {FLOWER_GRASS1_LENGTH_VARIATION, 1.5},
    {FLOWER_GRASS1_SEGMENTS, 10},
    {FLOWER_GRASS1_NOISE_STEP, 50},
    {FLOWER_GRASS1_NOISE_AMOUNT, 0.2},
    {FLOWER_GRASS1_WIDTH_SEGMENTS, 1},
    {FLOWER_GRASS1_WIDTH, 0.3},
    {FLOWER_GRASS1_BLADE_ROTATION_STEP, 39.74},
    {FLOWER_GRASS1_FOLD_ANGLE, 90},
    {FLOWER_GRASS1_FOLD_FADE_START, 0},
    {FLOWER_GRASS1_FOLD_TIP, 0},
    {FLOWER_GRASS1_PROFILE_AMOUNT, 1},
    {FLOWER_GRASS1_TILT_RAMP, 0.55},
};
constexpr FlowerPreset kWildGrassPatch{0.07, 0, kWildGrassPatchValues};
}  // namespace verdanix::flower_presets
