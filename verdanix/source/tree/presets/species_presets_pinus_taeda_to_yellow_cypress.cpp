// Species presets Pinus Taeda to Yellow Cypress. Each table gives the seed, then the species' levels,
// trunk and branch counts, branch sizes and leaves, noise type and UV tiling, then values stated apart.
// Every other entry takes its common value. That is also the choice for the 192 settings each species may
// set within bounds of their own: the common value, moved into the bound where it lies outside. It lies
// inside the bound of every one of them, so none is moved.
#include "host/objects.h"
#include "tree/presets/tree_species_preset.h"
#include "tree/presets/tree_species_presets.h"

namespace verdanix {
namespace {

// The wind acts from this branch level on; species that do not write it keep the value it had.
constexpr PresetExtraWrite kWillowExtras[] = {
    {10533, PresetSetter::kInt32, 2},  // TREE_WIND_START_LEVEL
};

constexpr PresetValue kPinusTaedaValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 2},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 852.3},  // TREE_TRUNK_HEIGHT
    {10003, 30.5},   // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 23},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.35},   // TREE_TRUNK_CHILD_START
    {10037, 7},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 6},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 6},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 200},    // TREE_LEVEL1_LENGTH
    {10016, 8},      // TREE_LEVEL1_RADIUS
    {10010, 45.2},   // TREE_LEVEL1_ANGLE
    {10028, 107.4},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 2},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 1.5},    // TREE_LEAF_WIDTH
    {10237, 25},     // TREE_LEAF_LENGTH
    {10253, kOff},   // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 7},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 3},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kPinusTaeda{host::Vector(0.413, 0.56, 0.207), kPinusTaedaValues, {}};

constexpr PresetValue kPlatanusValues[] = {
    {10022, 6615},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 2},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 700},    // TREE_TRUNK_HEIGHT
    {10003, 55.4},   // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 36},     // TREE_TRUNK_SIDES
    {10007, 44},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.25},   // TREE_TRUNK_CHILD_START
    {10037, 7},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 7},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 7},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 280},    // TREE_LEVEL1_LENGTH
    {10016, 20},     // TREE_LEVEL1_RADIUS
    {10010, 73},     // TREE_LEVEL1_ANGLE
    {10028, 104.3},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 2},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 6},      // TREE_LEAF_WIDTH
    {10237, 15},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 7},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 3},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1.5},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kPlatanus{host::Vector(0.56, 0.56, 0.207), kPlatanusValues, {}};

constexpr PresetValue kPlumeriaValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 5},      // TREE_EDIT_LEVEL
    {10100, kOff},   // TREE_RENDER_ALL_LEVELS
    {10011, 200},    // TREE_TRUNK_HEIGHT
    {10003, 22.9},   // TREE_TRUNK_RADIUS
    {10001, 30},     // TREE_TRUNK_SEGMENTS
    {10002, 16},     // TREE_TRUNK_SIDES
    {10007, 3},      // TREE_TRUNK_CHILD_COUNT
    {10006, 1},      // TREE_TRUNK_CHILD_START
    {10037, 4},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 2},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 250},    // TREE_LEVEL1_LENGTH
    {10016, 8},      // TREE_LEVEL1_RADIUS
    {10010, 32.8},   // TREE_LEVEL1_ANGLE
    {10028, 120},    // TREE_LEVEL1_ROTATION_STEP
    {10004, 7},      // TREE_BRANCH_SEGMENTS
    {10005, 16},     // TREE_BRANCH_SIDES
    {10248, 5},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 33},     // TREE_LEAF_WIDTH
    {10237, 100},    // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10289},  // TREE_NOISE_TYPE
    {10231, 4},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
    // stated apart from the tables
    {10015, 1},  // TREE_LEVEL1_CHILD_START
};
constexpr TreeSpeciesPreset kPlumeria{host::Vector(0.161, 0.361, 0.207), kPlumeriaValues, {}};

