// Flower presets Wild to Hairgrass. Each table lists, grouped by plant part and in write order,
// the values in which a preset differs from the base preset.
#include "grass/presets/flower_preset.h"
#include "grass/presets/flower_preset_write_list.h"
#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

constexpr FlowerPresetValue kWildValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 10},      // FLOWER_COUNT_MULTIPLIER
    {10275, 9},       // FLOWER_COUNT
    {10243, 1.1},     // FLOWER_GRASS1_DISC_RADIUS
    {10282, 0},       // FLOWER_GRASS1_SPREAD
    {10245, 195.25},  // FLOWER_GRASS1_CURL
    {10246, 50},      // FLOWER_GRASS1_LENGTH
    {10287, 0.4},     // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 24},      // FLOWER_GRASS1_SEGMENTS
    {10248, 50},      // FLOWER_GRASS1_NOISE_STEP
    {10249, 2.01},    // FLOWER_GRASS1_NOISE_AMOUNT
    {10250, 285.31},  // FLOWER_GRASS1_NOISE_SCALE
    {10252, 1},       // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.5},     // FLOWER_GRASS1_WIDTH
    {10261, 100.17},  // FLOWER_GRASS1_PLANT_ROTATION_STEP
    {10288, 0},       // FLOWER_GRASS1_BLADE_ROTATION_STEP
    {10263, 0.38},    // FLOWER_GRASS1_CURL_START
    {10266, 103.73},  // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},       // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},       // FLOWER_GRASS1_FOLD_TIP
    {10270, 39.66},   // FLOWER_GRASS1_TILT
    {10276, 1},       // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0},       // FLOWER_GRASS1_TILT_RAMP
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 15},         // FLOWER_STEM_PLANT_COUNT
    {10023, 36},         // FLOWER_STEM_SEGMENTS
    {10286, 0.96},       // FLOWER_STEM_LENGTH_VARIATION
    {10283, 12},         // FLOWER_STEM_SPREAD
    {10284, 10},         // FLOWER_STEM_GATHER
    {10025, 1.62},       // FLOWER_STEM_NOISE_AMOUNT
    {10026, 180.56},     // FLOWER_STEM_NOISE_SCALE
    {10029, 0.4},        // FLOWER_STEM_RADIUS
    {10172, 142},        // FLOWER_STEM_CURL
    {10238, 0.81},       // FLOWER_STEM_DISC_RADIUS
    {10291, 2120},       // FLOWER_STEM_ROTATION_VARIATION
    {10292, 0.38},       // FLOWER_STEM_CURL_START
    {10043, 18},         // FLOWER_BLADES_PER_STEM
    {10042, 0.4},        // FLOWER_BLADE_PLACEMENT_END
    {10045, 0},          // FLOWER_BLADE_ANGLE_STEP
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10005, 12},         // FLOWER_BLADE_SEGMENTS
    {10007, 18},         // FLOWER_BLADE_LENGTH
    {10008, 0.52},       // FLOWER_BLADE_WIDTH
    {10011, 144},        // FLOWER_BLADE_CURL
    {10019, 383.72},     // FLOWER_BLADE_NOISE_SCALE
    // leaf
    {10062, 5},  // FLOWER_LEAF_PLACEMENT_START
    {10069, 0},  // FLOWER_LEAF_TILT
    // branch stigma
    {10151, kSwitchOn},  // FLOWER_BRANCH_STIGMA_ENABLED
    // branch
    {10128, 25},   // FLOWER_BRANCH_CURL
    {10131, -10},  // FLOWER_BRANCH_TILT
    {10133, 1},    // FLOWER_BRANCH_RADIUS
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10140, 25},         // FLOWER_SUBBRANCH_CURL
    {10143, -10},        // FLOWER_SUBBRANCH_TILT
    {10144, 1},          // FLOWER_SUBBRANCH_RADIUS
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 22},         // FLOWER_BRANCH_PETAL_COUNT
    {10159, 10},         // FLOWER_BRANCH_PETAL_TILT
    {10170, 10},         // FLOWER_BRANCH_PETAL_TILT_END
};
constexpr FlowerPreset kWild{0.07, 0, kWildValues};

