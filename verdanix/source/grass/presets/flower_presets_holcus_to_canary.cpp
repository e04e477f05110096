// Flower presets Holcus to Canary. Each table lists, grouped by plant part and in write order,
// the values in which a preset differs from the base preset.
#include "grass/presets/flower_preset.h"
#include "grass/presets/flower_preset_write_list.h"
#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

constexpr FlowerPresetValue kHolcusValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 8},     // FLOWER_COUNT_MULTIPLIER
    {10275, 10},    // FLOWER_COUNT
    {10243, 1},     // FLOWER_GRASS1_DISC_RADIUS
    {10282, 2.5},   // FLOWER_GRASS1_SPREAD
    {10245, 170},   // FLOWER_GRASS1_CURL
    {10246, 40},    // FLOWER_GRASS1_LENGTH
    {10287, 0.35},  // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},    // FLOWER_GRASS1_SEGMENTS
    {10248, 50},    // FLOWER_GRASS1_NOISE_STEP
    {10249, 0.12},  // FLOWER_GRASS1_NOISE_AMOUNT
    {10252, 1},     // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 1},     // FLOWER_GRASS1_WIDTH
    {10266, 90},    // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},     // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},     // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},     // FLOWER_GRASS1_PROFILE_AMOUNT
    {10462, 0.97},  // FLOWER_GRASS1_LENGTH_FALLOFF_COUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 8},          // FLOWER_STEM_PLANT_COUNT
    {10023, 50},         // FLOWER_STEM_SEGMENTS
    {10286, 1.16},       // FLOWER_STEM_LENGTH_VARIATION
    {10025, 0.65},       // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.35},       // FLOWER_STEM_RADIUS
    {10172, 105.58},     // FLOWER_STEM_CURL
    {10238, 1},          // FLOWER_STEM_DISC_RADIUS
    {10292, 0.76},       // FLOWER_STEM_CURL_START
    {10043, 3},          // FLOWER_BLADES_PER_STEM
    {10041, 0.46},       // FLOWER_BLADE_PLACEMENT_START
    {10044, 2.67},       // FLOWER_BLADE_PLACEMENT_EXPONENT
    {10045, 132.2},      // FLOWER_BLADE_ANGLE_STEP
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10008, 2},          // FLOWER_BLADE_WIDTH
    {10009, 0.34},       // FLOWER_BLADE_CURL_START
    {10017, 117.79},     // FLOWER_BLADE_NOISE_STEP
    {10018, 0},          // FLOWER_BLADE_NOISE_AMOUNT
    {10056, 0.34},       // FLOWER_BLADE_SIZE_RAMP
    {10058, -22.39},     // FLOWER_BLADE_TILT
    {10301, 0},          // FLOWER_BLADE_TILT_FALLOFF
    {10349, 1.32},       // FLOWER_BLADE_LENGTH_VARIATION
    // leaf
    {10062, 5},    // FLOWER_LEAF_PLACEMENT_START
    {10069, 0},    // FLOWER_LEAF_TILT
    {10311, 0.5},  // FLOWER_LEAF_ALTERNATE_OFFSET
    // branch stigma
    {10390, 0.15},  // FLOWER_BRANCH_STIGMA_SIZE
    // sepal
    {10308, 0.5},  // FLOWER_SEPAL_ALTERNATE_OFFSET
    // petal
    {10309, 0.5},  // FLOWER_PETAL_ALTERNATE_OFFSET
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 10},         // FLOWER_BRANCH_COUNT
    {10124, 0.82},       // FLOWER_BRANCH_PLACEMENT_END
    {10126, 4.01},       // FLOWER_BRANCH_LENGTH
    {10131, 60.07},      // FLOWER_BRANCH_TILT
    {10127, 6},          // FLOWER_BRANCH_SEGMENTS
    {10129, 5},          // FLOWER_BRANCH_PER_NODE
    {10299, 0.71},       // FLOWER_BRANCH_TILT_FALLOFF
    {10333, 0.84},       // FLOWER_BRANCH_LENGTH_FALLOFF
    {10334, 0.68},       // FLOWER_BRANCH_CURL_FALLOFF
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10136, 5},          // FLOWER_SUBBRANCH_COUNT
    {10137, 0.54},       // FLOWER_SUBBRANCH_PLACEMENT
    {10139, 0.73},       // FLOWER_SUBBRANCH_LENGTH
    {10142, 128.18},     // FLOWER_SUBBRANCH_ANGLE_STEP
    {10143, 27.5},       // FLOWER_SUBBRANCH_TILT
    {10144, 0.06},       // FLOWER_SUBBRANCH_RADIUS
    {10141, 2},          // FLOWER_SUBBRANCH_PER_NODE
    {10300, 0},          // FLOWER_SUBBRANCH_TILT_FALLOFF
    {10463, 0.59},       // FLOWER_SUBBRANCH_LENGTH_FALLOFF_BY_BRANCH
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 3},          // FLOWER_BRANCH_PETAL_COUNT
    {10156, 1.2},        // FLOWER_BRANCH_PETAL_LENGTH
    {10157, 3},          // FLOWER_BRANCH_PETAL_SEGMENTS
    {10159, 22},         // FLOWER_BRANCH_PETAL_TILT
    {10170, 22},         // FLOWER_BRANCH_PETAL_TILT_END
    {10161, 0.15},       // FLOWER_BRANCH_PETAL_WIDTH
    {10464, 0.54},       // FLOWER_BRANCH_PETAL_SIZE_FALLOFF
};
constexpr FlowerPreset kHolcus{0.07, 0, kHolcusValues};