constexpr PresetValue kPonytailPalmValues[] = {
    {10022, 6222},    // TREE_SEED
    {10099, 3},       // TREE_LEVEL_COUNT
    {10000, 3},       // TREE_EDIT_LEVEL
    {10100, kOn},     // TREE_RENDER_ALL_LEVELS
    {10011, 170.5},   // TREE_TRUNK_HEIGHT
    {10003, 83.2},    // TREE_TRUNK_RADIUS
    {10001, 30},      // TREE_TRUNK_SEGMENTS
    {10002, 40},      // TREE_TRUNK_SIDES
    {10007, 5},       // TREE_TRUNK_CHILD_COUNT
    {10006, 0.5},     // TREE_TRUNK_CHILD_START
    {10037, 3},       // TREE_LEVEL1_CHILD_COUNT
    {10009, 3},       // TREE_LEVEL2_CHILD_COUNT
    {10047, 3},       // TREE_LEVEL3_CHILD_COUNT
    {10012, 581.1},   // TREE_LEVEL1_LENGTH
    {10016, 33.6},    // TREE_LEVEL1_RADIUS
    {10010, 12},      // TREE_LEVEL1_ANGLE
    {10028, 90},      // TREE_LEVEL1_ROTATION_STEP
    {10004, 15},      // TREE_BRANCH_SEGMENTS
    {10005, 8},       // TREE_BRANCH_SIDES
    {10248, 3},       // TREE_LEAF_START_LEVEL
    {10363, 7},       // TREE_LEAF_PER_SEGMENT
    {10236, 6},       // TREE_LEAF_WIDTH
    {10237, 208.15},  // TREE_LEAF_LENGTH
    {10253, kOff},    // TREE_LEAF_ALTERNATE
    {10288, 10295},   // TREE_NOISE_TYPE
    {10231, 1},       // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},       // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},       // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},       // TREE_UV_BRANCH_TILE_AROUND
    // stated apart from the tables
    {10015, 1},   // TREE_LEVEL1_CHILD_START
    {10029, 1},   // TREE_LEVEL2_CHILD_START
    {10679, 45},  // TREE_LEVEL2_UP_ALIGN
    {10680, 5},   // TREE_LEVEL3_UP_ALIGN
};
constexpr TreeSpeciesPreset kPonytailPalm{host::Vector(0.325, 0.56, 0.207), kPonytailPalmValues, {}};

constexpr PresetValue kPopulusNigraValues[] = {
    {10022, 5230},    // TREE_SEED
    {10099, 4},       // TREE_LEVEL_COUNT
    {10000, 2},       // TREE_EDIT_LEVEL
    {10100, kOn},     // TREE_RENDER_ALL_LEVELS
    {10011, 1488.6},  // TREE_TRUNK_HEIGHT
    {10003, 35},      // TREE_TRUNK_RADIUS
    {10001, 125},     // TREE_TRUNK_SEGMENTS
    {10002, 24},      // TREE_TRUNK_SIDES
    {10007, 25},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.04},    // TREE_TRUNK_CHILD_START
    {10037, 10},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 16},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 7},       // TREE_LEVEL3_CHILD_COUNT
    {10012, 445.9},   // TREE_LEVEL1_LENGTH
    {10016, 15},      // TREE_LEVEL1_RADIUS
    {10010, 56},      // TREE_LEVEL1_ANGLE
    {10028, 133},     // TREE_LEVEL1_ROTATION_STEP
    {10004, 16},      // TREE_BRANCH_SEGMENTS
    {10005, 6},       // TREE_BRANCH_SIDES
    {10248, 3},       // TREE_LEAF_START_LEVEL
    {10363, 1},       // TREE_LEAF_PER_SEGMENT
    {10236, 8},       // TREE_LEAF_WIDTH
    {10237, 8},       // TREE_LEAF_LENGTH
    {10253, kOn},     // TREE_LEAF_ALTERNATE
    {10288, 10295},   // TREE_NOISE_TYPE
    {10231, 10},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},       // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},       // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},       // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kPopulusNigra{host::Vector(0.165, 0.306, 0.207), kPopulusNigraValues, {}};

