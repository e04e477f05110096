// Parameter ids of the scatter generator object: its settings, the entries of its drop-down lists and
// the values its container keeps between builds.
#pragma once

#include <cstdint>

#include "shared/data_version.h"

namespace verdanix {

// Settings, by id.
inline constexpr std::int32_t SCATTER_CHILDREN_DIRTY = 1000;  // wrapped sum of the children's change counts
inline constexpr std::int32_t SCATTER_COUNT = 10025;
// This id is ours: the distribution object's link had no number of its own.
inline constexpr std::int32_t SCATTER_DISTRIBUTION_OBJECT = 10026;
inline constexpr std::int32_t SCATTER_SHOW_PREVIEW = 10027;
inline constexpr std::int32_t SCATTER_PREVIEW_ALWAYS = 10028;
inline constexpr std::int32_t SCATTER_SEED = 10029;
inline constexpr std::int32_t SCATTER_VERTEX_MAP = 10030;
inline constexpr std::int32_t SCATTER_USE_VERTEX_MAP = 10031;
inline constexpr std::int32_t SCATTER_VERTEX_MAP_INVERT = 10032;
inline constexpr std::int32_t SCATTER_VERTEX_MAP_THRESHOLD = 10033;
inline constexpr std::int32_t SCATTER_HEIGHT_LIMIT_USE_Y = 10035;
inline constexpr std::int32_t SCATTER_NOISE_SCALE = 10040;
inline constexpr std::int32_t SCATTER_VIEW_OBJECT = 10041;
inline constexpr std::int32_t SCATTER_OBJECT_LIST = 10043;
inline constexpr std::int32_t SCATTER_VIEW_THRESHOLD = 10044;
inline constexpr std::int32_t SCATTER_VIEW_OBJECT_CULL = 10045;
inline constexpr std::int32_t SCATTER_SLOPE_LIMIT = 10046;
inline constexpr std::int32_t SCATTER_SLOPE_LIMIT_ANGLE = 10047;
inline constexpr std::int32_t SCATTER_SLOPE_LIMIT_INVERT = 10048;
inline constexpr std::int32_t SCATTER_HEIGHT_LIMIT = 10049;
inline constexpr std::int32_t SCATTER_HEIGHT_LIMIT_INVERT = 10050;
inline constexpr std::int32_t SCATTER_HEIGHT_LIMIT_VALUE = 10051;
inline constexpr std::int32_t SCATTER_RESERVED_10052 = 10052;
inline constexpr std::int32_t SCATTER_RESERVED_10053 = 10053;
inline constexpr std::int32_t SCATTER_NOISE_MASK_THRESHOLD = 10054;
inline constexpr std::int32_t SCATTER_GROW = 10055;
inline constexpr std::int32_t SCATTER_GROW_RAMP = 10056;
inline constexpr std::int32_t SCATTER_GROW_STEPS = 10057;
inline constexpr std::int32_t SCATTER_GROW_POWER = 10058;
inline constexpr std::int32_t SCATTER_SCALE = 10060;
inline constexpr std::int32_t SCATTER_DISTRIBUTION_UPRIGHT = 10061;
inline constexpr std::int32_t SCATTER_POSITION_VARIATION_X = 10062;
inline constexpr std::int32_t SCATTER_POSITION_VARIATION_Y = 10063;
inline constexpr std::int32_t SCATTER_POSITION_VARIATION_Z = 10064;
inline constexpr std::int32_t SCATTER_ROTATION_VARIATION_X = 10065;
inline constexpr std::int32_t SCATTER_ROTATION_VARIATION_Y = 10067;
inline constexpr std::int32_t SCATTER_ROTATION_VARIATION_Z = 10068;
inline constexpr std::int32_t SCATTER_SCALE_VARIATION = 10070;
inline constexpr std::int32_t SCATTER_POSITION_OFFSET = 10071;
inline constexpr std::int32_t SCATTER_ROTATION = 10072;
inline constexpr std::int32_t SCATTER_DISTRIBUTION_MODE = 10075;
inline constexpr std::int32_t SCATTER_RENDER_MULTIPLIER = 10079;
inline constexpr std::int32_t SCATTER_NOISE_OFFSET = 10081;
inline constexpr std::int32_t SCATTER_OBJECT_LIST_SPACING = 10082;
inline constexpr std::int32_t SCATTER_OBJECT_LIST_UNIFORM = 10083;
inline constexpr std::int32_t SCATTER_RESERVED_10084 = 10084;
inline constexpr std::int32_t SCATTER_USE_OBJECT_LIST = 10085;
inline constexpr std::int32_t SCATTER_ALIGN_AXIS = 10086;
inline constexpr std::int32_t SCATTER_NOISE_MASK_SCALE = 10100;
inline constexpr std::int32_t SCATTER_SCALE_VARIATION_POSITIVE = 10103;
inline constexpr std::int32_t SCATTER_RESERVED_10104 = 10104;
inline constexpr std::int32_t SCATTER_CHILD_NOISE_AMOUNT = 10105;
inline constexpr std::int32_t SCATTER_CHILD_DETAIL_AMOUNT = 10106;
inline constexpr std::int32_t SCATTER_RESERVED_10107 = 10107;
inline constexpr std::int32_t SCATTER_CHILD_DISTANCE_MIN = 10109;
inline constexpr std::int32_t SCATTER_CHILD_DISTANCE_MAX = 10110;
inline constexpr std::int32_t SCATTER_REFERENCE_OBJECT = 10111;
inline constexpr std::int32_t SCATTER_CHILD_MODE = 10112;
inline constexpr std::int32_t SCATTER_CHILD_LINEAR_ANGLE = 10113;
inline constexpr std::int32_t SCATTER_CHILD_LINEAR_REPEAT = 10115;
inline constexpr std::int32_t SCATTER_CHILD_NOISE_SCALE = 10116;
inline constexpr std::int32_t SCATTER_CHILD_NOISE_OFFSET = 10117;
inline constexpr std::int32_t SCATTER_NOISE_OCTAVES = 10118;
inline constexpr std::int32_t SCATTER_CHILD_NOISE_DETAIL = 10119;
inline constexpr std::int32_t SCATTER_RESERVED_10121 = 10121;
inline constexpr std::int32_t SCATTER_CHILD_BLEND = 10123;
inline constexpr std::int32_t SCATTER_CHILD_RADIAL_PERIOD = 10125;
inline constexpr std::int32_t SCATTER_TOGGLE_BUTTON = 10127;
inline constexpr std::int32_t SCATTER_REFERENCE_DISTANCE_LIMIT = 10129;
inline constexpr std::int32_t SCATTER_REFERENCE_DISTANCE_MAX = 10130;
inline constexpr std::int32_t SCATTER_REFERENCE_DISTANCE_INVERT = 10131;
inline constexpr std::int32_t SCATTER_DISTRIBUTION_DENSITY = 10132;
inline constexpr std::int32_t SCATTER_VERTEX_MAP_SCALE_FALLOFF = 10133;
inline constexpr std::int32_t SCATTER_REFERENCE_SCALE_FALLOFF = 10134;
inline constexpr std::int32_t SCATTER_REFERENCE_FALLOFF_START = 10135;
inline constexpr std::int32_t SCATTER_REFERENCE_FALLOFF_END = 10136;
inline constexpr std::int32_t SCATTER_NOISE_MASK = 10137;
inline constexpr std::int32_t SCATTER_DISPLAY_COLOR = 10139;
inline constexpr std::int32_t SCATTER_NOISE_MASK_SCALE_FALLOFF = 10140;
inline constexpr std::int32_t SCATTER_CHILD_BLEND_TARGET = 10141;
inline constexpr std::int32_t SCATTER_NORMALS_GLOBAL = 10142;
inline constexpr std::int32_t SCATTER_OBJECT_LIST_ALIGN_AXIS = 10143;
inline constexpr std::int32_t SCATTER_OBJECT_LIST_GLOBAL = 10144;
inline constexpr std::int32_t SCATTER_SCALE_Y_ONLY = 10145;
inline constexpr std::int32_t SCATTER_CAMERA_CULL = 10146;
inline constexpr std::int32_t SCATTER_DISTANCE_CULL = 10147;
inline constexpr std::int32_t SCATTER_DISTANCE_LIMIT = 10148;
inline constexpr std::int32_t SCATTER_RELAX_RADIUS = 10149;
inline constexpr std::int32_t SCATTER_RELAX = 10150;
inline constexpr std::int32_t SCATTER_RELAX_ITERATIONS = 10151;
inline constexpr std::int32_t SCATTER_RELAX_NEIGHBOURS = 10152;
inline constexpr std::int32_t SCATTER_RELAX_PROJECT_VERTICAL = 10153;
inline constexpr std::int32_t SCATTER_RELAX_PROJECT = 10154;
inline constexpr std::int32_t SCATTER_FACING_CULL = 10156;
inline constexpr std::int32_t SCATTER_FACING_THRESHOLD = 10157;
inline constexpr std::int32_t SCATTER_OBJECT_LIST_JITTER = 10158;
inline constexpr std::int32_t SCATTER_OBJECT_LIST_PROJECT = 10159;
inline constexpr std::int32_t SCATTER_OBJECT_LIST_POINTS = 10160;
inline constexpr std::int32_t SCATTER_HEIGHT_SCALE_FALLOFF = 10161;
inline constexpr std::int32_t SCATTER_SLOPE_SCALE_FALLOFF = 10162;
inline constexpr std::int32_t SCATTER_RELAX_RADIUS_FACTOR = 10163;
inline constexpr std::int32_t SCATTER_TITLE_IMAGE = 10164;
inline constexpr std::int32_t SCATTER_TOGGLE_STATE = 10166;
inline constexpr std::int32_t SCATTER_NEW_SEED = 10167;
inline constexpr std::int32_t SCATTER_USE_DISTRIBUTION_SELECTION = 10169;
inline constexpr std::int32_t SCATTER_INVERT_DISTRIBUTION_SELECTION = 10170;
inline constexpr std::int32_t SCATTER_DISTRIBUTION_SELECTION = 10171;
inline constexpr std::int32_t SCATTER_RESERVED_10172 = 10172;
inline constexpr std::int32_t SCATTER_ALIGN_RADIAL = 10173;
inline constexpr std::int32_t SCATTER_DISTRIBUTION_BY_COUNT = 10174;
inline constexpr std::int32_t SCATTER_OUTPUT_MODE = 10180;
inline constexpr std::int32_t SCATTER_DISPLAY_HUE_VARIATION = 10200;
inline constexpr std::int32_t SCATTER_DISPLAY_CHILD_SHADE = 10201;
inline constexpr std::int32_t SCATTER_CHILD_RANDOMNESS = 10300;
// Flipped by every render notice so that the next evaluation sees a changed container.
inline constexpr std::int32_t ID_TOGGLE_STATE = 17000;

// Entries of SCATTER_DISTRIBUTION_MODE.
inline constexpr std::int32_t SCATTER_MODE_SURFACE = 10076;
inline constexpr std::int32_t SCATTER_MODE_POINTS = 10077;
inline constexpr std::int32_t SCATTER_MODE_POLYGON_CENTERS = 10078;
// Entries of SCATTER_CHILD_MODE.
inline constexpr std::int32_t SCATTER_CHILD_BY_DISTANCE = 10108;
inline constexpr std::int32_t SCATTER_CHILD_LINEAR = 10114;
inline constexpr std::int32_t SCATTER_CHILD_RADIAL = 10124;
inline constexpr std::int32_t SCATTER_CHILD_NOISE = 10126;
// Entries of SCATTER_OUTPUT_MODE.
inline constexpr std::int32_t SCATTER_OUTPUT_PER_CLONE = 10181;
inline constexpr std::int32_t SCATTER_OUTPUT_PER_CLONE_RENDER = 10182;
inline constexpr std::int32_t SCATTER_OUTPUT_PER_CHILD = 10183;

}  // namespace verdanix
