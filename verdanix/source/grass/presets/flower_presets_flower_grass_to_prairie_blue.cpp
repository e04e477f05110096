// Flower presets Flower Grass to Prairie Blue. Each table lists, grouped by plant part and in write order,
// the values in which a preset differs from the base preset.
#include "grass/presets/flower_preset.h"
#include "grass/presets/flower_preset_write_list.h"
#include "grass/presets/flower_presets.h"

namespace verdanix {
namespace {

constexpr FlowerPresetValue kFlowerGrassValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 1},       // FLOWER_COUNT_MULTIPLIER
    {10275, 24},      // FLOWER_COUNT
    {10243, 0},       // FLOWER_GRASS1_DISC_RADIUS
    {10282, 1.44},    // FLOWER_GRASS1_SPREAD
    {10245, 166.78},  // FLOWER_GRASS1_CURL
    {10246, 38.14},   // FLOWER_GRASS1_LENGTH
    {10287, 1},       // FLOWER_GRASS1_LENGTH_VARIATION
    {10248, 68.61},   // FLOWER_GRASS1_NOISE_STEP
    {10249, 0},       // FLOWER_GRASS1_NOISE_AMOUNT
    {10250, 364.41},  // FLOWER_GRASS1_NOISE_SCALE
    {10252, 1},       // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.5},     // FLOWER_GRASS1_WIDTH
    {10261, 68.64},   // FLOWER_GRASS1_PLANT_ROTATION_STEP
    {10288, 80.85},   // FLOWER_GRASS1_BLADE_ROTATION_STEP
    {10265, 0.4},     // FLOWER_GRASS1_CURL_RAMP
    {10266, 1},       // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},       // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},       // FLOWER_GRASS1_FOLD_TIP
    {10270, 49.05},   // FLOWER_GRASS1_TILT
    {10276, 1},       // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 5},          // FLOWER_STEM_PLANT_COUNT
    {10022, 75.83},      // FLOWER_STEM_LENGTH
    {10286, 1},          // FLOWER_STEM_LENGTH_VARIATION
    {10283, 10},         // FLOWER_STEM_SPREAD
    {10284, 6.81},       // FLOWER_STEM_GATHER
    {10024, 202.78},     // FLOWER_STEM_NOISE_STEP
    {10025, 0.25},       // FLOWER_STEM_NOISE_AMOUNT
    {10026, 130.56},     // FLOWER_STEM_NOISE_SCALE
    {10029, 0.75},       // FLOWER_STEM_RADIUS
    {10239, 7},          // FLOWER_STEM_DISC_ANGLE
    // leaf
    {10060, 1},     // FLOWER_LEAF_PER_NODE
    {10062, 5},     // FLOWER_LEAF_PLACEMENT_START
    {10069, 0},     // FLOWER_LEAF_TILT
    {10073, 0.75},  // FLOWER_LEAF_WIDTH
    {10082, 45},    // FLOWER_LEAF_ANGLE_STEP
    {10311, 0.5},   // FLOWER_LEAF_ALTERNATE_OFFSET
    // sepal
    {10308, 0.5},  // FLOWER_SEPAL_ALTERNATE_OFFSET
    // petal
    {10309, 0.5},  // FLOWER_PETAL_ALTERNATE_OFFSET
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10126, 15.28},      // FLOWER_BRANCH_LENGTH
    {10128, 14.62},      // FLOWER_BRANCH_CURL
    {10130, 178.23},     // FLOWER_BRANCH_ANGLE_STEP
    {10131, 26.81},      // FLOWER_BRANCH_TILT
    {10133, 0.2},        // FLOWER_BRANCH_RADIUS
    {10134, 0.25},       // FLOWER_BRANCH_TAPER
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10227, 20.72},      // FLOWER_BRANCH_NOISE_STEP
    {10228, 200},        // FLOWER_BRANCH_NOISE_SCALE
    {10230, 0.2},        // FLOWER_BRANCH_NOISE_AMOUNT
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10137, 0.43},       // FLOWER_SUBBRANCH_PLACEMENT
    {10139, 12.22},      // FLOWER_SUBBRANCH_LENGTH
    {10140, 12.54},      // FLOWER_SUBBRANCH_CURL
    {10142, 121.6},      // FLOWER_SUBBRANCH_ANGLE_STEP
    {10143, 33.75},      // FLOWER_SUBBRANCH_TILT
    {10144, 0.15},       // FLOWER_SUBBRANCH_RADIUS
    {10141, 1},          // FLOWER_SUBBRANCH_PER_NODE
    {10232, 136.82},     // FLOWER_SUBBRANCH_NOISE_SCALE
    {10234, 0.2},        // FLOWER_SUBBRANCH_NOISE_AMOUNT
    {10235, 8},          // FLOWER_SUBBRANCH_SEGMENTS
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 7},          // FLOWER_BRANCH_PETAL_COUNT
    {10156, 5},          // FLOWER_BRANCH_PETAL_LENGTH
    {10158, -26.44},     // FLOWER_BRANCH_PETAL_CURL
    {10159, 0.27},       // FLOWER_BRANCH_PETAL_TILT
    {10170, 42.53},      // FLOWER_BRANCH_PETAL_TILT_END
    {10161, 0.75},       // FLOWER_BRANCH_PETAL_WIDTH
    {10167, 76},         // FLOWER_BRANCH_PETAL_ANGLE_STEP
    {10168, 0},          // FLOWER_BRANCH_PETAL_EVEN_SPACING
    {10310, 0.13},       // FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET
    {10476, 0.5},        // FLOWER_BRANCH_PETAL_WIDTH_RAMP
};
constexpr FlowerPreset kFlowerGrass{0.07, 0, kFlowerGrassValues};