constexpr PresetValue kProsopisValues[] = {
    {10022, 3733},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 750},    // TREE_TRUNK_HEIGHT
    {10003, 25},     // TREE_TRUNK_RADIUS
    {10001, 80},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 11},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.16},   // TREE_TRUNK_CHILD_START
    {10037, 7},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 500},    // TREE_LEVEL1_LENGTH
    {10016, 12},     // TREE_LEVEL1_RADIUS
    {10010, 29},     // TREE_LEVEL1_ANGLE
    {10028, 147.6},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 12},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 5},      // TREE_LEAF_START_LEVEL
    {10363, 2},      // TREE_LEAF_PER_SEGMENT
    {10236, 2.5},    // TREE_LEAF_WIDTH
    {10237, 30},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10299},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 7},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kProsopis{host::Vector(0.207, 0.56, 0.437), kProsopisValues, {}};

constexpr PresetValue kPrunusValues[] = {
    {10022, 6528},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 450},    // TREE_TRUNK_HEIGHT
    {10003, 69.5},   // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 16},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.53},   // TREE_TRUNK_CHILD_START
    {10037, 9},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 15},     // TREE_LEVEL2_CHILD_COUNT
    {10047, 5},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 554.1},  // TREE_LEVEL1_LENGTH
    {10016, 25},     // TREE_LEVEL1_RADIUS
    {10010, 50.6},   // TREE_LEVEL1_ANGLE
    {10028, 100.3},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 14},     // TREE_BRANCH_SEGMENTS
    {10005, 8},      // TREE_BRANCH_SIDES
    {10248, 4},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 6},      // TREE_LEAF_WIDTH
    {10237, 12},     // TREE_LEAF_LENGTH
    {10253, kOff},   // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 3},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kPrunus{host::Vector(0.207, 0.56, 0.263), kPrunusValues, {}};

constexpr PresetValue kPseudoCamelliaValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 4},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 375},    // TREE_TRUNK_HEIGHT
    {10003, 48.6},   // TREE_TRUNK_RADIUS
    {10001, 80},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 4},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.89},   // TREE_TRUNK_CHILD_START
    {10037, 6},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 7},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 6},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 301.4},  // TREE_LEVEL1_LENGTH
    {10016, 19.9},   // TREE_LEVEL1_RADIUS
    {10010, 33.6},   // TREE_LEVEL1_ANGLE
    {10028, 90},     // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 5},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 5},      // TREE_LEAF_WIDTH
    {10237, 15},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 3},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kPseudoCamellia{host::Vector(0.133, 0.56, 0.207), kPseudoCamelliaValues, {}};

constexpr PresetValue kPyrusValues[] = {
    {10022, 5230},    // TREE_SEED
    {10099, 5},       // TREE_LEVEL_COUNT
    {10000, 3},       // TREE_EDIT_LEVEL
    {10100, kOn},     // TREE_RENDER_ALL_LEVELS
    {10011, 1784.1},  // TREE_TRUNK_HEIGHT
    {10003, 54.1},    // TREE_TRUNK_RADIUS
    {10001, 88},      // TREE_TRUNK_SEGMENTS
    {10002, 24},      // TREE_TRUNK_SIDES
    {10007, 28},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.16},    // TREE_TRUNK_CHILD_START
    {10037, 4},       // TREE_LEVEL1_CHILD_COUNT
    {10009, 3},       // TREE_LEVEL2_CHILD_COUNT
    {10047, 3},       // TREE_LEVEL3_CHILD_COUNT
    {10012, 452.7},   // TREE_LEVEL1_LENGTH
    {10016, 25},      // TREE_LEVEL1_RADIUS
    {10010, 56.8},    // TREE_LEVEL1_ANGLE
    {10028, 132.1},   // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},      // TREE_BRANCH_SEGMENTS
    {10005, 6},       // TREE_BRANCH_SIDES
    {10248, 3},       // TREE_LEAF_START_LEVEL
    {10363, 1},       // TREE_LEAF_PER_SEGMENT
    {10236, 16},      // TREE_LEAF_WIDTH
    {10237, 15},      // TREE_LEAF_LENGTH
    {10253, kOff},    // TREE_LEAF_ALTERNATE
    {10288, 10289},   // TREE_NOISE_TYPE
    {10231, 10},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},       // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},       // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},       // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kPyrus{host::Vector(0.808, 0.541, 0.227), kPyrusValues, {}};

