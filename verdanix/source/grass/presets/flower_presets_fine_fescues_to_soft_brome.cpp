// Flower presets Fine Fescues to Soft Brome. Each table lists, grouped by plant part and in write order,
// the values in which a preset differs from the base preset.
#include "grass/presets/flower_preset.h"
#include "grass/presets/flower_preset_write_list.h"
#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

constexpr FlowerPresetValue kFineFescuesValues[] = {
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
    {10237, 200},        // FLOWER_STEM_PLANT_COUNT
    {10022, 27},         // FLOWER_STEM_LENGTH
    {10286, 0.73},       // FLOWER_STEM_LENGTH_VARIATION
    {10283, 0.75},       // FLOWER_STEM_SPREAD
    {10284, 0.75},       // FLOWER_STEM_GATHER
    {10025, 0.25},       // FLOWER_STEM_NOISE_AMOUNT
    {10026, 350},        // FLOWER_STEM_NOISE_SCALE
    {10029, 0.25},       // FLOWER_STEM_RADIUS
    {10238, 3},          // FLOWER_STEM_DISC_RADIUS
    {10239, 111},        // FLOWER_STEM_DISC_ANGLE
    {10043, 23},         // FLOWER_BLADES_PER_STEM
    {10042, 0.09},       // FLOWER_BLADE_PLACEMENT_END
    {10045, 80.79},      // FLOWER_BLADE_ANGLE_STEP
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10005, 6},          // FLOWER_BLADE_SEGMENTS
    {10007, 17},         // FLOWER_BLADE_LENGTH
    {10008, 0.8},        // FLOWER_BLADE_WIDTH
    {10011, 63.63},      // FLOWER_BLADE_CURL
    {10018, 0.2},        // FLOWER_BLADE_NOISE_AMOUNT
    {10056, 0.42},       // FLOWER_BLADE_SIZE_RAMP
    {10301, 0.73},       // FLOWER_BLADE_TILT_FALLOFF
    // leaf
    {10062, 5},    // FLOWER_LEAF_PLACEMENT_START
    {10069, 0},    // FLOWER_LEAF_TILT
    {10311, 0.5},  // FLOWER_LEAF_ALTERNATE_OFFSET
    // sepal
    {10308, 0.5},  // FLOWER_SEPAL_ALTERNATE_OFFSET
    // petal
    {10309, 0.5},  // FLOWER_PETAL_ALTERNATE_OFFSET
    // branch petal
    {10310, 0.5},  // FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET
};
constexpr FlowerPreset kFineFescues{0.07, 0, kFineFescuesValues};

constexpr FlowerPresetValue kPoaValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 25},     // FLOWER_COUNT_MULTIPLIER
    {10275, 10},     // FLOWER_COUNT
    {10243, 2},      // FLOWER_GRASS1_DISC_RADIUS
    {10282, 2.79},   // FLOWER_GRASS1_SPREAD
    {10246, 13.24},  // FLOWER_GRASS1_LENGTH
    {10287, 0.35},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10249, 1},      // FLOWER_GRASS1_NOISE_AMOUNT
    {10250, 189},    // FLOWER_GRASS1_NOISE_SCALE
    {10253, 0.5},    // FLOWER_GRASS1_WIDTH
    {10266, 180},    // FLOWER_GRASS1_FOLD_ANGLE
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10270, 90},     // FLOWER_GRASS1_TILT
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0.71},   // FLOWER_GRASS1_TILT_RAMP
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 100},        // FLOWER_STEM_PLANT_COUNT
    {10023, 5},          // FLOWER_STEM_SEGMENTS
    {10028, 3},          // FLOWER_STEM_SIDES
    {10022, 13},         // FLOWER_STEM_LENGTH
    {10286, 2},          // FLOWER_STEM_LENGTH_VARIATION
    {10024, 156.25},     // FLOWER_STEM_NOISE_STEP
    {10025, 0.25},       // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.4},        // FLOWER_STEM_RADIUS
    {10030, 0.5},        // FLOWER_STEM_TAPER
    {10238, 2},          // FLOWER_STEM_DISC_RADIUS
    {10328, 12.47},      // FLOWER_STEM_TILT
    {10329, 1},          // FLOWER_STEM_TILT_RAMP
    // leaf
    {10060, 1},       // FLOWER_LEAF_PER_NODE
    {10061, 2},       // FLOWER_LEAF_COUNT
    {10063, 0.6},     // FLOWER_LEAF_PLACEMENT_END
    {10082, 202.61},  // FLOWER_LEAF_ANGLE_STEP
    {10302, 0.11},    // FLOWER_LEAF_SIZE
    {10304, 2.06},    // FLOWER_LEAF_LENGTH_VARIATION
    {10307, 1},       // FLOWER_LEAF_TILT_FALLOFF
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10124, 0.51},       // FLOWER_BRANCH_PLACEMENT_END
    {10126, 11.14},      // FLOWER_BRANCH_LENGTH
    {10133, 0.2},        // FLOWER_BRANCH_RADIUS
    {10134, 0.75},       // FLOWER_BRANCH_TAPER
    {10127, 1},          // FLOWER_BRANCH_SEGMENTS
    {10228, 345},        // FLOWER_BRANCH_NOISE_SCALE
    {10230, 0.2},        // FLOWER_BRANCH_NOISE_AMOUNT
    {10299, 0},          // FLOWER_BRANCH_TILT_FALLOFF
    // branch leaf
    {10505, kSwitchOn},  // FLOWER_BRANCH_LEAF_ENABLED
    {10507, 5},          // FLOWER_BRANCH_LEAF_COUNT
    {10510, 2},          // FLOWER_BRANCH_LEAF_SEGMENTS
    {10513, 0.44},       // FLOWER_BRANCH_LEAF_PLACEMENT_END
    {10516, 0.25},       // FLOWER_BRANCH_LEAF_SIZE
};
constexpr FlowerPreset kPoa{0.07, 0, kPoaValues};