constexpr FlowerPresetValue kImperataValues[] = {
    // seed
    {10285, 1242},  // FLOWER_SEED
    // grass1
    {10242, 2},       // FLOWER_COUNT_MULTIPLIER
    {10275, 50},      // FLOWER_COUNT
    {10243, 0},       // FLOWER_GRASS1_DISC_RADIUS
    {10282, 10},      // FLOWER_GRASS1_SPREAD
    {10245, 299.71},  // FLOWER_GRASS1_CURL
    {10246, 40},      // FLOWER_GRASS1_LENGTH
    {10287, 0.35},    // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 36},      // FLOWER_GRASS1_SEGMENTS
    {10248, 50},      // FLOWER_GRASS1_NOISE_STEP
    {10249, 1},       // FLOWER_GRASS1_NOISE_AMOUNT
    {10252, 1},       // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10263, 0.31},    // FLOWER_GRASS1_CURL_START
    {10266, 90},      // FLOWER_GRASS1_FOLD_ANGLE
    {10269, -0.4},    // FLOWER_GRASS1_FOLD_TIP
    {10270, 52.65},   // FLOWER_GRASS1_TILT
    {10276, 1},       // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0.45},    // FLOWER_GRASS1_TILT_RAMP
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 15},         // FLOWER_STEM_PLANT_COUNT
    {10028, 5},          // FLOWER_STEM_SIDES
    {10022, 70},         // FLOWER_STEM_LENGTH
    {10286, 0.94},       // FLOWER_STEM_LENGTH_VARIATION
    {10024, 439.9},      // FLOWER_STEM_NOISE_STEP
    {10029, 0.25},       // FLOWER_STEM_RADIUS
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 2},          // FLOWER_BRANCH_COUNT
    {10126, 11.63},      // FLOWER_BRANCH_LENGTH
    {10133, 0.08},       // FLOWER_BRANCH_RADIUS
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10132, 5},          // FLOWER_BRANCH_SIDES
    // branch leaf
    {10505, kSwitchOn},  // FLOWER_BRANCH_LEAF_ENABLED
    {10507, 66},         // FLOWER_BRANCH_LEAF_COUNT
    {10510, 4},          // FLOWER_BRANCH_LEAF_SEGMENTS
    {10511, 3},          // FLOWER_BRANCH_LEAF_WIDTH_SEGMENTS
    {10517, 2},          // FLOWER_BRANCH_LEAF_SIZE_END
    {10519, 4.1},        // FLOWER_BRANCH_LEAF_LENGTH
    {10520, 1.07},       // FLOWER_BRANCH_LEAF_LENGTH_VARIATION
    {10521, 0.25},       // FLOWER_BRANCH_LEAF_WIDTH
    {10534, 1},          // FLOWER_BRANCH_LEAF_TILT_FALLOFF
    {10536, 65},         // FLOWER_BRANCH_LEAF_ANGLE_STEP
};
constexpr FlowerPreset kImperata{0.07, 0, kImperataValues};