constexpr PresetValue kQueenPalmValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 1},      // TREE_LEVEL_COUNT
    {10000, 1},      // TREE_EDIT_LEVEL
    {10100, kOff},   // TREE_RENDER_ALL_LEVELS
    {10011, 897.7},  // TREE_TRUNK_HEIGHT
    {10003, 21.4},   // TREE_TRUNK_RADIUS
    {10001, 100},    // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 19},     // TREE_TRUNK_CHILD_COUNT
    {10006, 1},      // TREE_TRUNK_CHILD_START
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 500},    // TREE_LEVEL1_LENGTH
    {10016, 8},      // TREE_LEVEL1_RADIUS
    {10010, 57.6},   // TREE_LEVEL1_ANGLE
    {10028, 139.8},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 20},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 1},      // TREE_LEAF_START_LEVEL
    {10363, 10},     // TREE_LEAF_PER_SEGMENT
    {10236, 4},      // TREE_LEAF_WIDTH
    {10237, 88},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
    // stated apart from the tables
    {10067, -5},  // TREE_LEVEL1_ANGLE_RANDOM
};
constexpr TreeSpeciesPreset kQueenPalm{host::Vector(0.27, 0.73, 0.454), kQueenPalmValues, {}};

constexpr PresetValue kRainbowEucalyptusValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 1500},   // TREE_TRUNK_HEIGHT
    {10003, 55},     // TREE_TRUNK_RADIUS
    {10001, 100},    // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 18},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.5},    // TREE_TRUNK_CHILD_START
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 7},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 250},    // TREE_LEVEL1_LENGTH
    {10016, 18},     // TREE_LEVEL1_RADIUS
    {10010, 50},     // TREE_LEVEL1_ANGLE
    {10028, 97.7},   // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 3},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 5},      // TREE_LEAF_WIDTH
    {10237, 15},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 7},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 2},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kRainbowEucalyptus{host::Vector(0.4, 0.263, 0.024), kRainbowEucalyptusValues, {}};

constexpr PresetValue kRedMapleValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 715.9},  // TREE_TRUNK_HEIGHT
    {10003, 30},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 55},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.17},   // TREE_TRUNK_CHILD_START
    {10037, 12},     // TREE_LEVEL1_CHILD_COUNT
    {10009, 7},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 310.8},  // TREE_LEVEL1_LENGTH
    {10016, 6},      // TREE_LEVEL1_RADIUS
    {10010, 83},     // TREE_LEVEL1_ANGLE
    {10028, 97},     // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 4},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 5},      // TREE_LEAF_WIDTH
    {10237, 12},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 7},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 3},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kRedMaple{host::Vector(0.73, 0.27, 0.27), kRedMapleValues, {}};

constexpr PresetValue kRedOakValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 6},      // TREE_LEVEL_COUNT
    {10000, 4},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 800},    // TREE_TRUNK_HEIGHT
    {10003, 71.4},   // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 19},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.25},   // TREE_TRUNK_CHILD_START
    {10037, 12},     // TREE_LEVEL1_CHILD_COUNT
    {10009, 5},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 3},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 527},    // TREE_LEVEL1_LENGTH
    {10016, 27.3},   // TREE_LEVEL1_RADIUS
    {10010, 49.1},   // TREE_LEVEL1_ANGLE
    {10028, 99.7},   // TREE_LEVEL1_ROTATION_STEP
    {10004, 12},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 5},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 6},      // TREE_LEAF_WIDTH
    {10237, 12},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 3},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 6},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1.5},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kRedOak{host::Vector(0.168, 0.73, 0.205), kRedOakValues, {}};

