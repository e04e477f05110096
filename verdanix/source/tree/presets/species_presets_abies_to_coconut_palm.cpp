// Species presets Abies Fraseri to Coconut Palm. Each table gives the species' values for levels and
// trunk, branch levels 1 to 3, leaves and UV tiling. Every other entry takes its common value: for these
// fifteen species that is also the choice for the entries their description leaves open, and each such
// common value lies within the range the tree's parameter accepts.
#include "host/objects.h"
#include "tree/presets/tree_species_preset.h"
#include "tree/presets/tree_species_presets.h"

namespace verdanix {
namespace {

// Leaves the trunk still in the wind; species that do not write it keep the value it had.
constexpr PresetExtraWrite kStillTrunk[] = {
    {10091, PresetSetter::kFloat, 0.0},  // TREE_WIND_TRUNK_AMOUNT
};

constexpr PresetValue kAbiesFraseriValues[] = {
    // levels and trunk
    {10022, 5234},   // TREE_SEED
    {10099, 3},      // TREE_LEVEL_COUNT
    {10000, 2},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 920.5},  // TREE_TRUNK_HEIGHT
    {10003, 20},     // TREE_TRUNK_RADIUS
    {10001, 77},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 100},    // TREE_TRUNK_CHILD_COUNT
    {10006, 0.25},   // TREE_TRUNK_CHILD_START
    {10017, 50},     // TREE_TRUNK_NOISE_AMOUNT
    {10627, 3},      // TREE_TRUNK_RIB_COUNT
    {10628, 16.44},  // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 17},      // TREE_LEVEL1_CHILD_COUNT
    {10012, 250},     // TREE_LEVEL1_LENGTH
    {10016, 2.5},     // TREE_LEVEL1_RADIUS
    {10010, 115.5},   // TREE_LEVEL1_ANGLE
    {10028, 138.3},   // TREE_LEVEL1_ROTATION_STEP
    {10092, -27.24},  // TREE_LEVEL1_BEND
    {10019, 343.32},  // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 5},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 35.1},    // TREE_LEVEL2_LENGTH
    {10031, 30.3},    // TREE_LEVEL2_ANGLE
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 36.5},    // TREE_LEVEL3_LENGTH
    {10040, 26.47},   // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 3},     // TREE_LEAF_START_LEVEL
    {10363, 2},     // TREE_LEAF_PER_SEGMENT
    {10482, 1},     // TREE_LEAF_INTERVAL
    {10253, kOff},  // TREE_LEAF_ALTERNATE
    {10236, 2},     // TREE_LEAF_WIDTH
    {10237, 8},     // TREE_LEAF_LENGTH
    {10239, 3},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 45},    // TREE_LEAF_ANGLE
    {10241, 10},    // TREE_LEAF_CURL
    {10231, 10},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},     // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.5},   // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kAbiesFraseri{host::Vector(0.42, 0.643, 0.125), kAbiesFraseriValues, {}};

