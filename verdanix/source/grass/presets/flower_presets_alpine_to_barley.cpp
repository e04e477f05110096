// Flower presets Alpine to Barley. Each table lists, grouped by plant part and in write order,
// the values in which a preset differs from the base preset.
#include "grass/presets/flower_preset.h"
#include "grass/presets/flower_preset_write_list.h"
#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

constexpr FlowerPresetValue kAlpineValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 14},     // FLOWER_COUNT_MULTIPLIER
    {10275, 3},      // FLOWER_COUNT
    {10243, 0.3},    // FLOWER_GRASS1_DISC_RADIUS
    {10282, 1},      // FLOWER_GRASS1_SPREAD
    {10246, 42.65},  // FLOWER_GRASS1_LENGTH
    {10287, 1.5},    // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 24},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10249, 0.49},   // FLOWER_GRASS1_NOISE_AMOUNT
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.3},    // FLOWER_GRASS1_WIDTH
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 7},          // FLOWER_STEM_PLANT_COUNT
    {10028, 5},          // FLOWER_STEM_SIDES
    {10025, 0.5},        // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.1},        // FLOWER_STEM_RADIUS
    {10030, 0.5},        // FLOWER_STEM_TAPER
    {10340, 0.32},       // FLOWER_STEM_LENGTH_FALLOFF
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 1},          // FLOWER_BRANCH_COUNT
    {10124, 1},          // FLOWER_BRANCH_PLACEMENT_END
    {10126, 8},          // FLOWER_BRANCH_LENGTH
    {10131, 0},          // FLOWER_BRANCH_TILT
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10132, 5},          // FLOWER_BRANCH_SIDES
    // branch leaf
    {10505, kSwitchOn},  // FLOWER_BRANCH_LEAF_ENABLED
    {10506, 3},          // FLOWER_BRANCH_LEAF_PER_NODE
    {10507, 58},         // FLOWER_BRANCH_LEAF_COUNT
    {10513, 0},          // FLOWER_BRANCH_LEAF_PLACEMENT_END
    {10516, 0.27},       // FLOWER_BRANCH_LEAF_SIZE
    {10517, 1.25},       // FLOWER_BRANCH_LEAF_SIZE_END
    {10521, 0.5},        // FLOWER_BRANCH_LEAF_WIDTH
    {10523, 30.74},      // FLOWER_BRANCH_LEAF_CURL
    {10524, 0.9},        // FLOWER_BRANCH_LEAF_CURL_FALLOFF
    {10533, 50.25},      // FLOWER_BRANCH_LEAF_TILT
    {10534, 0.83},       // FLOWER_BRANCH_LEAF_TILT_FALLOFF
    {10535, 0.07},       // FLOWER_BRANCH_LEAF_TILT_VARIATION
};
constexpr FlowerPreset kAlpine{0.07, 0, kAlpineValues};

constexpr FlowerPresetValue kCheatValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10241, kSwitchOff},  // FLOWER_GRASS1_ENABLED
    {10242, 1},           // FLOWER_COUNT_MULTIPLIER
    {10275, 30},          // FLOWER_COUNT
    {10243, 0},           // FLOWER_GRASS1_DISC_RADIUS
    {10282, 10},          // FLOWER_GRASS1_SPREAD
    {10245, 170},         // FLOWER_GRASS1_CURL
    {10246, 40},          // FLOWER_GRASS1_LENGTH
    {10287, 0.35},        // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},          // FLOWER_GRASS1_SEGMENTS
    {10248, 50},          // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},           // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 1},           // FLOWER_GRASS1_WIDTH
    {10266, 90},          // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},           // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},           // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},           // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 30},         // FLOWER_STEM_PLANT_COUNT
    {10023, 25},         // FLOWER_STEM_SEGMENTS
    {10028, 6},          // FLOWER_STEM_SIDES
    {10286, 0.73},       // FLOWER_STEM_LENGTH_VARIATION
    {10025, 0.22},       // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.15},       // FLOWER_STEM_RADIUS
    {10030, 0.56},       // FLOWER_STEM_TAPER
    {10172, 120},        // FLOWER_STEM_CURL
    {10238, 0.37},       // FLOWER_STEM_DISC_RADIUS
    {10491, 160},        // FLOWER_STEM_BEND
    {10492, 239.66},     // FLOWER_STEM_BEND_DIRECTION
    {10493, 1.5},        // FLOWER_STEM_BEND_VARIATION
    {10597, 1},          // FLOWER_STEM_BEND_DIRECTION_RANDOM
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 5},          // FLOWER_BRANCH_COUNT
    {10124, 0.23},       // FLOWER_BRANCH_PLACEMENT_END
    {10126, 19.06},      // FLOWER_BRANCH_LENGTH
    {10128, 10.96},      // FLOWER_BRANCH_CURL
    {10130, 119.7},      // FLOWER_BRANCH_ANGLE_STEP
    {10131, 5},          // FLOWER_BRANCH_TILT
    {10133, 0.06},       // FLOWER_BRANCH_RADIUS
    {10134, 0},          // FLOWER_BRANCH_TAPER
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10132, 6},          // FLOWER_BRANCH_SIDES
    {10297, 0.25},       // FLOWER_BRANCH_DROOP
    {10299, 0.51},       // FLOWER_BRANCH_TILT_FALLOFF
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10137, 0.5},        // FLOWER_SUBBRANCH_PLACEMENT
    {10139, 5.28},       // FLOWER_SUBBRANCH_LENGTH
    {10140, 25},         // FLOWER_SUBBRANCH_CURL
    {10142, 120},        // FLOWER_SUBBRANCH_ANGLE_STEP
    {10143, 0},          // FLOWER_SUBBRANCH_TILT
    {10144, 0.05},       // FLOWER_SUBBRANCH_RADIUS
    {10141, 1},          // FLOWER_SUBBRANCH_PER_NODE
    {10298, 0.17},       // FLOWER_SUBBRANCH_DROOP
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 3},          // FLOWER_BRANCH_PETAL_COUNT
    {10159, 45},         // FLOWER_BRANCH_PETAL_TILT
    {10170, 0},          // FLOWER_BRANCH_PETAL_TILT_END
    {10324, 0.12},       // FLOWER_BRANCH_PETAL_SIZE
};
constexpr FlowerPreset kCheat{0.07, 0, kCheatValues};