constexpr PresetValue kRosegumValues[] = {
    {10022, 4361},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 693.2},  // TREE_TRUNK_HEIGHT
    {10003, 43.2},   // TREE_TRUNK_RADIUS
    {10001, 50},     // TREE_TRUNK_SEGMENTS
    {10002, 16},     // TREE_TRUNK_SIDES
    {10007, 8},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.5},    // TREE_TRUNK_CHILD_START
    {10037, 7},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 6},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 7},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 391.9},  // TREE_LEVEL1_LENGTH
    {10016, 14},     // TREE_LEVEL1_RADIUS
    {10010, 47.5},   // TREE_LEVEL1_ANGLE
    {10028, 104.3},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 4},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 5},      // TREE_LEAF_WIDTH
    {10237, 10},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 4},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kRosegum{host::Vector(0.168, 0.369, 0.205), kRosegumValues, {}};

constexpr PresetValue kSenegaliaValues[] = {
    {10022, 6833},   // TREE_SEED
    {10099, 6},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 965.9},  // TREE_TRUNK_HEIGHT
    {10003, 40},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 8},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.27},   // TREE_TRUNK_CHILD_START
    {10037, 7},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 5},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 420.3},  // TREE_LEVEL1_LENGTH
    {10016, 14.3},   // TREE_LEVEL1_RADIUS
    {10010, 50},     // TREE_LEVEL1_ANGLE
    {10028, 90.4},   // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 4},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 1},      // TREE_LEAF_WIDTH
    {10237, 22},     // TREE_LEAF_LENGTH
    {10253, kOff},   // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 6},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 3},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1.5},    // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kSenegalia{host::Vector(0.168, 0.73, 0.318), kSenegaliaValues, {}};

constexpr PresetValue kSycamoreValues[] = {
    {10022, 6091},   // TREE_SEED
    {10099, 6},      // TREE_LEVEL_COUNT
    {10000, 4},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 625},    // TREE_TRUNK_HEIGHT
    {10003, 55},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 8},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.34},   // TREE_TRUNK_CHILD_START
    {10037, 7},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 7},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 337.8},  // TREE_LEVEL1_LENGTH
    {10016, 19.1},   // TREE_LEVEL1_RADIUS
    {10010, 53.7},   // TREE_LEVEL1_ANGLE
    {10028, 139.8},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 6},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 4},      // TREE_LEAF_WIDTH
    {10237, 12},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 5},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1.5},    // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kSycamore{host::Vector(0.374, 0.73, 0.168), kSycamoreValues, {}};

constexpr PresetValue kTaxodiumValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 6},      // TREE_LEVEL_COUNT
    {10000, 4},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 1250},   // TREE_TRUNK_HEIGHT
    {10003, 85.5},   // TREE_TRUNK_RADIUS
    {10001, 99},     // TREE_TRUNK_SEGMENTS
    {10002, 30},     // TREE_TRUNK_SIDES
    {10007, 8},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.27},   // TREE_TRUNK_CHILD_START
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 250},    // TREE_LEVEL1_LENGTH
    {10016, 18.1},   // TREE_LEVEL1_RADIUS
    {10010, 50},     // TREE_LEVEL1_ANGLE
    {10028, 119.7},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 6},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 3},      // TREE_LEAF_WIDTH
    {10237, 8},      // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 4},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 3},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 2},      // TREE_UV_BRANCH_TILE_AROUND
    // stated apart from the tables
    {10552, 298.56},  // TREE_ALL_LEVELS_ROTATION_RANDOM
    {10491, 2920},    // TREE_ATTACH_SEED
};
constexpr TreeSpeciesPreset kTaxodium{host::Vector(0.374, 0.396, 0.168), kTaxodiumValues, {}};