constexpr PresetValue kAcerValues[] = {
    // levels and trunk
    {10022, 5230},     // TREE_SEED
    {10099, 5},        // TREE_LEVEL_COUNT
    {10000, 4},        // TREE_EDIT_LEVEL
    {10100, kOn},      // TREE_RENDER_ALL_LEVELS
    {10011, 598.858},  // TREE_TRUNK_HEIGHT
    {10003, 40.796},   // TREE_TRUNK_RADIUS
    {10001, 80},       // TREE_TRUNK_SEGMENTS
    {10002, 24},       // TREE_TRUNK_SIDES
    {10007, 10},       // TREE_TRUNK_CHILD_COUNT
    {10006, 0.61},     // TREE_TRUNK_CHILD_START
    {10017, 132.61},   // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},        // TREE_TRUNK_RIB_COUNT
    {10628, 20.5},     // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},    // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 9},        // TREE_LEVEL1_CHILD_COUNT
    {10012, 276.458},  // TREE_LEVEL1_LENGTH
    {10016, 23.56},    // TREE_LEVEL1_RADIUS
    {10010, 47.5},     // TREE_LEVEL1_ANGLE
    {10028, 90},       // TREE_LEVEL1_ROTATION_STEP
    {10092, 0},        // TREE_LEVEL1_BEND
    {10019, 177.42},   // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 5},        // TREE_LEVEL2_CHILD_COUNT
    {10033, 172.608},  // TREE_LEVEL2_LENGTH
    {10031, 30.3},     // TREE_LEVEL2_ANGLE
    {10047, 4},        // TREE_LEVEL3_CHILD_COUNT
    {10042, 98.022},   // TREE_LEVEL3_LENGTH
    {10040, 34.17},    // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 4},    // TREE_LEAF_START_LEVEL
    {10363, 1},    // TREE_LEAF_PER_SEGMENT
    {10482, 1},    // TREE_LEAF_INTERVAL
    {10253, kOn},  // TREE_LEAF_ALTERNATE
    {10236, 10},   // TREE_LEAF_WIDTH
    {10237, 20},   // TREE_LEAF_LENGTH
    {10239, 5},    // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},   // TREE_LEAF_ANGLE
    {10241, 30},   // TREE_LEAF_CURL
    {10231, 3},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},    // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},    // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.5},  // TREE_UV_BRANCH_TILE_AROUND
    // stated apart from the tables
    {10451, kOn},  // TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE
};
constexpr TreeSpeciesPreset kAcer{host::Vector(0.812, 0.345, 0.408), kAcerValues, {}};

constexpr PresetValue kAlbiziaValues[] = {
    // levels and trunk
    {10022, 5230},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 258.6},  // TREE_TRUNK_HEIGHT
    {10003, 32.3},   // TREE_TRUNK_RADIUS
    {10001, 55},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 8},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.24},   // TREE_TRUNK_CHILD_START
    {10017, 6.52},   // TREE_TRUNK_NOISE_AMOUNT
    {10627, 3},      // TREE_TRUNK_RIB_COUNT
    {10628, 13.74},  // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 4},       // TREE_LEVEL1_CHILD_COUNT
    {10012, 581.1},   // TREE_LEVEL1_LENGTH
    {10016, 15},      // TREE_LEVEL1_RADIUS
    {10010, 29.7},    // TREE_LEVEL1_ANGLE
    {10028, 149.1},   // TREE_LEVEL1_ROTATION_STEP
    {10092, 35.03},   // TREE_LEVEL1_BEND
    {10019, 384.79},  // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 4},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 222},     // TREE_LEVEL2_LENGTH
    {10031, 40.9},    // TREE_LEVEL2_ANGLE
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 179.7},   // TREE_LEVEL3_LENGTH
    {10040, 25},      // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 4},     // TREE_LEAF_START_LEVEL
    {10363, 3},     // TREE_LEAF_PER_SEGMENT
    {10482, 1},     // TREE_LEAF_INTERVAL
    {10253, kOn},   // TREE_LEAF_ALTERNATE
    {10236, 4},     // TREE_LEAF_WIDTH
    {10237, 50},    // TREE_LEAF_LENGTH
    {10239, 5},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},    // TREE_LEAF_ANGLE
    {10241, 30},    // TREE_LEAF_CURL
    {10231, 3},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},     // TREE_UV_TRUNK_TILE_AROUND
    {10233, 7},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.75},  // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kAlbizia{host::Vector(0, 1, 0), kAlbiziaValues, {}};