constexpr FlowerPresetValue kHairyGrassValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 15},     // FLOWER_COUNT_MULTIPLIER
    {10275, 30},     // FLOWER_COUNT
    {10243, 2},      // FLOWER_GRASS1_DISC_RADIUS
    {10282, 11.62},  // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 38.53},  // FLOWER_GRASS1_LENGTH
    {10287, 0.35},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.5},    // FLOWER_GRASS1_WIDTH
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10270, 55},     // FLOWER_GRASS1_TILT
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0.76},   // FLOWER_GRASS1_TILT_RAMP
    {10341, 1},      // FLOWER_GRASS1_LENGTH_FALLOFF
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 22},         // FLOWER_STEM_PLANT_COUNT
    {10025, 0.25},       // FLOWER_STEM_NOISE_AMOUNT
    {10030, 0.5},        // FLOWER_STEM_TAPER
    {10238, 1.5},        // FLOWER_STEM_DISC_RADIUS
    {10041, 0.15},       // FLOWER_BLADE_PLACEMENT_START
    {10045, 105.5},      // FLOWER_BLADE_ANGLE_STEP
    {10340, 0.5},        // FLOWER_STEM_LENGTH_FALLOFF
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10007, 30},         // FLOWER_BLADE_LENGTH
    {10008, 1},          // FLOWER_BLADE_WIDTH
    {10057, 0},          // FLOWER_BLADE_CURL_RAMP
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 4},          // FLOWER_BRANCH_COUNT
    {10124, 1},          // FLOWER_BRANCH_PLACEMENT_END
    {10126, 24.5},       // FLOWER_BRANCH_LENGTH
    {10128, 27.41},      // FLOWER_BRANCH_CURL
    {10130, 151.63},     // FLOWER_BRANCH_ANGLE_STEP
    {10131, 0},          // FLOWER_BRANCH_TILT
    {10133, 0.25},       // FLOWER_BRANCH_RADIUS
    {10134, 0.63},       // FLOWER_BRANCH_TAPER
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10132, 4},          // FLOWER_BRANCH_SIDES
    {10228, 261.42},     // FLOWER_BRANCH_NOISE_SCALE
    {10230, 0.08},       // FLOWER_BRANCH_NOISE_AMOUNT
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10136, 2},          // FLOWER_SUBBRANCH_COUNT
    {10137, 0},          // FLOWER_SUBBRANCH_PLACEMENT
    {10139, 14.17},      // FLOWER_SUBBRANCH_LENGTH
    {10142, 83.3},       // FLOWER_SUBBRANCH_ANGLE_STEP
    {10143, 36.62},      // FLOWER_SUBBRANCH_TILT
    {10145, 0.38},       // FLOWER_SUBBRANCH_TAPER
    {10141, 2},          // FLOWER_SUBBRANCH_PER_NODE
    {10235, 7},          // FLOWER_SUBBRANCH_SEGMENTS
    {10298, 0.5},        // FLOWER_SUBBRANCH_DROOP
    {10335, 0.46},       // FLOWER_SUBBRANCH_LENGTH_FALLOFF
    // branch leaf
    {10507, 5},       // FLOWER_BRANCH_LEAF_COUNT
    {10510, 10},      // FLOWER_BRANCH_LEAF_SEGMENTS
    {10511, 2},       // FLOWER_BRANCH_LEAF_WIDTH_SEGMENTS
    {10517, 0.35},    // FLOWER_BRANCH_LEAF_SIZE_END
    {10519, 13},      // FLOWER_BRANCH_LEAF_LENGTH
    {10521, 2.5},     // FLOWER_BRANCH_LEAF_WIDTH
    {10523, -22.72},  // FLOWER_BRANCH_LEAF_CURL
    {10525, 49.01},   // FLOWER_BRANCH_LEAF_FOLD_ANGLE
    {10526, 0.5},     // FLOWER_BRANCH_LEAF_FOLD_FADE_START
    {10528, -1},      // FLOWER_BRANCH_LEAF_FOLD_TIP
    {10536, 65},      // FLOWER_BRANCH_LEAF_ANGLE_STEP
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 3},          // FLOWER_BRANCH_PETAL_COUNT
    {10156, 3},          // FLOWER_BRANCH_PETAL_LENGTH
    {10157, 3},          // FLOWER_BRANCH_PETAL_SEGMENTS
    {10159, 20.03},      // FLOWER_BRANCH_PETAL_TILT
    {10170, 0},          // FLOWER_BRANCH_PETAL_TILT_END
    {10161, 0.3},        // FLOWER_BRANCH_PETAL_WIDTH
    {10321, 0.82},       // FLOWER_BRANCH_PETAL_LENGTH_VARIATION
};
constexpr FlowerPreset kHairyGrass{0.07, 0, kHairyGrassValues};