constexpr FlowerPresetValue kBromusValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10241, kSwitchOff},  // FLOWER_GRASS1_ENABLED
    {10242, 1},           // FLOWER_COUNT_MULTIPLIER
    {10275, 30},          // FLOWER_COUNT
    {10243, 0},           // FLOWER_GRASS1_DISC_RADIUS
    {10282, 10},          // FLOWER_GRASS1_SPREAD
    {10245, 170},         // FLOWER_GRASS1_CURL
    {10246, 40},          // FLOWER_GRASS1_LENGTH
    {10287, 0.35},        // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},          // FLOWER_GRASS1_SEGMENTS
    {10248, 50},          // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},           // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 1},           // FLOWER_GRASS1_WIDTH
    {10266, 90},          // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},           // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},           // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},           // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 15},         // FLOWER_STEM_PLANT_COUNT
    {10023, 25},         // FLOWER_STEM_SEGMENTS
    {10028, 6},          // FLOWER_STEM_SIDES
    {10286, 0.73},       // FLOWER_STEM_LENGTH_VARIATION
    {10025, 0.22},       // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.25},       // FLOWER_STEM_RADIUS
    {10030, 0.56},       // FLOWER_STEM_TAPER
    {10172, 120},        // FLOWER_STEM_CURL
    {10238, 1},          // FLOWER_STEM_DISC_RADIUS
    {10331, 0.41},       // FLOWER_STEM_CURL_RAMP
    {10493, 1},          // FLOWER_STEM_BEND_VARIATION
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 10},         // FLOWER_BRANCH_COUNT
    {10124, 0},          // FLOWER_BRANCH_PLACEMENT_END
    {10126, 41.34},      // FLOWER_BRANCH_LENGTH
    {10128, 10.96},      // FLOWER_BRANCH_CURL
    {10130, 119.7},      // FLOWER_BRANCH_ANGLE_STEP
    {10131, 5},          // FLOWER_BRANCH_TILT
    {10134, 0.3},        // FLOWER_BRANCH_TAPER
    {10127, 10},         // FLOWER_BRANCH_SEGMENTS
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10132, 6},          // FLOWER_BRANCH_SIDES
    {10227, 27.92},      // FLOWER_BRANCH_NOISE_STEP
    {10230, 0.32},       // FLOWER_BRANCH_NOISE_AMOUNT
    {10297, 0.25},       // FLOWER_BRANCH_DROOP
    {10299, 0.51},       // FLOWER_BRANCH_TILT_FALLOFF
    // sub-branch
    {10137, 0.5},   // FLOWER_SUBBRANCH_PLACEMENT
    {10139, 5.28},  // FLOWER_SUBBRANCH_LENGTH
    {10140, 25},    // FLOWER_SUBBRANCH_CURL
    {10142, 120},   // FLOWER_SUBBRANCH_ANGLE_STEP
    {10143, 0},     // FLOWER_SUBBRANCH_TILT
    {10144, 0.03},  // FLOWER_SUBBRANCH_RADIUS
    {10141, 1},     // FLOWER_SUBBRANCH_PER_NODE
    {10298, 0.17},  // FLOWER_SUBBRANCH_DROOP
    // branch leaf
    {10505, kSwitchOn},  // FLOWER_BRANCH_LEAF_ENABLED
    {10510, 10},         // FLOWER_BRANCH_LEAF_SEGMENTS
    {10521, 0.2},        // FLOWER_BRANCH_LEAF_WIDTH
    {10523, 44.11},      // FLOWER_BRANCH_LEAF_CURL
    {10529, 0.33},       // FLOWER_BRANCH_LEAF_NOISE_AMOUNT
    // branch petal
    {10155, 3},     // FLOWER_BRANCH_PETAL_COUNT
    {10159, 45},    // FLOWER_BRANCH_PETAL_TILT
    {10170, 0},     // FLOWER_BRANCH_PETAL_TILT_END
    {10324, 0.12},  // FLOWER_BRANCH_PETAL_SIZE
};
constexpr FlowerPreset kBromus{0.07, 0, kBromusValues};