constexpr FlowerPresetValue kDeschampsiaValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 3},     // FLOWER_COUNT_MULTIPLIER
    {10275, 18},    // FLOWER_COUNT
    {10243, 1},     // FLOWER_GRASS1_DISC_RADIUS
    {10282, 4.26},  // FLOWER_GRASS1_SPREAD
    {10245, 170},   // FLOWER_GRASS1_CURL
    {10246, 40},    // FLOWER_GRASS1_LENGTH
    {10287, 0.35},  // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},    // FLOWER_GRASS1_SEGMENTS
    {10248, 50},    // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},     // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.5},   // FLOWER_GRASS1_WIDTH
    {10266, 90},    // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},     // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},     // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},     // FLOWER_GRASS1_PROFILE_AMOUNT
    {10462, 0.5},   // FLOWER_GRASS1_LENGTH_FALLOFF_COUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10286, 1.52},       // FLOWER_STEM_LENGTH_VARIATION
    {10029, 0.25},       // FLOWER_STEM_RADIUS
    {10030, 0},          // FLOWER_STEM_TAPER
    {10238, 1},          // FLOWER_STEM_DISC_RADIUS
    {10239, 23.35},      // FLOWER_STEM_DISC_ANGLE
    {10043, 8},          // FLOWER_BLADES_PER_STEM
    {10041, 0.41},       // FLOWER_BLADE_PLACEMENT_START
    {10044, 2.03},       // FLOWER_BLADE_PLACEMENT_EXPONENT
    {10045, 97.75},      // FLOWER_BLADE_ANGLE_STEP
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10007, 19.35},      // FLOWER_BLADE_LENGTH
    {10008, 0.45},       // FLOWER_BLADE_WIDTH
    {10018, 0},          // FLOWER_BLADE_NOISE_AMOUNT
    {10057, 0.52},       // FLOWER_BLADE_CURL_RAMP
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 7},          // FLOWER_BRANCH_COUNT
    {10126, 8},          // FLOWER_BRANCH_LENGTH
    {10128, 15},         // FLOWER_BRANCH_CURL
    {10130, 82.46},      // FLOWER_BRANCH_ANGLE_STEP
    {10131, 0},          // FLOWER_BRANCH_TILT
    {10133, 0.2},        // FLOWER_BRANCH_RADIUS
    {10129, 2},          // FLOWER_BRANCH_PER_NODE
    {10227, 39.83},      // FLOWER_BRANCH_NOISE_STEP
    {10228, 285.9},      // FLOWER_BRANCH_NOISE_SCALE
    {10230, 0.13},       // FLOWER_BRANCH_NOISE_AMOUNT
    {10299, 0.35},       // FLOWER_BRANCH_TILT_FALLOFF
    {10334, 1},          // FLOWER_BRANCH_CURL_FALLOFF
    // branch leaf
    {10505, kSwitchOn},  // FLOWER_BRANCH_LEAF_ENABLED
    {10507, 22},         // FLOWER_BRANCH_LEAF_COUNT
    {10511, 3},          // FLOWER_BRANCH_LEAF_WIDTH_SEGMENTS
    {10513, 0.49},       // FLOWER_BRANCH_LEAF_PLACEMENT_END
    {10519, 3},          // FLOWER_BRANCH_LEAF_LENGTH
    {10520, 1.32},       // FLOWER_BRANCH_LEAF_LENGTH_VARIATION
    {10521, 0.2},        // FLOWER_BRANCH_LEAF_WIDTH
    {10523, -32.52},     // FLOWER_BRANCH_LEAF_CURL
    {10524, 0.74},       // FLOWER_BRANCH_LEAF_CURL_FALLOFF
    {10528, -1},         // FLOWER_BRANCH_LEAF_FOLD_TIP
    {10533, 6.75},       // FLOWER_BRANCH_LEAF_TILT
    {10534, 1},          // FLOWER_BRANCH_LEAF_TILT_FALLOFF
    {10535, 0.1},        // FLOWER_BRANCH_LEAF_TILT_VARIATION
    {10536, 51},         // FLOWER_BRANCH_LEAF_ANGLE_STEP
};
constexpr FlowerPreset kDeschampsia{0.07, 0, kDeschampsiaValues};