constexpr FlowerPresetValue kFernValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 1},      // FLOWER_COUNT_MULTIPLIER
    {10275, 100},    // FLOWER_COUNT
    {10243, 0},      // FLOWER_GRASS1_DISC_RADIUS
    {10282, 17.66},  // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 40},     // FLOWER_GRASS1_LENGTH
    {10287, 0.35},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 1},      // FLOWER_GRASS1_WIDTH
    {10288, 52.42},  // FLOWER_GRASS1_BLADE_ROTATION_STEP
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10237, 41},         // FLOWER_STEM_PLANT_COUNT
    {10023, 50},         // FLOWER_STEM_SEGMENTS
    {10025, 0.42},       // FLOWER_STEM_NOISE_AMOUNT
    {10029, 0.25},       // FLOWER_STEM_RADIUS
    {10172, 160.96},     // FLOWER_STEM_CURL
    {10239, 111},        // FLOWER_STEM_DISC_ANGLE
    {10043, 100},        // FLOWER_BLADES_PER_STEM
    {10042, 0.05},       // FLOWER_BLADE_PLACEMENT_END
    {10045, 180},        // FLOWER_BLADE_ANGLE_STEP
    {10328, 46.25},      // FLOWER_STEM_TILT
    {10329, 0.85},       // FLOWER_STEM_TILT_RAMP
    {10331, 0.47},       // FLOWER_STEM_CURL_RAMP
    // blade
    {10081, kSwitchOn},  // FLOWER_BLADE_ENABLED
    {10005, 3},          // FLOWER_BLADE_SEGMENTS
    {10007, 6.74},       // FLOWER_BLADE_LENGTH
    {10008, 1},          // FLOWER_BLADE_WIDTH
    {10018, 0},          // FLOWER_BLADE_NOISE_AMOUNT
    {10055, 1.42},       // FLOWER_BLADE_SIZE
    {10056, 0.55},       // FLOWER_BLADE_SIZE_RAMP
    {10058, -90},        // FLOWER_BLADE_TILT
    {10225, 90},         // FLOWER_BLADE_SECTION_ROTATION
    {10325, 90},         // FLOWER_BLADE_ROTATION_OFFSET
    {10326, 45.84},      // FLOWER_BLADE_ROTATION_VARIATION
    // leaf
    {10062, 5},    // FLOWER_LEAF_PLACEMENT_START
    {10069, 0},    // FLOWER_LEAF_TILT
    {10311, 0.5},  // FLOWER_LEAF_ALTERNATE_OFFSET
    // sepal
    {10308, 0.5},  // FLOWER_SEPAL_ALTERNATE_OFFSET
    // petal
    {10309, 0.5},  // FLOWER_PETAL_ALTERNATE_OFFSET
    // sub-branch
    {10140, 25},  // FLOWER_SUBBRANCH_CURL
    {10143, 0},   // FLOWER_SUBBRANCH_TILT
    // branch petal
    {10310, 0.5},  // FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET
};
constexpr FlowerPreset kFern{0.07, 0, kFernValues};