constexpr PresetValue kAppleValues[] = {
    // levels and trunk
    {10022, 4116},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 693.2},  // TREE_TRUNK_HEIGHT
    {10003, 35},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 14},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.37},   // TREE_TRUNK_CHILD_START
    {10017, 13.93},  // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},      // TREE_TRUNK_RIB_COUNT
    {10628, 12},     // TREE_TRUNK_RIB_DEPTH
    {10288, 10289},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 8},       // TREE_LEVEL1_CHILD_COUNT
    {10012, 391.9},   // TREE_LEVEL1_LENGTH
    {10016, 15.5},    // TREE_LEVEL1_RADIUS
    {10010, 50},      // TREE_LEVEL1_ANGLE
    {10028, 136.7},   // TREE_LEVEL1_ROTATION_STEP
    {10092, 0},       // TREE_LEVEL1_BEND
    {10019, 118.66},  // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 5},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 240.5},   // TREE_LEVEL2_LENGTH
    {10031, 39.9},    // TREE_LEVEL2_ANGLE
    {10047, 7},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 79.7},    // TREE_LEVEL3_LENGTH
    {10040, 40.91},   // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 3},     // TREE_LEAF_START_LEVEL
    {10363, 1},     // TREE_LEAF_PER_SEGMENT
    {10482, 3},     // TREE_LEAF_INTERVAL
    {10253, kOff},  // TREE_LEAF_ALTERNATE
    {10236, 6},     // TREE_LEAF_WIDTH
    {10237, 17},    // TREE_LEAF_LENGTH
    {10239, 3},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 7},     // TREE_LEAF_ANGLE
    {10241, 30},    // TREE_LEAF_CURL
    {10231, 3},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},     // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.5},   // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kApple{host::Vector(0.85, 1, 0), kAppleValues, {}};

constexpr PresetValue kAraliaValues[] = {
    // levels and trunk
    {10022, 3655},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 4},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 0.1},    // TREE_TRUNK_HEIGHT
    {10003, 8.1},    // TREE_TRUNK_RADIUS
    {10001, 1},      // TREE_TRUNK_SEGMENTS
    {10002, 5},      // TREE_TRUNK_SIDES
    {10007, 6},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0},      // TREE_TRUNK_CHILD_START
    {10017, 0},      // TREE_TRUNK_NOISE_AMOUNT
    {10627, 1},      // TREE_TRUNK_RIB_COUNT
    {10628, 0},      // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 3},       // TREE_LEVEL1_CHILD_COUNT
    {10012, 662.2},   // TREE_LEVEL1_LENGTH
    {10016, 12},      // TREE_LEVEL1_RADIUS
    {10010, 12},      // TREE_LEVEL1_ANGLE
    {10028, 72},      // TREE_LEVEL1_ROTATION_STEP
    {10092, 50},      // TREE_LEVEL1_BEND
    {10019, 228.11},  // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 4},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 289.2},   // TREE_LEVEL2_LENGTH
    {10031, 31.3},    // TREE_LEVEL2_ANGLE
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 204.1},   // TREE_LEVEL3_LENGTH
    {10040, 25.51},   // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 5},    // TREE_LEAF_START_LEVEL
    {10363, 2},    // TREE_LEAF_PER_SEGMENT
    {10482, 1},    // TREE_LEAF_INTERVAL
    {10253, kOn},  // TREE_LEAF_ALTERNATE
    {10236, 4},    // TREE_LEAF_WIDTH
    {10237, 26},   // TREE_LEAF_LENGTH
    {10239, 5},    // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},   // TREE_LEAF_ANGLE
    {10241, 14},   // TREE_LEAF_CURL
    {10231, 3},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},    // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},    // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kAralia{host::Vector(1, 0.58, 0), kAraliaValues, kStillTrunk};

constexpr PresetValue kAspenValues[] = {
    // levels and trunk
    {10022, 3340},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 1100},   // TREE_TRUNK_HEIGHT
    {10003, 40},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 32},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.59},   // TREE_TRUNK_CHILD_START
    {10017, 12},     // TREE_TRUNK_NOISE_AMOUNT
    {10627, 4},      // TREE_TRUNK_RIB_COUNT
    {10628, 8},      // TREE_TRUNK_RIB_DEPTH
    {10288, 10289},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 7},       // TREE_LEVEL1_CHILD_COUNT
    {10012, 174.3},   // TREE_LEVEL1_LENGTH
    {10016, 6},       // TREE_LEVEL1_RADIUS
    {10010, 80},      // TREE_LEVEL1_ANGLE
    {10028, 79.6},    // TREE_LEVEL1_ROTATION_STEP
    {10092, -38.92},  // TREE_LEVEL1_BEND
    {10019, 100},     // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 5},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 109.5},   // TREE_LEVEL2_LENGTH
    {10031, 60},      // TREE_LEVEL2_ANGLE
    {10047, 5},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 110},     // TREE_LEVEL3_LENGTH
    {10040, 50},      // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 3},    // TREE_LEAF_START_LEVEL
    {10363, 1},    // TREE_LEAF_PER_SEGMENT
    {10482, 1},    // TREE_LEAF_INTERVAL
    {10253, kOn},  // TREE_LEAF_ALTERNATE
    {10236, 6},    // TREE_LEAF_WIDTH
    {10237, 12},   // TREE_LEAF_LENGTH
    {10239, 5},    // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},   // TREE_LEAF_ANGLE
    {10241, 30},   // TREE_LEAF_CURL
    {10231, 3},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},    // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},    // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kAspen{host::Vector(1, 0.788, 0.471), kAspenValues, {}};