constexpr FlowerPresetValue kDactylisValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 1},     // FLOWER_COUNT_MULTIPLIER
    {10275, 30},    // FLOWER_COUNT
    {10243, 0},     // FLOWER_GRASS1_DISC_RADIUS
    {10282, 10},    // FLOWER_GRASS1_SPREAD
    {10245, 170},   // FLOWER_GRASS1_CURL
    {10246, 40},    // FLOWER_GRASS1_LENGTH
    {10287, 0.35},  // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},    // FLOWER_GRASS1_SEGMENTS
    {10248, 50},    // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},     // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 1},     // FLOWER_GRASS1_WIDTH
    {10266, 90},    // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},     // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},     // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},     // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 5},          // FLOWER_STEM_PLANT_COUNT
    {10029, 0.25},       // FLOWER_STEM_RADIUS
    {10030, 0.3},        // FLOWER_STEM_TAPER
    {10239, 111},        // FLOWER_STEM_DISC_ANGLE
    {10043, 8},          // FLOWER_BLADES_PER_STEM
    {10041, 0.51},       // FLOWER_BLADE_PLACEMENT_START
    {10045, 100},        // FLOWER_BLADE_ANGLE_STEP
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10007, 43.49},      // FLOWER_BLADE_LENGTH
    {10008, 1},          // FLOWER_BLADE_WIDTH
    {10010, 1},          // FLOWER_BLADE_CURL_END
    {10011, -181.73},    // FLOWER_BLADE_CURL
    {10018, 0.11},       // FLOWER_BLADE_NOISE_AMOUNT
    {10019, 125},        // FLOWER_BLADE_NOISE_SCALE
    {10055, 0.6},        // FLOWER_BLADE_SIZE
    {10057, 0.37},       // FLOWER_BLADE_CURL_RAMP
    {10058, 55.26},      // FLOWER_BLADE_TILT
    {10349, 0.9},        // FLOWER_BLADE_LENGTH_VARIATION
    // leaf
    {10062, 5},    // FLOWER_LEAF_PLACEMENT_START
    {10069, 0},    // FLOWER_LEAF_TILT
    {10311, 0.5},  // FLOWER_LEAF_ALTERNATE_OFFSET
    // sepal
    {10308, 0.5},  // FLOWER_SEPAL_ALTERNATE_OFFSET
    // petal
    {10309, 0.5},  // FLOWER_PETAL_ALTERNATE_OFFSET
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 5},          // FLOWER_BRANCH_COUNT
    {10126, 5},          // FLOWER_BRANCH_LENGTH
    {10128, 27.98},      // FLOWER_BRANCH_CURL
    {10130, 109.12},     // FLOWER_BRANCH_ANGLE_STEP
    {10133, 0.2},        // FLOWER_BRANCH_RADIUS
    {10134, 0},          // FLOWER_BRANCH_TAPER
    {10129, 2},          // FLOWER_BRANCH_PER_NODE
    {10334, 1},          // FLOWER_BRANCH_CURL_FALLOFF
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10136, 4},          // FLOWER_SUBBRANCH_COUNT
    {10139, 2},          // FLOWER_SUBBRANCH_LENGTH
    {10140, 21.48},      // FLOWER_SUBBRANCH_CURL
    {10142, 113.52},     // FLOWER_SUBBRANCH_ANGLE_STEP
    {10143, 7.93},       // FLOWER_SUBBRANCH_TILT
    {10144, 0.2},        // FLOWER_SUBBRANCH_RADIUS
    {10141, 1},          // FLOWER_SUBBRANCH_PER_NODE
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 16},         // FLOWER_BRANCH_PETAL_COUNT
    {10159, 26.72},      // FLOWER_BRANCH_PETAL_TILT
    {10170, 30.66},      // FLOWER_BRANCH_PETAL_TILT_END
    {10167, 55.13},      // FLOWER_BRANCH_PETAL_ANGLE_STEP
    {10168, 0},          // FLOWER_BRANCH_PETAL_EVEN_SPACING
    {10169, 4.37},       // FLOWER_BRANCH_PETAL_RING_RISE
    {10310, 0.5},        // FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET
    {10324, 0.12},       // FLOWER_BRANCH_PETAL_SIZE
};
constexpr FlowerPreset kDactylis{0.07, 0, kDactylisValues};