constexpr FlowerPresetValue kPoaceaeValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 5},      // FLOWER_COUNT_MULTIPLIER
    {10275, 13},     // FLOWER_COUNT
    {10243, 1},      // FLOWER_GRASS1_DISC_RADIUS
    {10282, 1.03},   // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 40},     // FLOWER_GRASS1_LENGTH
    {10287, 0.35},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.75},   // FLOWER_GRASS1_WIDTH
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10270, 43.65},  // FLOWER_GRASS1_TILT
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    {10462, 0.39},   // FLOWER_GRASS1_LENGTH_FALLOFF_COUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 5},          // FLOWER_STEM_PLANT_COUNT
    {10022, 79.27},      // FLOWER_STEM_LENGTH
    {10286, 0.4},        // FLOWER_STEM_LENGTH_VARIATION
    {10024, 415.87},     // FLOWER_STEM_NOISE_STEP
    {10025, 0},          // FLOWER_STEM_NOISE_AMOUNT
    {10026, 334.13},     // FLOWER_STEM_NOISE_SCALE
    {10029, 0.25},       // FLOWER_STEM_RADIUS
    {10030, 0.5},        // FLOWER_STEM_TAPER
    {10172, 126.35},     // FLOWER_STEM_CURL
    {10173, 113.37},     // FLOWER_STEM_CURL_VARIATION
    {10238, 1},          // FLOWER_STEM_DISC_RADIUS
    {10291, -352.17},    // FLOWER_STEM_ROTATION_VARIATION
    {10041, 0.4},        // FLOWER_BLADE_PLACEMENT_START
    {10493, 0.34},       // FLOWER_STEM_BEND_VARIATION
    {10496, 0},          // FLOWER_STEM_LEAN_OUTWARD
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10008, 1.5},        // FLOWER_BLADE_WIDTH
    {10055, 0.43},       // FLOWER_BLADE_SIZE
    {10326, 720},        // FLOWER_BLADE_ROTATION_VARIATION
    // petal
    {10105, kSwitchOn},  // FLOWER_PETAL_ENABLED
    {10106, 70},         // FLOWER_PETAL_COUNT
    {10107, 7.74},       // FLOWER_PETAL_LENGTH
    {10110, -51.66},     // FLOWER_PETAL_TILT
    {10121, -68.61},     // FLOWER_PETAL_TILT_END
    {10111, 2},          // FLOWER_PETAL_WIDTH_SEGMENTS
    {10114, 180},        // FLOWER_PETAL_FOLD_ANGLE
    {10115, 1},          // FLOWER_PETAL_FOLD_FADE_START
    {10118, 79.91},      // FLOWER_PETAL_ANGLE_STEP
    {10119, 0},          // FLOWER_PETAL_EVEN_SPACING
    {10120, 18.87},      // FLOWER_PETAL_RING_RISE
    {10320, 0.53},       // FLOWER_PETAL_SIZE
    {10468, -0.39},      // FLOWER_PETAL_SIZE_RAMP
};
constexpr FlowerPreset kPoaceae{0.07, 0, kPoaceaeValues};