constexpr FlowerPresetValue kWheatValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 1},       // FLOWER_COUNT_MULTIPLIER
    {10275, 26},      // FLOWER_COUNT
    {10243, 0},       // FLOWER_GRASS1_DISC_RADIUS
    {10282, 10.59},   // FLOWER_GRASS1_SPREAD
    {10245, 158.64},  // FLOWER_GRASS1_CURL
    {10246, 51.69},   // FLOWER_GRASS1_LENGTH
    {10287, 0.49},    // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 15},      // FLOWER_GRASS1_SEGMENTS
    {10248, 50},      // FLOWER_GRASS1_NOISE_STEP
    {10249, 0.54},    // FLOWER_GRASS1_NOISE_AMOUNT
    {10250, 364.41},  // FLOWER_GRASS1_NOISE_SCALE
    {10252, 1},       // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 1},       // FLOWER_GRASS1_WIDTH
    {10261, 0},       // FLOWER_GRASS1_PLANT_ROTATION_STEP
    {10288, 55.42},   // FLOWER_GRASS1_BLADE_ROTATION_STEP
    {10266, 95.59},   // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},       // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},       // FLOWER_GRASS1_FOLD_TIP
    {10270, 38.64},   // FLOWER_GRASS1_TILT
    {10276, 1},       // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 11},         // FLOWER_STEM_PLANT_COUNT
    {10022, 86},         // FLOWER_STEM_LENGTH
    {10286, 0.7},        // FLOWER_STEM_LENGTH_VARIATION
    {10024, 500.04},     // FLOWER_STEM_NOISE_STEP
    {10025, 0.5},        // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.4},        // FLOWER_STEM_RADIUS
    {10172, 15},         // FLOWER_STEM_CURL
    {10238, 0.53},       // FLOWER_STEM_DISC_RADIUS
    {10291, 720},        // FLOWER_STEM_ROTATION_VARIATION
    {10043, 2},          // FLOWER_BLADES_PER_STEM
    {10041, 5},          // FLOWER_BLADE_PLACEMENT_START
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10005, 15},         // FLOWER_BLADE_SEGMENTS
    {10007, 89.95},      // FLOWER_BLADE_LENGTH
    {10008, 0.79},       // FLOWER_BLADE_WIDTH
    {10010, 1},          // FLOWER_BLADE_CURL_END
    {10011, 88.27},      // FLOWER_BLADE_CURL
    {10057, -0.17},      // FLOWER_BLADE_CURL_RAMP
    {10350, 38.94},      // FLOWER_BLADE_CURL_VARIATION
    // leaf
    {10062, 5},    // FLOWER_LEAF_PLACEMENT_START
    {10069, 0},    // FLOWER_LEAF_TILT
    {10311, 0.5},  // FLOWER_LEAF_ALTERNATE_OFFSET
    // branch stigma
    {10151, kSwitchOn},  // FLOWER_BRANCH_STIGMA_ENABLED
    // sepal
    {10308, 0.5},  // FLOWER_SEPAL_ALTERNATE_OFFSET
    // petal
    {10105, kSwitchOn},  // FLOWER_PETAL_ENABLED
    {10106, 75},         // FLOWER_PETAL_COUNT
    {10107, 9.02},       // FLOWER_PETAL_LENGTH
    {10109, 34.52},      // FLOWER_PETAL_CURL
    {10110, -50.14},     // FLOWER_PETAL_TILT
    {10121, -60},        // FLOWER_PETAL_TILT_END
    {10112, 0.55},       // FLOWER_PETAL_WIDTH
    {10118, 105.61},     // FLOWER_PETAL_ANGLE_STEP
    {10119, 0},          // FLOWER_PETAL_EVEN_SPACING
    {10120, 17.12},      // FLOWER_PETAL_RING_RISE
    {10309, 0.5},        // FLOWER_PETAL_ALTERNATE_OFFSET
    // branch
    {10128, 25},    // FLOWER_BRANCH_CURL
    {10131, 7.23},  // FLOWER_BRANCH_TILT
    {10133, 1},     // FLOWER_BRANCH_RADIUS
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10140, 25},         // FLOWER_SUBBRANCH_CURL
    {10143, 0},          // FLOWER_SUBBRANCH_TILT
    {10144, 1},          // FLOWER_SUBBRANCH_RADIUS
    // branch petal
    {10155, 22},   // FLOWER_BRANCH_PETAL_COUNT
    {10159, 10},   // FLOWER_BRANCH_PETAL_TILT
    {10170, 10},   // FLOWER_BRANCH_PETAL_TILT_END
    {10310, 0.5},  // FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET
};
constexpr FlowerPreset kWheat{0.07, 0, kWheatValues};