constexpr PresetValue kBambooValues[] = {
    // levels and trunk
    {10022, 4345},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 2},      // TREE_EDIT_LEVEL
    {10100, kOff},   // TREE_RENDER_ALL_LEVELS
    {10011, 1},      // TREE_TRUNK_HEIGHT
    {10003, 1},      // TREE_TRUNK_RADIUS
    {10001, 1},      // TREE_TRUNK_SEGMENTS
    {10002, 8},      // TREE_TRUNK_SIDES
    {10007, 19},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.5},    // TREE_TRUNK_CHILD_START
    {10017, 0},      // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},      // TREE_TRUNK_RIB_COUNT
    {10628, 0},      // TREE_TRUNK_RIB_DEPTH
    {10288, 10290},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10012, 800},    // TREE_LEVEL1_LENGTH
    {10016, 14.3},   // TREE_LEVEL1_RADIUS
    {10010, 4.2},    // TREE_LEVEL1_ANGLE
    {10028, 30.1},   // TREE_LEVEL1_ROTATION_STEP
    {10092, 11.68},  // TREE_LEVEL1_BEND
    {10019, 0},      // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10033, 175},    // TREE_LEVEL2_LENGTH
    {10031, 60},     // TREE_LEVEL2_ANGLE
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10042, 110},    // TREE_LEVEL3_LENGTH
    {10040, 50},     // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 2},     // TREE_LEAF_START_LEVEL
    {10363, 1},     // TREE_LEAF_PER_SEGMENT
    {10482, 1},     // TREE_LEAF_INTERVAL
    {10253, kOn},   // TREE_LEAF_ALTERNATE
    {10236, 9.78},  // TREE_LEAF_WIDTH
    {10237, 50},    // TREE_LEAF_LENGTH
    {10239, 7},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},    // TREE_LEAF_ANGLE
    {10241, 30},    // TREE_LEAF_CURL
    {10231, 2},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},     // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},     // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kBamboo{host::Vector(0, 0.7, 0.047), kBambooValues, kStillTrunk};

constexpr PresetValue kBarberriValues[] = {
    // levels and trunk
    {10022, 5230},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 1},      // TREE_TRUNK_HEIGHT
    {10003, 1},      // TREE_TRUNK_RADIUS
    {10001, 1},      // TREE_TRUNK_SEGMENTS
    {10002, 8},      // TREE_TRUNK_SIDES
    {10007, 15},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.15},   // TREE_TRUNK_CHILD_START
    {10017, 0},      // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},      // TREE_TRUNK_RIB_COUNT
    {10628, 5},      // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 10},      // TREE_LEVEL1_CHILD_COUNT
    {10012, 878.4},   // TREE_LEVEL1_LENGTH
    {10016, 12},      // TREE_LEVEL1_RADIUS
    {10010, 9.7},     // TREE_LEVEL1_ANGLE
    {10028, 44},      // TREE_LEVEL1_ROTATION_STEP
    {10092, 60},      // TREE_LEVEL1_BEND
    {10019, 352.53},  // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 5},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 218.9},   // TREE_LEVEL2_LENGTH
    {10031, 17.8},    // TREE_LEVEL2_ANGLE
    {10047, 5},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 80},      // TREE_LEVEL3_LENGTH
    {10040, 0},       // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 4},     // TREE_LEAF_START_LEVEL
    {10363, 1},     // TREE_LEAF_PER_SEGMENT
    {10482, 3},     // TREE_LEAF_INTERVAL
    {10253, kOn},   // TREE_LEAF_ALTERNATE
    {10236, 7},     // TREE_LEAF_WIDTH
    {10237, 22},    // TREE_LEAF_LENGTH
    {10239, 9},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 54.7},  // TREE_LEAF_ANGLE
    {10241, 30},    // TREE_LEAF_CURL
    {10231, 2},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},     // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},     // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kBarberri{host::Vector(1, 0, 0.6), kBarberriValues, kStillTrunk};