constexpr FlowerPresetValue kHairgrassValues[] = {
    // seed
    {10285, 1248},  // FLOWER_SEED
    // grass1
    {10242, 2},      // FLOWER_COUNT_MULTIPLIER
    {10275, 100},    // FLOWER_COUNT
    {10243, 0},      // FLOWER_GRASS1_DISC_RADIUS
    {10282, 17.79},  // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 53.24},  // FLOWER_GRASS1_LENGTH
    {10287, 0.35},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 15},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10249, 1},      // FLOWER_GRASS1_NOISE_AMOUNT
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.5},    // FLOWER_GRASS1_WIDTH
    {10265, 0.47},   // FLOWER_GRASS1_CURL_RAMP
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 20},         // FLOWER_STEM_PLANT_COUNT
    {10286, 1.52},       // FLOWER_STEM_LENGTH_VARIATION
    {10025, 0.5},        // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.15},       // FLOWER_STEM_RADIUS
    {10030, 0},          // FLOWER_STEM_TAPER
    {10172, 157.5},      // FLOWER_STEM_CURL
    {10238, 0},          // FLOWER_STEM_DISC_RADIUS
    {10043, 8},          // FLOWER_BLADES_PER_STEM
    {10041, 0.41},       // FLOWER_BLADE_PLACEMENT_START
    {10044, 2.03},       // FLOWER_BLADE_PLACEMENT_EXPONENT
    {10045, 97.75},      // FLOWER_BLADE_ANGLE_STEP
    {10328, 24.7},       // FLOWER_STEM_TILT
    {10329, 0.83},       // FLOWER_STEM_TILT_RAMP
    {10331, 1},          // FLOWER_STEM_CURL_RAMP
    // blade
    {10007, 19.35},  // FLOWER_BLADE_LENGTH
    {10008, 0.45},   // FLOWER_BLADE_WIDTH
    {10018, 0},      // FLOWER_BLADE_NOISE_AMOUNT
    {10057, 0.52},   // FLOWER_BLADE_CURL_RAMP
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 7},          // FLOWER_BRANCH_COUNT
    {10126, 8},          // FLOWER_BRANCH_LENGTH
    {10128, 15},         // FLOWER_BRANCH_CURL
    {10130, 82.46},      // FLOWER_BRANCH_ANGLE_STEP
    {10131, 0},          // FLOWER_BRANCH_TILT
    {10129, 2},          // FLOWER_BRANCH_PER_NODE
    {10227, 39.83},      // FLOWER_BRANCH_NOISE_STEP
    {10228, 285.9},      // FLOWER_BRANCH_NOISE_SCALE
    {10230, 0.13},       // FLOWER_BRANCH_NOISE_AMOUNT
    {10297, 0.5},        // FLOWER_BRANCH_DROOP
    {10299, 0.35},       // FLOWER_BRANCH_TILT_FALLOFF
    {10334, 1},          // FLOWER_BRANCH_CURL_FALLOFF
    // branch leaf
    {10505, kSwitchOn},  // FLOWER_BRANCH_LEAF_ENABLED
    {10507, 11},         // FLOWER_BRANCH_LEAF_COUNT
    {10510, 3},          // FLOWER_BRANCH_LEAF_SEGMENTS
    {10513, 0.49},       // FLOWER_BRANCH_LEAF_PLACEMENT_END
    {10519, 3},          // FLOWER_BRANCH_LEAF_LENGTH
    {10520, 1.32},       // FLOWER_BRANCH_LEAF_LENGTH_VARIATION
    {10521, 0.2},        // FLOWER_BRANCH_LEAF_WIDTH
    {10523, -32.52},     // FLOWER_BRANCH_LEAF_CURL
    {10524, 0.74},       // FLOWER_BRANCH_LEAF_CURL_FALLOFF
    {10528, -1},         // FLOWER_BRANCH_LEAF_FOLD_TIP
    {10533, 6.75},       // FLOWER_BRANCH_LEAF_TILT
    {10534, 1},          // FLOWER_BRANCH_LEAF_TILT_FALLOFF
    {10535, 0.1},        // FLOWER_BRANCH_LEAF_TILT_VARIATION
    {10536, 51},         // FLOWER_BRANCH_LEAF_ANGLE_STEP
};
constexpr FlowerPreset kHairgrass{0.07, 0, kHairgrassValues};

}  // namespace

void ApplyFlowerPresetWild(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kWild, object); }
void ApplyFlowerPresetDeschampsia(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kDeschampsia, object); }
void ApplyFlowerPresetPoaceae(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kPoaceae, object); }
void ApplyFlowerPresetHairgrass(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kHairgrass, object); }

}  // namespace verdanix
