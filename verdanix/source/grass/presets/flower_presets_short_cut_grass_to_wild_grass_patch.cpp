// Flower presets Short Cut Grass to Wild Grass Patch: the base preset and the grass presets that change only
// its seed and its grass1 blades. Each table lists, grouped by plant part and in write order,
// the values in which a preset differs from the base preset.
#include "grass/presets/flower_preset.h"
#include "grass/presets/flower_preset_write_list.h"
#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

constexpr FlowerPreset kShortCutGrass{0.07, 0, {}};

constexpr FlowerPresetValue kStraightCutGrassValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10275, 5},     // FLOWER_COUNT
    {10282, 5},     // FLOWER_GRASS1_SPREAD
    {10246, 20},    // FLOWER_GRASS1_LENGTH
    {10249, 0.15},  // FLOWER_GRASS1_NOISE_AMOUNT
    {10253, 0.55},  // FLOWER_GRASS1_WIDTH
    {10266, 75},    // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},     // FLOWER_GRASS1_FOLD_FADE_START
};
constexpr FlowerPreset kStraightCutGrass{0.07, 0, kStraightCutGrassValues};

constexpr FlowerPresetValue kLongGrassValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 70},    // FLOWER_COUNT_MULTIPLIER
    {10275, 5},     // FLOWER_COUNT
    {10243, 1.5},   // FLOWER_GRASS1_DISC_RADIUS
    {10282, 4.26},  // FLOWER_GRASS1_SPREAD
    {10246, 45},    // FLOWER_GRASS1_LENGTH
    {10247, 10},    // FLOWER_GRASS1_SEGMENTS
    {10250, 175},   // FLOWER_GRASS1_NOISE_SCALE
    {10253, 0.5},   // FLOWER_GRASS1_WIDTH
    {10266, 75},    // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},     // FLOWER_GRASS1_FOLD_FADE_START
    {10276, 1},     // FLOWER_GRASS1_PROFILE_AMOUNT
    {10341, 0.28},  // FLOWER_GRASS1_LENGTH_FALLOFF
};
constexpr FlowerPreset kLongGrass{0.07, 0, kLongGrassValues};

constexpr FlowerPresetValue kBentGrassValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 55},    // FLOWER_COUNT_MULTIPLIER
    {10275, 5},     // FLOWER_COUNT
    {10243, 1.5},   // FLOWER_GRASS1_DISC_RADIUS
    {10282, 2},     // FLOWER_GRASS1_SPREAD
    {10245, 180},   // FLOWER_GRASS1_CURL
    {10246, 20},    // FLOWER_GRASS1_LENGTH
    {10249, 0},     // FLOWER_GRASS1_NOISE_AMOUNT
    {10253, 0.4},   // FLOWER_GRASS1_WIDTH
    {10265, 0.5},   // FLOWER_GRASS1_CURL_RAMP
    {10266, 75},    // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},     // FLOWER_GRASS1_FOLD_FADE_START
    {10270, 0},     // FLOWER_GRASS1_TILT
    {10276, 0.85},  // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0},     // FLOWER_GRASS1_TILT_RAMP
    {10402, 180},   // FLOWER_GRASS1_CURL_VARIATION
};
constexpr FlowerPreset kBentGrass{0.07, 0, kBentGrassValues};

constexpr FlowerPresetValue kGrassPatchValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 21},      // FLOWER_COUNT_MULTIPLIER
    {10275, 38},      // FLOWER_COUNT
    {10243, 1.4},     // FLOWER_GRASS1_DISC_RADIUS
    {10282, 3},       // FLOWER_GRASS1_SPREAD
    {10245, 170},     // FLOWER_GRASS1_CURL
    {10246, 10},      // FLOWER_GRASS1_LENGTH
    {10287, 1.5},     // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},      // FLOWER_GRASS1_SEGMENTS
    {10248, 50},      // FLOWER_GRASS1_NOISE_STEP
    {10249, 0.2},     // FLOWER_GRASS1_NOISE_AMOUNT
    {10250, 715.31},  // FLOWER_GRASS1_NOISE_SCALE
    {10252, 1},       // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.3},     // FLOWER_GRASS1_WIDTH
    {10288, 39.74},   // FLOWER_GRASS1_BLADE_ROTATION_STEP
    {10266, 90},      // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},       // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},       // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},       // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0.55},    // FLOWER_GRASS1_TILT_RAMP
};
constexpr FlowerPreset kGrassPatch{0.07, 0, kGrassPatchValues};

constexpr FlowerPresetValue kWildGrassPatchValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 21},     // FLOWER_COUNT_MULTIPLIER
    {10275, 38},     // FLOWER_COUNT
    {10243, 1.16},   // FLOWER_GRASS1_DISC_RADIUS
    {10282, 3},      // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 25},     // FLOWER_GRASS1_LENGTH
    {10287, 1.5},    // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10249, 0.2},    // FLOWER_GRASS1_NOISE_AMOUNT
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.3},    // FLOWER_GRASS1_WIDTH
    {10288, 39.74},  // FLOWER_GRASS1_BLADE_ROTATION_STEP
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0.55},   // FLOWER_GRASS1_TILT_RAMP
};
constexpr FlowerPreset kWildGrassPatch{0.07, 0, kWildGrassPatchValues};

}  // namespace

void ApplyFlowerPresetShortCutGrass(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kShortCutGrass, object); }
void ApplyFlowerPresetStraightCutGrass(Grass*, host::BaseObject& object) {
  ApplyFlowerPreset(kStraightCutGrass, object);
}
void ApplyFlowerPresetLongGrass(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kLongGrass, object); }
void ApplyFlowerPresetBentGrass(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kBentGrass, object); }
void ApplyFlowerPresetGrassPatch(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kGrassPatch, object); }
void ApplyFlowerPresetWildGrassPatch(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kWildGrassPatch, object); }

}  // namespace verdanix