constexpr PresetValue kBeachPalmValues[] = {
    // levels and trunk
    {10022, 5231},    // TREE_SEED
    {10099, 1},       // TREE_LEVEL_COUNT
    {10000, 1},       // TREE_EDIT_LEVEL
    {10100, kOff},    // TREE_RENDER_ALL_LEVELS
    {10011, 1284.1},  // TREE_TRUNK_HEIGHT
    {10003, 46.8},    // TREE_TRUNK_RADIUS
    {10001, 99},      // TREE_TRUNK_SEGMENTS
    {10002, 24},      // TREE_TRUNK_SIDES
    {10007, 43},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.95},    // TREE_TRUNK_CHILD_START
    {10017, 236.96},  // TREE_TRUNK_NOISE_AMOUNT
    {10627, 4},       // TREE_TRUNK_RIB_COUNT
    {10628, 9.68},    // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},   // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 5},       // TREE_LEVEL1_CHILD_COUNT
    {10012, 527},     // TREE_LEVEL1_LENGTH
    {10016, 4},       // TREE_LEVEL1_RADIUS
    {10010, 77.6},    // TREE_LEVEL1_ANGLE
    {10028, 62.6},    // TREE_LEVEL1_ROTATION_STEP
    {10092, 101.19},  // TREE_LEVEL1_BEND
    {10019, 0},       // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 4},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 175},     // TREE_LEVEL2_LENGTH
    {10031, 60},      // TREE_LEVEL2_ANGLE
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 110},     // TREE_LEVEL3_LENGTH
    {10040, 50},      // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 1},    // TREE_LEAF_START_LEVEL
    {10363, 6},    // TREE_LEAF_PER_SEGMENT
    {10482, 1},    // TREE_LEAF_INTERVAL
    {10253, kOn},  // TREE_LEAF_ALTERNATE
    {10236, 6},    // TREE_LEAF_WIDTH
    {10237, 77},   // TREE_LEAF_LENGTH
    {10239, 5},    // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},   // TREE_LEAF_ANGLE
    {10241, 30},   // TREE_LEAF_CURL
    {10231, 5},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},    // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},    // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kBeachPalm{host::Vector(0, 0.54, 0), kBeachPalmValues, {}};

constexpr PresetValue kBeechValues[] = {
    // levels and trunk
    {10022, 3995},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 900},    // TREE_TRUNK_HEIGHT
    {10003, 167.7},  // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 30},     // TREE_TRUNK_SIDES
    {10007, 24},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.39},   // TREE_TRUNK_CHILD_START
    {10017, 2},      // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},      // TREE_TRUNK_RIB_COUNT
    {10628, 25},     // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 10},     // TREE_LEVEL1_CHILD_COUNT
    {10012, 770.3},  // TREE_LEVEL1_LENGTH
    {10016, 37.2},   // TREE_LEVEL1_RADIUS
    {10010, 69.9},   // TREE_LEVEL1_ANGLE
    {10028, 99.7},   // TREE_LEVEL1_ROTATION_STEP
    {10092, 0},      // TREE_LEVEL1_BEND
    {10019, 1000},   // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 6},      // TREE_LEVEL2_CHILD_COUNT
    {10033, 332.4},  // TREE_LEVEL2_LENGTH
    {10031, 28.4},   // TREE_LEVEL2_ANGLE
    {10047, 8},      // TREE_LEVEL3_CHILD_COUNT
    {10042, 120},    // TREE_LEVEL3_LENGTH
    {10040, 63.05},  // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 5},     // TREE_LEAF_START_LEVEL
    {10363, 1},     // TREE_LEAF_PER_SEGMENT
    {10482, 1},     // TREE_LEAF_INTERVAL
    {10253, kOff},  // TREE_LEAF_ALTERNATE
    {10236, 7},     // TREE_LEAF_WIDTH
    {10237, 12},    // TREE_LEAF_LENGTH
    {10239, 3},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 5},     // TREE_LEAF_ANGLE
    {10241, 10},    // TREE_LEAF_CURL
    {10231, 5},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},     // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},     // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kBeech{host::Vector(0, 0.41, 0.191), kBeechValues, {}};