constexpr FlowerPresetValue kBlueStemValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 15},      // FLOWER_COUNT_MULTIPLIER
    {10275, 2},       // FLOWER_COUNT
    {10243, 0.5},     // FLOWER_GRASS1_DISC_RADIUS
    {10282, 2.5},     // FLOWER_GRASS1_SPREAD
    {10245, -89.57},  // FLOWER_GRASS1_CURL
    {10246, 64.41},   // FLOWER_GRASS1_LENGTH
    {10287, 0.35},    // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 24},      // FLOWER_GRASS1_SEGMENTS
    {10248, 50},      // FLOWER_GRASS1_NOISE_STEP
    {10249, 0.55},    // FLOWER_GRASS1_NOISE_AMOUNT
    {10252, 3},       // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.5},     // FLOWER_GRASS1_WIDTH
    {10266, 90},      // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0.34},    // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},       // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},       // FLOWER_GRASS1_PROFILE_AMOUNT
    {10341, 0.85},    // FLOWER_GRASS1_LENGTH_FALLOFF
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 15},         // FLOWER_STEM_PLANT_COUNT
    {10022, 110},        // FLOWER_STEM_LENGTH
    {10025, 0.64},       // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.2},        // FLOWER_STEM_RADIUS
    {10030, 0.25},       // FLOWER_STEM_TAPER
    {10238, 0.5},        // FLOWER_STEM_DISC_RADIUS
    {10043, 2},          // FLOWER_BLADES_PER_STEM
    {10041, 0.25},       // FLOWER_BLADE_PLACEMENT_START
    {10042, 0.25},       // FLOWER_BLADE_PLACEMENT_END
    {10340, 0.81},       // FLOWER_STEM_LENGTH_FALLOFF
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10006, 3},          // FLOWER_BLADE_WIDTH_SEGMENTS
    {10007, 52.99},      // FLOWER_BLADE_LENGTH
    {10008, 1},          // FLOWER_BLADE_WIDTH
    {10011, -67.5},      // FLOWER_BLADE_CURL
    {10012, -92.6},      // FLOWER_BLADE_FOLD_ANGLE
    {10017, 30},         // FLOWER_BLADE_NOISE_STEP
    {10056, 0.6},        // FLOWER_BLADE_SIZE_RAMP
    {10588, 0.78},       // FLOWER_BLADE_LENGTH_FALLOFF
    // leaf
    {10071, kSwitchOn},  // FLOWER_LEAF_ENABLED
    {10060, 1},          // FLOWER_LEAF_PER_NODE
    {10061, 8},          // FLOWER_LEAF_COUNT
    {10062, 0.15},       // FLOWER_LEAF_PLACEMENT_START
    {10066, 9.77},       // FLOWER_LEAF_LENGTH
    {10069, 5.87},       // FLOWER_LEAF_TILT
    {10073, 0.28},       // FLOWER_LEAF_WIDTH
    {10082, 73.91},      // FLOWER_LEAF_ANGLE_STEP
    // petal
    {10106, 6},       // FLOWER_PETAL_COUNT
    {10107, 3.7},     // FLOWER_PETAL_LENGTH
    {10108, 7},       // FLOWER_PETAL_SEGMENTS
    {10109, 41.01},   // FLOWER_PETAL_CURL
    {10110, -55},     // FLOWER_PETAL_TILT
    {10121, -55},     // FLOWER_PETAL_TILT_END
    {10112, 1.01},    // FLOWER_PETAL_WIDTH
    {10114, 107.14},  // FLOWER_PETAL_FOLD_ANGLE
    {10115, 1},       // FLOWER_PETAL_FOLD_FADE_START
    {10117, 0.65},    // FLOWER_PETAL_FOLD_TIP
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 2},          // FLOWER_BRANCH_COUNT
    {10126, 11.63},      // FLOWER_BRANCH_LENGTH
    {10133, 0.2},        // FLOWER_BRANCH_RADIUS
    {10129, 2},          // FLOWER_BRANCH_PER_NODE
    {10230, 0.1},        // FLOWER_BRANCH_NOISE_AMOUNT
    {10299, 0},          // FLOWER_BRANCH_TILT_FALLOFF
    // branch leaf
    {10505, kSwitchOn},  // FLOWER_BRANCH_LEAF_ENABLED
    {10512, 0.16},       // FLOWER_BRANCH_LEAF_PLACEMENT_START
    {10517, 0.7},        // FLOWER_BRANCH_LEAF_SIZE_END
    {10519, 5},          // FLOWER_BRANCH_LEAF_LENGTH
    {10521, 0.5},        // FLOWER_BRANCH_LEAF_WIDTH
    {10534, 0.61},       // FLOWER_BRANCH_LEAF_TILT_FALLOFF
    {10536, 159},        // FLOWER_BRANCH_LEAF_ANGLE_STEP
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 5},          // FLOWER_BRANCH_PETAL_COUNT
    {10156, 3},          // FLOWER_BRANCH_PETAL_LENGTH
    {10158, 56.18},      // FLOWER_BRANCH_PETAL_CURL
    {10159, 45},         // FLOWER_BRANCH_PETAL_TILT
    {10170, 45},         // FLOWER_BRANCH_PETAL_TILT_END
    {10161, 0.3},        // FLOWER_BRANCH_PETAL_WIDTH
};
constexpr FlowerPreset kBlueStem{0.07, 0, kBlueStemValues};