constexpr PresetValue kThornValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 2},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 647.7},  // TREE_TRUNK_HEIGHT
    {10003, 40},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 9},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.5},    // TREE_TRUNK_CHILD_START
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 6},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 7},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 300},    // TREE_LEVEL1_LENGTH
    {10016, 14.5},   // TREE_LEVEL1_RADIUS
    {10010, 50},     // TREE_LEVEL1_ANGLE
    {10028, 95},     // TREE_LEVEL1_ROTATION_STEP
    {10004, 8},      // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 3},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 1},      // TREE_LEAF_WIDTH
    {10237, 15},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 7},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kThorn{host::Vector(0.435, 0.424, 0.168), kThornValues, {}};

constexpr PresetValue kTiliaValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 4},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 900},    // TREE_TRUNK_HEIGHT
    {10003, 35},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 35},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.2},    // TREE_TRUNK_CHILD_START
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 8},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 135},    // TREE_LEVEL1_LENGTH
    {10016, 18},     // TREE_LEVEL1_RADIUS
    {10010, 77.6},   // TREE_LEVEL1_ANGLE
    {10028, 76.5},   // TREE_LEVEL1_ROTATION_STEP
    {10004, 7},      // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 4},      // TREE_LEAF_START_LEVEL
    {10363, 2},      // TREE_LEAF_PER_SEGMENT
    {10236, 4},      // TREE_LEAF_WIDTH
    {10237, 8},      // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10289},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kTilia{host::Vector(0.173, 0.435, 0.106), kTiliaValues, {}};

constexpr PresetValue kTupeloValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 602.3},  // TREE_TRUNK_HEIGHT
    {10003, 40},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 12},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.27},   // TREE_TRUNK_CHILD_START
    {10037, 8},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 5},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 310.8},  // TREE_LEVEL1_LENGTH
    {10016, 18.5},   // TREE_LEVEL1_RADIUS
    {10010, 42.9},   // TREE_LEVEL1_ANGLE
    {10028, 98.1},   // TREE_LEVEL1_ROTATION_STEP
    {10004, 15},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 5},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 5},      // TREE_LEAF_WIDTH
    {10237, 10},     // TREE_LEAF_LENGTH
    {10253, kOff},   // TREE_LEAF_ALTERNATE
    {10288, 10289},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 5},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kTupelo{host::Vector(0.204, 0.239, 0.11), kTupeloValues, {}};

constexpr PresetValue kTuscanCypressValues[] = {
    {10022, 5230},    // TREE_SEED
    {10099, 4},       // TREE_LEVEL_COUNT
    {10000, 2},       // TREE_EDIT_LEVEL
    {10100, kOn},     // TREE_RENDER_ALL_LEVELS
    {10011, 1602.3},  // TREE_TRUNK_HEIGHT
    {10003, 30},      // TREE_TRUNK_RADIUS
    {10001, 100},     // TREE_TRUNK_SEGMENTS
    {10002, 25},      // TREE_TRUNK_SIDES
    {10007, 85},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.05},    // TREE_TRUNK_CHILD_START
    {10037, 8},       // TREE_LEVEL1_CHILD_COUNT
    {10009, 7},       // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10012, 200},     // TREE_LEVEL1_LENGTH
    {10016, 5.8},     // TREE_LEVEL1_RADIUS
    {10010, 90},      // TREE_LEVEL1_ANGLE
    {10028, 140},     // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},      // TREE_BRANCH_SEGMENTS
    {10005, 6},       // TREE_BRANCH_SIDES
    {10248, 4},       // TREE_LEAF_START_LEVEL
    {10363, 1},       // TREE_LEAF_PER_SEGMENT
    {10236, 5},       // TREE_LEAF_WIDTH
    {10237, 15},      // TREE_LEAF_LENGTH
    {10253, kOff},    // TREE_LEAF_ALTERNATE
    {10288, 10295},   // TREE_NOISE_TYPE
    {10231, 20},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},       // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},       // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.5},     // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kTuscanCypress{host::Vector(0.225, 0.271, 0.101), kTuscanCypressValues, {}};