constexpr PresetValue kBirchValues[] = {
    // levels and trunk
    {10022, 5230},   // TREE_SEED
    {10099, 6},      // TREE_LEVEL_COUNT
    {10000, 5},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 852.3},  // TREE_TRUNK_HEIGHT
    {10003, 30},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 22},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.31},   // TREE_TRUNK_CHILD_START
    {10017, 45.65},  // TREE_TRUNK_NOISE_AMOUNT
    {10627, 3},      // TREE_TRUNK_RIB_COUNT
    {10628, 19.59},  // TREE_TRUNK_RIB_DEPTH
    {10288, 10291},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 3},      // TREE_LEVEL1_CHILD_COUNT
    {10012, 200},    // TREE_LEVEL1_LENGTH
    {10016, 12.7},   // TREE_LEVEL1_RADIUS
    {10010, 61.4},   // TREE_LEVEL1_ANGLE
    {10028, 107.4},  // TREE_LEVEL1_ROTATION_STEP
    {10092, 0},      // TREE_LEVEL1_BEND
    {10019, 89.86},  // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 5},      // TREE_LEVEL2_CHILD_COUNT
    {10033, 100},    // TREE_LEVEL2_LENGTH
    {10031, 27.4},   // TREE_LEVEL2_ANGLE
    {10047, 3},      // TREE_LEVEL3_CHILD_COUNT
    {10042, 85.1},   // TREE_LEVEL3_LENGTH
    {10040, 45.72},  // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 6},     // TREE_LEAF_START_LEVEL
    {10363, 1},     // TREE_LEAF_PER_SEGMENT
    {10482, 1},     // TREE_LEAF_INTERVAL
    {10253, kOff},  // TREE_LEAF_ALTERNATE
    {10236, 3.5},   // TREE_LEAF_WIDTH
    {10237, 12},    // TREE_LEAF_LENGTH
    {10239, 4},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 45},    // TREE_LEAF_ANGLE
    {10241, 15},    // TREE_LEAF_CURL
    {10231, 10},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1.5},   // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.75},  // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kBirch{host::Vector(0.184, 0.41, 0), kBirchValues, {}};

constexpr PresetValue kBlueSpruceValues[] = {
    // levels and trunk
    {10022, 5230},   // TREE_SEED
    {10099, 2},      // TREE_LEVEL_COUNT
    {10000, 1},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 803},    // TREE_TRUNK_HEIGHT
    {10003, 13.6},   // TREE_TRUNK_RADIUS
    {10001, 55},     // TREE_TRUNK_SEGMENTS
    {10002, 8},      // TREE_TRUNK_SIDES
    {10007, 222},    // TREE_TRUNK_CHILD_COUNT
    {10006, 0},      // TREE_TRUNK_CHILD_START
    {10017, 2},      // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},      // TREE_TRUNK_RIB_COUNT
    {10628, 5},      // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 35},     // TREE_LEVEL1_CHILD_COUNT
    {10012, 250},    // TREE_LEVEL1_LENGTH
    {10016, 3},      // TREE_LEVEL1_RADIUS
    {10010, 76.1},   // TREE_LEVEL1_ANGLE
    {10028, 109.3},  // TREE_LEVEL1_ROTATION_STEP
    {10092, 0},      // TREE_LEVEL1_BEND
    {10019, 100},    // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10033, 67.6},   // TREE_LEVEL2_LENGTH
    {10031, 29.4},   // TREE_LEVEL2_ANGLE
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10042, 110},    // TREE_LEVEL3_LENGTH
    {10040, 50},     // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 1},     // TREE_LEAF_START_LEVEL
    {10363, 2},     // TREE_LEAF_PER_SEGMENT
    {10482, 1},     // TREE_LEAF_INTERVAL
    {10253, kOff},  // TREE_LEAF_ALTERNATE
    {10236, 2},     // TREE_LEAF_WIDTH
    {10237, 12},    // TREE_LEAF_LENGTH
    {10239, 1},     // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 0},     // TREE_LEAF_ANGLE
    {10241, 30},    // TREE_LEAF_CURL
    {10231, 10},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},     // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},     // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kBlueSpruce{host::Vector(0.184, 0.41, 0.161), kBlueSpruceValues, {}};