constexpr FlowerPresetValue kBarleyValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 7},      // FLOWER_COUNT_MULTIPLIER
    {10275, 15},     // FLOWER_COUNT
    {10243, 0.5},    // FLOWER_GRASS1_DISC_RADIUS
    {10282, 1.03},   // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 44.41},  // FLOWER_GRASS1_LENGTH
    {10287, 1.68},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.75},   // FLOWER_GRASS1_WIDTH
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10270, -90},    // FLOWER_GRASS1_TILT
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 7},          // FLOWER_STEM_PLANT_COUNT
    {10025, 0.5},        // FLOWER_STEM_NOISE_AMOUNT
    {10030, 0.5},        // FLOWER_STEM_TAPER
    {10172, 57.12},      // FLOWER_STEM_CURL
    {10238, 0.5},        // FLOWER_STEM_DISC_RADIUS
    {10292, 0.72},       // FLOWER_STEM_CURL_START
    {10041, 0.25},       // FLOWER_BLADE_PLACEMENT_START
    {10045, 0},          // FLOWER_BLADE_ANGLE_STEP
    {10340, 0.33},       // FLOWER_STEM_LENGTH_FALLOFF
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10007, 35},         // FLOWER_BLADE_LENGTH
    {10008, 1},          // FLOWER_BLADE_WIDTH
    {10011, -105.58},    // FLOWER_BLADE_CURL
    {10057, 0},          // FLOWER_BLADE_CURL_RAMP
    {10349, 2},          // FLOWER_BLADE_LENGTH_VARIATION
    {10350, 38.94},      // FLOWER_BLADE_CURL_VARIATION
    // leaf
    {10062, 0.1},  // FLOWER_LEAF_PLACEMENT_START
    // petal
    {10105, kSwitchOn},  // FLOWER_PETAL_ENABLED
    {10106, 59},         // FLOWER_PETAL_COUNT
    {10107, 8},          // FLOWER_PETAL_LENGTH
    {10108, 7},          // FLOWER_PETAL_SEGMENTS
    {10109, 0.4},        // FLOWER_PETAL_CURL
    {10110, -61.35},     // FLOWER_PETAL_TILT
    {10121, -78.3},      // FLOWER_PETAL_TILT_END
    {10111, 2},          // FLOWER_PETAL_WIDTH_SEGMENTS
    {10112, 1.37},       // FLOWER_PETAL_WIDTH
    {10114, 180},        // FLOWER_PETAL_FOLD_ANGLE
    {10115, 1},          // FLOWER_PETAL_FOLD_FADE_START
    {10118, 155.78},     // FLOWER_PETAL_ANGLE_STEP
    {10119, 0},          // FLOWER_PETAL_EVEN_SPACING
    {10120, 15},         // FLOWER_PETAL_RING_RISE
};
constexpr FlowerPreset kBarley{0.07, 0, kBarleyValues};

}  // namespace

void ApplyFlowerPresetAlpine(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kAlpine, object); }
void ApplyFlowerPresetCheat(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kCheat, object); }
void ApplyFlowerPresetBromus(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kBromus, object); }
void ApplyFlowerPresetBlueStem(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kBlueStem, object); }
void ApplyFlowerPresetBarley(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kBarley, object); }

}  // namespace verdanix