constexpr FlowerPresetValue kCanaryValues[] = {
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
    {10237, 1},          // FLOWER_STEM_PLANT_COUNT
    {10028, 5},          // FLOWER_STEM_SIDES
    {10024, 439.9},      // FLOWER_STEM_NOISE_STEP
    {10025, 0.36},       // FLOWER_STEM_NOISE_AMOUNT
    {10026, 137.02},     // FLOWER_STEM_NOISE_SCALE
    {10030, 0.5},        // FLOWER_STEM_TAPER
    {10041, 0.43},       // FLOWER_BLADE_PLACEMENT_START
    {10042, 0.07},       // FLOWER_BLADE_PLACEMENT_END
    {10044, 1.59},       // FLOWER_BLADE_PLACEMENT_EXPONENT
    {10045, 120.14},     // FLOWER_BLADE_ANGLE_STEP
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10055, 0.68},       // FLOWER_BLADE_SIZE
    {10056, 0.62},       // FLOWER_BLADE_SIZE_RAMP
    {10057, 0.08},       // FLOWER_BLADE_CURL_RAMP
    {10058, -31},        // FLOWER_BLADE_TILT
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 10},         // FLOWER_BRANCH_COUNT
    {10126, 20.54},      // FLOWER_BRANCH_LENGTH
    {10128, 45.69},      // FLOWER_BRANCH_CURL
    {10130, 238.52},     // FLOWER_BRANCH_ANGLE_STEP
    {10131, 28.15},      // FLOWER_BRANCH_TILT
    {10133, 0.24},       // FLOWER_BRANCH_RADIUS
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10132, 5},          // FLOWER_BRANCH_SIDES
    {10227, 109.14},     // FLOWER_BRANCH_NOISE_STEP
    {10228, 154.82},     // FLOWER_BRANCH_NOISE_SCALE
    {10230, 0.27},       // FLOWER_BRANCH_NOISE_AMOUNT
    {10334, 1},          // FLOWER_BRANCH_CURL_FALLOFF
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10136, 30},         // FLOWER_SUBBRANCH_COUNT
    {10137, 0.54},       // FLOWER_SUBBRANCH_PLACEMENT
    {10139, 1.5},        // FLOWER_SUBBRANCH_LENGTH
    {10142, 108.19},     // FLOWER_SUBBRANCH_ANGLE_STEP
    {10143, 37.1},       // FLOWER_SUBBRANCH_TILT
    {10141, 1},          // FLOWER_SUBBRANCH_PER_NODE
    {10232, 261.19},     // FLOWER_SUBBRANCH_NOISE_SCALE
    {10234, 0.03},       // FLOWER_SUBBRANCH_NOISE_AMOUNT
    {10235, 23},         // FLOWER_SUBBRANCH_SEGMENTS
    {10300, 0},          // FLOWER_SUBBRANCH_TILT_FALLOFF
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 4},          // FLOWER_BRANCH_PETAL_COUNT
    {10159, 31.55},      // FLOWER_BRANCH_PETAL_TILT
    {10170, 40.34},      // FLOWER_BRANCH_PETAL_TILT_END
    {10169, 2.2},        // FLOWER_BRANCH_PETAL_RING_RISE
    {10324, 0.08},       // FLOWER_BRANCH_PETAL_SIZE
};
constexpr FlowerPreset kCanary{0.07, 0, kCanaryValues};

}  // namespace

void ApplyFlowerPresetHolcus(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kHolcus, object); }
void ApplyFlowerPresetImperata(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kImperata, object); }
void ApplyFlowerPresetDactylis(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kDactylis, object); }
void ApplyFlowerPresetCanary(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kCanary, object); }

}  // namespace verdanix