constexpr PresetValue kUlmaceaeValues[] = {
    {10022, 4607},   // TREE_SEED
    {10099, 7},      // TREE_LEVEL_COUNT
    {10000, 4},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 1200},   // TREE_TRUNK_HEIGHT
    {10003, 50},     // TREE_TRUNK_RADIUS
    {10001, 200},    // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 5},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.2},    // TREE_TRUNK_CHILD_START
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 7},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 770.3},  // TREE_LEVEL1_LENGTH
    {10016, 20.4},   // TREE_LEVEL1_RADIUS
    {10010, 31.3},   // TREE_LEVEL1_ANGLE
    {10028, 115.1},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 4},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 8},      // TREE_LEAF_WIDTH
    {10237, 17},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 10},     // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 1},      // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kUlmaceae{host::Vector(0.225, 0.353, 0.101), kUlmaceaeValues, {}};

constexpr PresetValue kWhiteBirchValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 3},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 875},    // TREE_TRUNK_HEIGHT
    {10003, 20},     // TREE_TRUNK_RADIUS
    {10001, 99},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 28},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.26},   // TREE_TRUNK_CHILD_START
    {10037, 5},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 4},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 7},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 175},    // TREE_LEVEL1_LENGTH
    {10016, 4},      // TREE_LEVEL1_RADIUS
    {10010, 80},     // TREE_LEVEL1_ANGLE
    {10028, 141.4},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 10},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 5},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 5},      // TREE_LEAF_WIDTH
    {10237, 10},     // TREE_LEAF_LENGTH
    {10253, kOn},    // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 10},     // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.75},   // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kWhiteBirch{host::Vector(0.369, 0.44, 0.101), kWhiteBirchValues, {}};

constexpr PresetValue kWillowValues[] = {
    {10022, 5230},   // TREE_SEED
    {10099, 5},      // TREE_LEVEL_COUNT
    {10000, 4},      // TREE_EDIT_LEVEL
    {10100, kOn},    // TREE_RENDER_ALL_LEVELS
    {10011, 725},    // TREE_TRUNK_HEIGHT
    {10003, 40},     // TREE_TRUNK_RADIUS
    {10001, 88},     // TREE_TRUNK_SEGMENTS
    {10002, 24},     // TREE_TRUNK_SIDES
    {10007, 5},      // TREE_TRUNK_CHILD_COUNT
    {10006, 0.5},    // TREE_TRUNK_CHILD_START
    {10037, 3},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 5},      // TREE_LEVEL2_CHILD_COUNT
    {10047, 7},      // TREE_LEVEL3_CHILD_COUNT
    {10012, 250},    // TREE_LEVEL1_LENGTH
    {10016, 14.3},   // TREE_LEVEL1_RADIUS
    {10010, 50},     // TREE_LEVEL1_ANGLE
    {10028, 136.7},  // TREE_LEVEL1_ROTATION_STEP
    {10004, 16},     // TREE_BRANCH_SEGMENTS
    {10005, 6},      // TREE_BRANCH_SIDES
    {10248, 5},      // TREE_LEAF_START_LEVEL
    {10363, 1},      // TREE_LEAF_PER_SEGMENT
    {10236, 4},      // TREE_LEAF_WIDTH
    {10237, 16},     // TREE_LEAF_LENGTH
    {10253, kOff},   // TREE_LEAF_ALTERNATE
    {10288, 10295},  // TREE_NOISE_TYPE
    {10231, 5},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 1},      // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},      // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.75},   // TREE_UV_BRANCH_TILE_AROUND
    // stated apart from the tables
    {10119, 10},  // TREE_LEVEL4_GRAVITY
    {10137, 10},  // TREE_LEVEL5_GRAVITY
};
constexpr TreeSpeciesPreset kWillow{host::Vector(0.225, 0.44, 0.101), kWillowValues, kWillowExtras};