constexpr PresetValue kCarolinaPoplarValues[] = {
    // levels and trunk
    {10022, 5230},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 897.7},  // TREE_TRUNK_HEIGHT
    {10003, 40},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 36},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.15},   // TREE_TRUNK_CHILD_START
    {10017, 28.26},  // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},      // TREE_TRUNK_RIB_COUNT
    {10628, 12},     // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 7},      // TREE_LEVEL1_CHILD_COUNT
    {10012, 250},    // TREE_LEVEL1_LENGTH
    {10016, 17},     // TREE_LEVEL1_RADIUS
    {10010, 50},     // TREE_LEVEL1_ANGLE
    {10028, 105.8},  // TREE_LEVEL1_ROTATION_STEP
    {10092, 0},      // TREE_LEVEL1_BEND
    {10019, 0},      // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 5},      // TREE_LEVEL2_CHILD_COUNT
    {10033, 105.4},  // TREE_LEVEL2_LENGTH
    {10031, 50},     // TREE_LEVEL2_ANGLE
    {10047, 5},      // TREE_LEVEL3_CHILD_COUNT
    {10042, 68.9},   // TREE_LEVEL3_LENGTH
    {10040, 33},     // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 3},    // TREE_LEAF_START_LEVEL
    {10363, 1},    // TREE_LEAF_PER_SEGMENT
    {10482, 3},    // TREE_LEAF_INTERVAL
    {10253, kOn},  // TREE_LEAF_ALTERNATE
    {10236, 10},   // TREE_LEAF_WIDTH
    {10237, 17},   // TREE_LEAF_LENGTH
    {10239, 5},    // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},   // TREE_LEAF_ANGLE
    {10241, 30},   // TREE_LEAF_CURL
    {10231, 10},   // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},    // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},    // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kCarolinaPoplar{host::Vector(0.184, 0.41, 0.361), kCarolinaPoplarValues, {}};

constexpr PresetValue kCeibaValues[] = {
    // levels and trunk
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 761.4},  // TREE_TRUNK_HEIGHT
    {10003, 51.4},   // TREE_TRUNK_RADIUS
    {10001, 100},    // TREE_TRUNK_SEGMENTS
    {10002, 50},     // TREE_TRUNK_SIDES
    {10007, 11},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.6},    // TREE_TRUNK_CHILD_START
    {10017, 84.78},  // TREE_TRUNK_NOISE_AMOUNT
    {10627, 6},      // TREE_TRUNK_RIB_COUNT
    {10628, 49.53},  // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 7},       // TREE_LEVEL1_CHILD_COUNT
    {10012, 317.8},   // TREE_LEVEL1_LENGTH
    {10016, 18.8},    // TREE_LEVEL1_RADIUS
    {10010, 50},      // TREE_LEVEL1_ANGLE
    {10028, 136.7},   // TREE_LEVEL1_ROTATION_STEP
    {10092, 0},       // TREE_LEVEL1_BEND
    {10019, 306.45},  // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 6},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 125},     // TREE_LEVEL2_LENGTH
    {10031, 35},      // TREE_LEVEL2_ANGLE
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 55},      // TREE_LEVEL3_LENGTH
    {10040, 30},      // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 3},    // TREE_LEAF_START_LEVEL
    {10363, 1},    // TREE_LEAF_PER_SEGMENT
    {10482, 1},    // TREE_LEAF_INTERVAL
    {10253, kOn},  // TREE_LEAF_ALTERNATE
    {10236, 4},    // TREE_LEAF_WIDTH
    {10237, 12},   // TREE_LEAF_LENGTH
    {10239, 3},    // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 60},   // TREE_LEAF_ANGLE
    {10241, 15},   // TREE_LEAF_CURL
    {10231, 5},    // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},    // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},    // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kCeiba{host::Vector(0.392, 0.41, 0), kCeibaValues, {}};