constexpr FlowerPresetValue kPrairieBlueValues[] = {
    // seed
    {10285, 1234},  // FLOWER_SEED
    // grass1
    {10242, 1},      // FLOWER_COUNT_MULTIPLIER
    {10275, 100},    // FLOWER_COUNT
    {10243, 0},      // FLOWER_GRASS1_DISC_RADIUS
    {10282, 20.92},  // FLOWER_GRASS1_SPREAD
    {10245, 170},    // FLOWER_GRASS1_CURL
    {10246, 21.32},  // FLOWER_GRASS1_LENGTH
    {10287, 0.35},   // FLOWER_GRASS1_LENGTH_VARIATION
    {10247, 10},     // FLOWER_GRASS1_SEGMENTS
    {10248, 50},     // FLOWER_GRASS1_NOISE_STEP
    {10252, 1},      // FLOWER_GRASS1_WIDTH_SEGMENTS
    {10253, 0.57},   // FLOWER_GRASS1_WIDTH
    {10266, 90},     // FLOWER_GRASS1_FOLD_ANGLE
    {10267, 0},      // FLOWER_GRASS1_FOLD_FADE_START
    {10269, 0},      // FLOWER_GRASS1_FOLD_TIP
    {10276, 1},      // FLOWER_GRASS1_PROFILE_AMOUNT
    {10294, 0},      // FLOWER_GRASS1_TILT_RAMP
    // stem
    {10240, kSwitchOn},  // FLOWER_STEM_ENABLED
    {10286, 1.22},       // FLOWER_STEM_LENGTH_VARIATION
    {10283, 22.96},      // FLOWER_STEM_SPREAD
    {10284, 21.03},      // FLOWER_STEM_GATHER
    {10029, 0.3},        // FLOWER_STEM_RADIUS
    {10030, 0},          // FLOWER_STEM_TAPER
    {10238, 0.54},       // FLOWER_STEM_DISC_RADIUS
    {10239, 111},        // FLOWER_STEM_DISC_ANGLE
    // leaf
    {10071, kSwitchOn},  // FLOWER_LEAF_ENABLED
    {10060, 1},          // FLOWER_LEAF_PER_NODE
    {10061, 8},          // FLOWER_LEAF_COUNT
    {10062, 0.03},       // FLOWER_LEAF_PLACEMENT_START
    {10063, 0.58},       // FLOWER_LEAF_PLACEMENT_END
    {10069, 68.91},      // FLOWER_LEAF_TILT
    {10082, 105.22},     // FLOWER_LEAF_ANGLE_STEP
    {10175, 28.51},      // FLOWER_LEAF_NOISE_SCALE
    {10177, 0.23},       // FLOWER_LEAF_NOISE_AMOUNT
    {10303, 0.57},       // FLOWER_LEAF_SIZE_END
    // branch stigma
    {10149, 8.33},       // FLOWER_BRANCH_STIGMA_WIDTH
    {10151, kSwitchOn},  // FLOWER_BRANCH_STIGMA_ENABLED
    {10390, 0.15},       // FLOWER_BRANCH_STIGMA_SIZE
    {10461, 1.45},       // FLOWER_BRANCH_STIGMA_OFFSET
    // sepal
    {10308, 0.5},  // FLOWER_SEPAL_ALTERNATE_OFFSET
    // petal
    {10309, 0.5},  // FLOWER_PETAL_ALTERNATE_OFFSET
    // branch
    {10125, kSwitchOn},  // FLOWER_BRANCH_ENABLED
    {10123, 9},          // FLOWER_BRANCH_COUNT
    {10124, 0.27},       // FLOWER_BRANCH_PLACEMENT_END
    {10126, 16.27},      // FLOWER_BRANCH_LENGTH
    {10128, -25.58},     // FLOWER_BRANCH_CURL
    {10130, 77.14},      // FLOWER_BRANCH_ANGLE_STEP
    {10131, 90},         // FLOWER_BRANCH_TILT
    {10133, 0.5},        // FLOWER_BRANCH_RADIUS
    {10129, 1},          // FLOWER_BRANCH_PER_NODE
    {10227, 10.75},      // FLOWER_BRANCH_NOISE_STEP
    {10230, 0.11},       // FLOWER_BRANCH_NOISE_AMOUNT
    {10299, 0.84},       // FLOWER_BRANCH_TILT_FALLOFF
    {10333, 0.37},       // FLOWER_BRANCH_LENGTH_FALLOFF
    {10334, 1},          // FLOWER_BRANCH_CURL_FALLOFF
    {10387, 1},          // FLOWER_BRANCH_RING_UP_BLEND
    // sub-branch
    {10138, kSwitchOn},  // FLOWER_SUBBRANCH_ENABLED
    {10136, 1},          // FLOWER_SUBBRANCH_COUNT
    {10137, 1},          // FLOWER_SUBBRANCH_PLACEMENT
    {10139, 12.76},      // FLOWER_SUBBRANCH_LENGTH
    {10143, 28.41},      // FLOWER_SUBBRANCH_TILT
    {10144, 0.25},       // FLOWER_SUBBRANCH_RADIUS
    {10234, 0.06},       // FLOWER_SUBBRANCH_NOISE_AMOUNT
    {10300, 0},          // FLOWER_SUBBRANCH_TILT_FALLOFF
    // branch petal
    {10154, kSwitchOn},  // FLOWER_BRANCH_PETAL_ENABLED
    {10155, 4},          // FLOWER_BRANCH_PETAL_COUNT
    {10156, 5},          // FLOWER_BRANCH_PETAL_LENGTH
    {10158, -49.94},     // FLOWER_BRANCH_PETAL_CURL
    {10159, 15},         // FLOWER_BRANCH_PETAL_TILT
    {10170, 15},         // FLOWER_BRANCH_PETAL_TILT_END
    {10161, 0.7},        // FLOWER_BRANCH_PETAL_WIDTH
    {10310, 0.5},        // FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET
};
constexpr FlowerPreset kPrairieBlue{0.07, 0, kPrairieBlueValues};

}  // namespace

void ApplyFlowerPresetFlowerGrass(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kFlowerGrass, object); }
void ApplyFlowerPresetHairyGrass(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kHairyGrass, object); }
void ApplyFlowerPresetFern(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kFern, object); }
void ApplyFlowerPresetPrairieBlue(Grass*, host::BaseObject& object) { ApplyFlowerPreset(kPrairieBlue, object); }

}  // namespace verdanix