constexpr PresetValue kYellowCypressValues[] = {
    {10022, 3254},    // TREE_SEED
    {10099, 2},       // TREE_LEVEL_COUNT
    {10000, 1},       // TREE_EDIT_LEVEL
    {10100, kOn},     // TREE_RENDER_ALL_LEVELS
    {10011, 1056.8},  // TREE_TRUNK_HEIGHT
    {10003, 23.8},    // TREE_TRUNK_RADIUS
    {10001, 112},     // TREE_TRUNK_SEGMENTS
    {10002, 24},      // TREE_TRUNK_SIDES
    {10007, 100},     // TREE_TRUNK_CHILD_COUNT
    {10006, 0.25},    // TREE_TRUNK_CHILD_START
    {10037, 22},      // TREE_LEVEL1_CHILD_COUNT
    {10009, 5},       // TREE_LEVEL2_CHILD_COUNT
    {10047, 4},       // TREE_LEVEL3_CHILD_COUNT
    {10012, 275},     // TREE_LEVEL1_LENGTH
    {10016, 4},       // TREE_LEVEL1_RADIUS
    {10010, 122.4},   // TREE_LEVEL1_ANGLE
    {10028, 79.6},    // TREE_LEVEL1_ROTATION_STEP
    {10004, 20},      // TREE_BRANCH_SEGMENTS
    {10005, 6},       // TREE_BRANCH_SIDES
    {10248, 2},       // TREE_LEAF_START_LEVEL
    {10363, 1},       // TREE_LEAF_PER_SEGMENT
    {10236, 4},       // TREE_LEAF_WIDTH
    {10237, 25},      // TREE_LEAF_LENGTH
    {10253, kOn},     // TREE_LEAF_ALTERNATE
    {10288, 10295},   // TREE_NOISE_TYPE
    {10231, 10},      // TREE_UV_TRUNK_TILE_LENGTH
    {10232, 2},       // TREE_UV_TRUNK_TILE_AROUND
    {10233, 4},       // TREE_UV_BRANCH_TILE_LENGTH
    {10234, 0.5},     // TREE_UV_BRANCH_TILE_AROUND
};
constexpr TreeSpeciesPreset kYellowCypress{host::Vector(0.225, 0.278, 0.101), kYellowCypressValues, {}};

}  // namespace

void ApplyTreePresetPinusTaeda(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPinusTaeda, object);
}
void ApplyTreePresetPlatanus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPlatanus, object);
}
void ApplyTreePresetPlumeria(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPlumeria, object);
}
void ApplyTreePresetPonytailPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPonytailPalm, object);
}
void ApplyTreePresetPopulusNigra(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPopulusNigra, object);
}
void ApplyTreePresetProsopis(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kProsopis, object);
}
void ApplyTreePresetPrunus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPrunus, object);
}
void ApplyTreePresetPseudoCamellia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPseudoCamellia, object);
}
void ApplyTreePresetPyrus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kPyrus, object);
}
void ApplyTreePresetQueenPalm(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kQueenPalm, object);
}
void ApplyTreePresetRainbowEucalyptus(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kRainbowEucalyptus, object);
}
void ApplyTreePresetRedMaple(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kRedMaple, object);
}
void ApplyTreePresetRedOak(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kRedOak, object);
}
void ApplyTreePresetRosegum(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kRosegum, object);
}
void ApplyTreePresetSenegalia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kSenegalia, object);
}
void ApplyTreePresetSycamore(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kSycamore, object);
}
void ApplyTreePresetTaxodium(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kTaxodium, object);
}
void ApplyTreePresetThorn(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kThorn, object);
}
void ApplyTreePresetTilia(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kTilia, object);
}
void ApplyTreePresetTupelo(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kTupelo, object);
}
void ApplyTreePresetTuscanCypress(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kTuscanCypress, object);
}
void ApplyTreePresetUlmaceae(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kUlmaceae, object);
}
void ApplyTreePresetWhiteBirch(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kWhiteBirch, object);
}
void ApplyTreePresetWillow(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kWillow, object);
}
void ApplyTreePresetYellowCypress(Verdanix*, host::BaseObject& object) {
  ApplyTreeSpeciesPreset(kYellowCypress, object);
}

}  // namespace verdanix