constexpr PresetValue kCoconutPalmValues[] = {
    // levels and trunk
    {10022, 5230},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 1},      // TREE_EDIT_LEVEL
    {10100, kOff},   // TREE_RENDER_ALL_LEVELS
    {10011, 1300},   // TREE_TRUNK_HEIGHT
    {10003, 53.2},   // TREE_TRUNK_RADIUS
    {10001, 222},    // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 29},     // TREE_TRUNK_CHILD_COUNT
    {10006, 1},      // TREE_TRUNK_CHILD_START
    {10017, 2},      // TREE_TRUNK_NOISE_AMOUNT
    {10627, 5},      // TREE_TRUNK_RIB_COUNT
    {10628, 5},      // TREE_TRUNK_RIB_DEPTH
    {10288, 10295},  // TREE_NOISE_TYPE
    // branch levels 1 to 3
    {10037, 5},       // TREE_LEVEL1_CHILD_COUNT
    {10012, 473},     // TREE_LEVEL1_LENGTH
    {10016, 3.4},     // TREE_LEVEL1_RADIUS
    {10010, 85.4},    // TREE_LEVEL1_ANGLE
    {10028, 68.8},    // TREE_LEVEL1_ROTATION_STEP
    {10092, 120.65},  // TREE_LEVEL1_BEND
    {10019, 100},     // TREE_LEVEL1_NOISE_AMOUNT
    {10009, 4},       // TREE_LEVEL2_CHILD_COUNT
    {10033, 175},     // TREE_LEVEL2_LENGTH
    {10031, 60},      // TREE_LEVEL2_ANGLE
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10042, 110},     // TREE_LEVEL3_LENGTH
    {10040, 50},      // TREE_LEVEL3_ANGLE
    // leaves and UV tiling
    {10248, 1},      // TREE_LEAF_START_LEVEL
    {10363, 22},     // TREE_LEAF_PER_SEGMENT
    {10482, 1},      // TREE_LEAF_INTERVAL
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10236, 5},      // TREE_LEAF_WIDTH
    {10237, 100},    // TREE_LEAF_LENGTH
    {10239, 8},      // TREE_LEAF_LENGTH_SEGMENTS
    {10252, 39.84},  // TREE_LEAF_ANGLE
    {10241, 30},     // TREE_LEAF_CURL
    {10231, 5},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kCoconutPalm{host::Vector(0.322, 0.41, 0.243), kCoconutPalmValues, {}};

}  // namespace

void ApplyTreePresetAbiesFraseri(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kAbiesFraseri, object);
}
void ApplyTreePresetAcer(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kAcer, object);
}
void ApplyTreePresetAlbizia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kAlbizia, object);
}
void ApplyTreePresetApple(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kApple, object);
}
void ApplyTreePresetAralia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kAralia, object);
}
void ApplyTreePresetAspen(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kAspen, object);
}
void ApplyTreePresetBamboo(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kBamboo, object);
}
void ApplyTreePresetBarberri(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kBarberri, object);
}
void ApplyTreePresetBeachPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kBeachPalm, object);
}
void ApplyTreePresetBeech(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kBeech, object);
}
void ApplyTreePresetBirch(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kBirch, object);
}
void ApplyTreePresetBlueSpruce(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kBlueSpruce, object);
}
void ApplyTreePresetCarolinaPoplar(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kCarolinaPoplar, object);
}
void ApplyTreePresetCeiba(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kCeiba, object);
}
void ApplyTreePresetCoconutPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kCoconutPalm, object);
}

}  // namespace verdanix