constexpr FlowerPresetValue kSoftBromeValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 1},      // FLOWER_COUNT_MULTIPLIER
    {10275, 30},     // FLOWER_COUNT
    {10243, 0},      // FLOWER_GRASS1_DISC_RADIUS
    {10282, 5.79},   // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 40},     // FLOWER_GRASS1_LENGTH
    {10287, 0.76},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10248, 50.92},  // FLOWER_GRASS1_NOISE_STEP
    {10249, 0.2},    // FLOWER_GRASS1_NOISE_AMOUNT
    {10250, 70.79},  // FLOWER_GRASS1_NOISE_SCALE
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 1},      // FLOWER_GRASS1_WIDTH
    {10265, 0},      // FLOWER_GRASS1_CURL_RAMP
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 8},          // FLOWER_STEM_PLANT_COUNT
    {10023, 35},         // FLOWER_STEM_SEGMENTS
    {10286, 0.65},       // FLOWER_STEM_LENGTH_VARIATION
    {10284, 1.43},       // FLOWER_STEM_GATHER
    {10025, 0.13},       // FLOWER_STEM_NOISE_AMOUNT
    {10026, 100},        // FLOWER_STEM_NOISE_SCALE
    {10029, 0.3},        // FLOWER_STEM_RADIUS
    {10172, 134},        // FLOWER_STEM_CURL
    {10238, 0.4},        // FLOWER_STEM_DISC_RADIUS
    {10239, -141},       // FLOWER_STEM_DISC_ANGLE
    {10043, 7},          // FLOWER_BLADES_PER_STEM
    {10041, 0.26},       // FLOWER_BLADE_PLACEMENT_START
    {10044, 1.5},        // FLOWER_BLADE_PLACEMENT_EXPONENT
    {10045, 117.63},     // FLOWER_BLADE_ANGLE_STEP
    {10331, 0.26},       // FLOWER_STEM_CURL_RAMP
    {10340, 0.31},       // FLOWER_STEM_LENGTH_FALLOFF
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10007, 68.14},      // FLOWER_BLADE_LENGTH
    {10008, 0.7},        // FLOWER_BLADE_WIDTH
    {10009, 0.31},       // FLOWER_BLADE_CURL_START
    {10010, 1},          // FLOWER_BLADE_CURL_END
    {10011, 241.12},     // FLOWER_BLADE_CURL
    {10013, 0},          // FLOWER_BLADE_FOLD_FADE_START
    {10056, 0.37},       // FLOWER_BLADE_SIZE_RAMP
    {10057, 0.35},       // FLOWER_BLADE_CURL_RAMP
    {10058, -18.42},     // FLOWER_BLADE_TILT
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
    {10124, 0.87},       // FLOWER_BRANCH_PLACEMENT_END
    {10126, 8.55},       // FLOWER_BRANCH_LENGTH
    {10128, 1.87},       // FLOWER_BRANCH_CURL
    {10130, 193.06},     // FLOWER_BRANCH_ANGLE_STEP
    {10131, 10.49},      // FLOWER_BRANCH_TILT
    {10133, 0.16},       // FLOWER_BRANCH_RADIUS
    {10127, 10},         // FLOWER_BRANCH_SEGMENTS
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10297, 0.09},       // FLOWER_BRANCH_DROOP
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 19},         // FLOWER_BRANCH_PETAL_COUNT
    {10156, 2.97},       // FLOWER_BRANCH_PETAL_LENGTH
    {10159, 28.41},      // FLOWER_BRANCH_PETAL_TILT
    {10170, 34.03},      // FLOWER_BRANCH_PETAL_TILT_END
    {10161, 0.34},       // FLOWER_BRANCH_PETAL_WIDTH
    {10167, 57.38},      // FLOWER_BRANCH_PETAL_ANGLE_STEP
    {10168, 0},          // FLOWER_BRANCH_PETAL_EVEN_SPACING
    {10169, 9.06},       // FLOWER_BRANCH_PETAL_RING_RISE
    {10310, 0.5},        // FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET
};
constexpr FlowerPreset kSoftBrome{0.07, 0, kSoftBromeValues};

}  // namespace

void ApplyFlowerPresetFineFescues(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kFineFescues, object); }
void ApplyFlowerPresetPoa(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kPoa, object); }
void ApplyFlowerPresetWheat(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kWheat, object); }
void ApplyFlowerPresetSoftBrome(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kSoftBrome, object); }

}  // namespace verdanix
