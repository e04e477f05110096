// Parameter ids of the tree generator object: every setting a tree object's container can hold, the
// description groups that order them, and the per-level families addressed by role and level.
#pragma once

#include <cstdint>

#include "shared/data_version.h"

namespace verdanix {

// Settings of the whole tree, by id.
inline constexpr std::int32_t TREE_PRESET_BUTTON_GROUP = 802;
inline constexpr std::int32_t TREE_EDIT_LEVEL = 10000;
inline constexpr std::int32_t TREE_TRUNK_SEGMENTS = 10001;
inline constexpr std::int32_t TREE_TRUNK_SIDES = 10002;
inline constexpr std::int32_t TREE_TRUNK_RADIUS = 10003;
inline constexpr std::int32_t TREE_BRANCH_SEGMENTS = 10004;
inline constexpr std::int32_t TREE_BRANCH_SIDES = 10005;
inline constexpr std::int32_t TREE_TRUNK_CHILD_START = 10006;
inline constexpr std::int32_t TREE_TRUNK_CHILD_COUNT = 10007;
inline constexpr std::int32_t TREE_TRUNK_HEIGHT = 10011;
inline constexpr std::int32_t TREE_LENGTH_FALLOFF_PER_LEVEL = 10014;
inline constexpr std::int32_t TREE_TRUNK_NOISE_AMOUNT = 10017;
inline constexpr std::int32_t TREE_TRUNK_NOISE_SCALE = 10018;
inline constexpr std::int32_t TREE_NOISE_OCTAVES = 10021;
inline constexpr std::int32_t TREE_SEED = 10022;
inline constexpr std::int32_t TREE_WIND_SPEED = 10023;
inline constexpr std::int32_t TREE_LEAF_WIND_PHASE_STEP = 10025;
inline constexpr std::int32_t TREE_RESERVED_10026 = 10026;
inline constexpr std::int32_t TREE_WIND_ANIMATE = 10027;
inline constexpr std::int32_t TREE_GROWTH = 10061;
inline constexpr std::int32_t TREE_GROWTH_TRUNK_PHASE = 10065;
inline constexpr std::int32_t TREE_TRUNK_CHILD_FOLLOW = 10085;
inline constexpr std::int32_t TREE_RESERVED_10086 = 10086;
inline constexpr std::int32_t TREE_GROWTH_TRUNK_LINEAR = 10087;
inline constexpr std::int32_t TREE_WIND_STRENGTH = 10088;
inline constexpr std::int32_t TREE_WIND_STIFFNESS = 10089;
inline constexpr std::int32_t TREE_WIND_DAMPING = 10090;
inline constexpr std::int32_t TREE_WIND_TRUNK_AMOUNT = 10091;
inline constexpr std::int32_t TREE_BAKE_WIND = 10095;
inline constexpr std::int32_t TREE_RESERVED_10096 = 10096;
inline constexpr std::int32_t TREE_RESERVED_10097 = 10097;
inline constexpr std::int32_t TREE_RESERVED_10098 = 10098;
inline constexpr std::int32_t TREE_LEVEL_COUNT = 10099;
inline constexpr std::int32_t TREE_RENDER_ALL_LEVELS = 10100;
inline constexpr std::int32_t TREE_RESERVED_10102 = 10102;
inline constexpr std::int32_t TREE_LEVEL4_GROUP = 10193;
inline constexpr std::int32_t TREE_LEVEL5_GROUP = 10194;
inline constexpr std::int32_t TREE_LEVEL6_GROUP = 10195;
inline constexpr std::int32_t TREE_LEVEL7_GROUP = 10196;
inline constexpr std::int32_t TREE_FLATTEN = 10198;
inline constexpr std::int32_t TREE_NOISE_AMOUNT_SCALE = 10199;
inline constexpr std::int32_t TREE_RADIUS_FALLOFF_PER_LEVEL = 10207;
inline constexpr std::int32_t TREE_WIND_LEVEL_FALLOFF = 10208;
inline constexpr std::int32_t TREE_KEEP_SKELETON = 10209;
inline constexpr std::int32_t TREE_SKELETON_COLOR = 10210;
inline constexpr std::int32_t TREE_TRUNK_WAVE_X = 10211;
inline constexpr std::int32_t TREE_WAVE_POSITIVE = 10212;
inline constexpr std::int32_t TREE_TRUNK_WAVE_LENGTH = 10213;
inline constexpr std::int32_t TREE_LEVEL_CURVE = 10229;
inline constexpr std::int32_t TREE_USE_LEVEL_CURVE = 10230;
inline constexpr std::int32_t TREE_UV_TRUNK_TILE_LENGTH = 10231;
inline constexpr std::int32_t TREE_UV_TRUNK_TILE_AROUND = 10232;
inline constexpr std::int32_t TREE_UV_BRANCH_TILE_LENGTH = 10233;
inline constexpr std::int32_t TREE_UV_BRANCH_TILE_AROUND = 10234;
inline constexpr std::int32_t TREE_LEAF_WIDTH = 10236;
inline constexpr std::int32_t TREE_LEAF_LENGTH = 10237;
inline constexpr std::int32_t TREE_LEAF_WIDTH_SEGMENTS = 10238;
inline constexpr std::int32_t TREE_LEAF_LENGTH_SEGMENTS = 10239;
inline constexpr std::int32_t TREE_LEAF_SHAPE_SPLINE = 10240;
inline constexpr std::int32_t TREE_LEAF_CURL = 10241;
inline constexpr std::int32_t TREE_LEAF_FOLD = 10242;
inline constexpr std::int32_t TREE_LEAF_WAVE_AMOUNT = 10243;
inline constexpr std::int32_t TREE_LEAF_WAVE_FREQUENCY = 10244;
inline constexpr std::int32_t TREE_LEAF_SHAPE_AMOUNT = 10245;
inline constexpr std::int32_t TREE_LEAF_FOLD_FREQUENCY = 10246;
inline constexpr std::int32_t TREE_LEAF_DIRECTION_BEFORE_GRAVITY = 10247;
inline constexpr std::int32_t TREE_LEAF_START_LEVEL = 10248;
inline constexpr std::int32_t TREE_LEAF_SIZE = 10249;
inline constexpr std::int32_t TREE_LEAF_SPIRAL_ANGLE = 10250;
inline constexpr std::int32_t TREE_LEAF_ANGLE_FALLOFF = 10251;
inline constexpr std::int32_t TREE_LEAF_ANGLE = 10252;
inline constexpr std::int32_t TREE_LEAF_ALTERNATE = 10253;
inline constexpr std::int32_t TREE_UV_TRUNK_SWAP = 10254;
inline constexpr std::int32_t TREE_UV_BRANCH_SWAP = 10255;
inline constexpr std::int32_t TREE_UV_LEAF_SWAP = 10256;
inline constexpr std::int32_t TREE_UV_TRUNK_FLIP_U = 10257;
inline constexpr std::int32_t TREE_UV_BRANCH_FLIP_U = 10258;
inline constexpr std::int32_t TREE_UV_LEAF_FLIP_U = 10259;
inline constexpr std::int32_t TREE_UV_TRUNK_FLIP_V = 10261;
inline constexpr std::int32_t TREE_UV_BRANCH_FLIP_V = 10262;
inline constexpr std::int32_t TREE_UV_LEAF_FLIP_V = 10263;
inline constexpr std::int32_t TREE_LEAF_PITCH = 10264;
inline constexpr std::int32_t TREE_LEAF_PITCH_RANDOM = 10265;
inline constexpr std::int32_t TREE_SCALE = 10266;
inline constexpr std::int32_t TREE_RESERVED_10267 = 10267;
inline constexpr std::int32_t TREE_LEAF_WIND_FREQUENCY = 10268;
inline constexpr std::int32_t TREE_LEAF_WIND_FLUTTER_X = 10269;
inline constexpr std::int32_t TREE_LEAF_SIZE_RANDOM = 10270;
inline constexpr std::int32_t TREE_BRANCH_TUBE_UP_Y = 10271;
inline constexpr std::int32_t TREE_LEAVES_ON = 10272;
inline constexpr std::int32_t TREE_RESERVED_10273 = 10273;
inline constexpr std::int32_t TREE_LEAF_BASE_GAP = 10274;
inline constexpr std::int32_t TREE_LEAF_WIND_GUST = 10275;
inline constexpr std::int32_t TREE_RESERVED_10276 = 10276;
inline constexpr std::int32_t TREE_RESERVED_10277 = 10277;
inline constexpr std::int32_t TREE_TRUNK_CHILD_TIP_GAP = 10278;
inline constexpr std::int32_t TREE_RESERVED_10279 = 10279;
inline constexpr std::int32_t TREE_LEAF_ALTERNATE_ROTATION = 10280;
inline constexpr std::int32_t TREE_LEAF_ROTATION_OFFSET = 10281;
inline constexpr std::int32_t TREE_LEAF_RANDOM_SCALE = 10282;
inline constexpr std::int32_t TREE_FRAME_STAMP = 10283;
inline constexpr std::int32_t TREE_PROFILE_SPLINE = 10284;
inline constexpr std::int32_t TREE_LEAF_ROTATION_STEP = 10285;
inline constexpr std::int32_t TREE_RESERVED_10286 = 10286;
inline constexpr std::int32_t TREE_NOISE_SCALE_FACTOR = 10287;
inline constexpr std::int32_t TREE_NOISE_TYPE = 10288;
inline constexpr std::int32_t TREE_TRUNK_FOLLOW_PATH = 10306;
inline constexpr std::int32_t TREE_TRUNK_PATH = 10307;
inline constexpr std::int32_t TREE_TRUNK_SHAPE_ON = 10308;
inline constexpr std::int32_t TREE_TRUNK_SHAPE = 10309;
inline constexpr std::int32_t TREE_WIND_PERIOD = 10310;
inline constexpr std::int32_t TREE_WIND_NOISE_SCALE = 10311;
inline constexpr std::int32_t TREE_WIND_NOISE_REPEAT = 10312;
inline constexpr std::int32_t TREE_LEAF_WIND_FLUTTER_Z = 10313;
inline constexpr std::int32_t TREE_WIND_GUST = 10314;
inline constexpr std::int32_t TREE_RESERVED_10315 = 10315;
inline constexpr std::int32_t TREE_WIND_NOISE_OCTAVES = 10316;
inline constexpr std::int32_t TREE_TRUNK_BEND = 10317;
inline constexpr std::int32_t TREE_TRUNK_BEND_TWIST = 10318;
inline constexpr std::int32_t TREE_TRUNK_BEND_EXPONENT = 10319;
inline constexpr std::int32_t TREE_TRUNK_TWIST = 10320;
inline constexpr std::int32_t TREE_TRUNK_CHILD_DISTRIBUTION = 10335;
inline constexpr std::int32_t TREE_LEAF_PER_SEGMENT = 10363;
inline constexpr std::int32_t TREE_LEAF_REDUCTION = 10364;
inline constexpr std::int32_t TREE_RESERVED_10365 = 10365;
inline constexpr std::int32_t TREE_RESERVED_10366 = 10366;
inline constexpr std::int32_t TREE_PROFILE_FULL_LENGTH = 10374;
inline constexpr std::int32_t TREE_LEAF_DIRECTION_FLATTEN = 10375;
inline constexpr std::int32_t TREE_RESERVED_10383 = 10383;
inline constexpr std::int32_t TREE_RESERVED_10384 = 10384;
inline constexpr std::int32_t TREE_TRUNK_CAPS = 10385;
inline constexpr std::int32_t TREE_UV_BASE_CAP_SIZE = 10386;
inline constexpr std::int32_t TREE_UV_TOP_CAP_SIZE = 10387;
inline constexpr std::int32_t TREE_RESERVED_10388 = 10388;
inline constexpr std::int32_t TREE_HIGHLIGHT_EDIT_LEVEL = 10389;
inline constexpr std::int32_t TREE_RESERVED_10390 = 10390;
inline constexpr std::int32_t TREE_RESERVED_10391 = 10391;
inline constexpr std::int32_t TREE_RESERVED_10399 = 10399;
inline constexpr std::int32_t TREE_TRUNK_WAVE_Z = 10407;
inline constexpr std::int32_t TREE_WIND_AMOUNT = 10408;
inline constexpr std::int32_t TREE_WIND_BAKING = 10409;
inline constexpr std::int32_t TREE_SHUFFLE_LEAF_GROUPS = 10410;
inline constexpr std::int32_t TREE_BAKED_WIND_STRENGTH = 10425;
inline constexpr std::int32_t TREE_CLEAR_WIND_CACHE = 10426;
inline constexpr std::int32_t TREE_USE_BAKED_WIND = 10428;
inline constexpr std::int32_t TREE_BUILD_GEOMETRY = 10436;
inline constexpr std::int32_t TREE_TRUNK_BARK_AMOUNT = 10437;
inline constexpr std::int32_t TREE_TRUNK_BARK_SCALE = 10438;
inline constexpr std::int32_t TREE_TRUNK_BARK_STRETCH_Y = 10439;
inline constexpr std::int32_t TREE_TRUNK_DISPLACE_FALLOFF_EXPONENT = 10440;
inline constexpr std::int32_t TREE_TRUNK_NOISE_FADE = 10441;
inline constexpr std::int32_t TREE_TRUNK_NOISE_FALLOFF_EXPONENT = 10442;
inline constexpr std::int32_t TREE_LEAF_TRIM = 10443;
inline constexpr std::int32_t TREE_LEAF_TRIM_FROM_END = 10444;
inline constexpr std::int32_t TREE_ALL_LEVELS_RADIUS_OFFSET = 10446;
inline constexpr std::int32_t TREE_ALL_LEVELS_LENGTH_OFFSET = 10447;
inline constexpr std::int32_t TREE_ALL_LEVELS_CHILD_START_OFFSET = 10448;
inline constexpr std::int32_t TREE_ALL_LEVELS_ANGLE_OFFSET = 10449;
inline constexpr std::int32_t TREE_ALL_LEVELS_DROOP_OFFSET = 10450;
inline constexpr std::int32_t TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE = 10451;
inline constexpr std::int32_t TREE_ALL_LEVELS_TAPER_OFFSET = 10452;
inline constexpr std::int32_t TREE_TRUNK_SHAPE_FADE_EXPONENT = 10453;
inline constexpr std::int32_t TREE_TRUNK_SHAPE_REVERSE = 10460;
inline constexpr std::int32_t TREE_TRUNK_RENDER_DETAIL = 10461;
inline constexpr std::int32_t TREE_BRANCH_RENDER_DETAIL = 10462;
inline constexpr std::int32_t TREE_ATTACH_A_ON = 10465;
inline constexpr std::int32_t TREE_ATTACH_A_PIVOT_MODE = 10466;
inline constexpr std::int32_t TREE_ATTACH_A_SCALE = 10473;
inline constexpr std::int32_t TREE_ATTACH_A_SCALE_BY_PROFILE = 10474;
inline constexpr std::int32_t TREE_ATTACH_A_SCALE_RANDOM = 10475;
inline constexpr std::int32_t TREE_ATTACH_A_OFFSET = 10476;
inline constexpr std::int32_t TREE_ATTACH_A_DENSITY = 10477;
inline constexpr std::int32_t TREE_ATTACH_A_HEIGHT_MIN = 10478;
inline constexpr std::int32_t TREE_ATTACH_A_HEIGHT_MAX = 10479;
inline constexpr std::int32_t TREE_ATTACH_A_ROTATION_RANDOM = 10480;
inline constexpr std::int32_t TREE_ATTACH_A_ROTATION = 10481;
inline constexpr std::int32_t TREE_LEAF_INTERVAL = 10482;
inline constexpr std::int32_t TREE_ATTACH_B_ON = 10484;
inline constexpr std::int32_t TREE_ATTACH_B_SCALE = 10486;
inline constexpr std::int32_t TREE_ATTACH_B_SCALE_RANDOM = 10487;
inline constexpr std::int32_t TREE_ATTACH_B_OFFSET = 10488;
inline constexpr std::int32_t TREE_ATTACH_B_ROTATION = 10489;
inline constexpr std::int32_t TREE_ATTACH_B_ROTATION_RANDOM = 10490;
inline constexpr std::int32_t TREE_ATTACH_SEED = 10491;
inline constexpr std::int32_t TREE_ATTACH_TRUNK_ON = 10493;
inline constexpr std::int32_t TREE_ATTACH_TRUNK_POINT = 10494;
inline constexpr std::int32_t TREE_ATTACH_TRUNK_ROTATION = 10495;
inline constexpr std::int32_t TREE_ATTACH_TRUNK_SCALE = 10496;
inline constexpr std::int32_t TREE_ATTACH_TRUNK_OBJECT = 10497;
inline constexpr std::int32_t TREE_ATTACH_TOP_ON = 10499;
inline constexpr std::int32_t TREE_ATTACH_TOP_POINT = 10500;
inline constexpr std::int32_t TREE_ATTACH_TOP_ROTATION = 10501;
inline constexpr std::int32_t TREE_ATTACH_TOP_SCALE = 10502;
inline constexpr std::int32_t TREE_ATTACH_TOP_OBJECT = 10503;
inline constexpr std::int32_t TREE_ATTACH_A_SCALE_Y = 10504;
inline constexpr std::int32_t TREE_FRUITS_ON = 10506;
inline constexpr std::int32_t TREE_FRUIT_COUNT = 10507;
inline constexpr std::int32_t TREE_FRUIT_SCALE = 10508;
inline constexpr std::int32_t TREE_FRUIT_ORIENTATION_BLEND = 10509;
inline constexpr std::int32_t TREE_FRUIT_SCALE_RANDOM = 10511;
inline constexpr std::int32_t TREE_FRUIT_ROTATION = 10512;
inline constexpr std::int32_t TREE_FRUIT_ROTATION_RANDOM = 10513;
inline constexpr std::int32_t TREE_RESERVED_10514 = 10514;
inline constexpr std::int32_t TREE_FRUIT_OFFSET = 10518;
inline constexpr std::int32_t TREE_FRUIT_SEED = 10519;
inline constexpr std::int32_t TREE_FRUIT_GROWTH = 10520;
inline constexpr std::int32_t TREE_ATTACH_B_GROWTH = 10521;
inline constexpr std::int32_t TREE_ATTACH_A_GROWTH = 10522;
inline constexpr std::int32_t TREE_RESERVED_10523 = 10523;
inline constexpr std::int32_t TREE_WIND_BRANCH_WAVE_AMOUNT = 10524;
inline constexpr std::int32_t TREE_WIND_FORCE = 10525;
inline constexpr std::int32_t TREE_WIND_BRANCH_AMOUNT = 10526;
inline constexpr std::int32_t TREE_WIND_DIRECTION = 10527;
inline constexpr std::int32_t TREE_WIND_BRANCH_EXPONENT = 10528;
inline constexpr std::int32_t TREE_WIND_BRANCH_WAVE_FREQUENCY = 10529;
inline constexpr std::int32_t TREE_RESERVED_10530 = 10530;
inline constexpr std::int32_t TREE_WIND_BRANCH_SHUFFLE = 10531;
inline constexpr std::int32_t TREE_WIND_BRANCH_REVERSE = 10532;
inline constexpr std::int32_t TREE_WIND_START_LEVEL = 10533;
inline constexpr std::int32_t TREE_WIND_BRANCH_PUSH = 10535;
inline constexpr std::int32_t TREE_LEAF_WIND_ALIGN = 10536;
inline constexpr std::int32_t TREE_ALL_LEVELS_GRAVITY_OFFSET = 10537;
inline constexpr std::int32_t TREE_ALL_LEVELS_GRAVITY_FALLOFF_OFFSET = 10538;
inline constexpr std::int32_t TREE_LEAF_GROWTH = 10540;
inline constexpr std::int32_t TREE_RESERVED_10541 = 10541;
inline constexpr std::int32_t TREE_TRUNK_CHILD_OFFSET = 10542;
inline constexpr std::int32_t TREE_GRAVITY_EXPONENT = 10550;
inline constexpr std::int32_t TREE_WIND_TRUNK_EXPONENT = 10551;
inline constexpr std::int32_t TREE_ALL_LEVELS_ROTATION_RANDOM = 10552;
inline constexpr std::int32_t TREE_ALL_LEVELS_WAVE_X_OFFSET = 10553;
inline constexpr std::int32_t TREE_ALL_LEVELS_WAVE_Z_OFFSET = 10554;
inline constexpr std::int32_t TREE_ALL_LEVELS_WAVE_LENGTH_OFFSET = 10555;
inline constexpr std::int32_t TREE_RESERVED_10556 = 10556;
inline constexpr std::int32_t TREE_LEAF_ANGLE_RANDOM = 10557;
inline constexpr std::int32_t TREE_LEAF_UP_FROM_BRANCH = 10558;
inline constexpr std::int32_t TREE_RESERVED_10559 = 10559;
inline constexpr std::int32_t TREE_LEAF_WIND_NOISE_X = 10560;
inline constexpr std::int32_t TREE_LEAF_WIND_NOISE_Z = 10561;
inline constexpr std::int32_t TREE_LEAF_SIZE_PROFILE = 10625;
inline constexpr std::int32_t TREE_TITLE_IMAGE = 10626;
inline constexpr std::int32_t TREE_TRUNK_RIB_COUNT = 10627;
inline constexpr std::int32_t TREE_TRUNK_RIB_DEPTH = 10628;
inline constexpr std::int32_t TREE_TRUNK_RIB_FADE_EXPONENT = 10629;
inline constexpr std::int32_t TREE_TRUNK_PATH_LENGTH_OFFSET = 10630;
inline constexpr std::int32_t TREE_LEAF_GROUP_COUNT = 10631;
inline constexpr std::int32_t TREE_TRUNK_PATH_RESAMPLE = 10633;
inline constexpr std::int32_t TREE_TRUNK_PATH_SAMPLES = 10634;
inline constexpr std::int32_t TREE_TRUNK_SHAPE_RESAMPLE = 10635;
inline constexpr std::int32_t TREE_TRUNK_SHAPE_SAMPLES = 10636;
inline constexpr std::int32_t TREE_ATTACH_B_RINGS = 10637;
inline constexpr std::int32_t TREE_ATTACH_A_OBJECTS = 10638;
inline constexpr std::int32_t TREE_ATTACH_B_OBJECTS = 10639;
inline constexpr std::int32_t TREE_FRUIT_OBJECTS = 10640;
inline constexpr std::int32_t TREE_ATTACH_B_MAX_COUNT = 10641;
inline constexpr std::int32_t TREE_TRUNK_WAVE_EXPONENT = 10643;
inline constexpr std::int32_t TREE_TAPER_EXPONENT = 10646;
inline constexpr std::int32_t TREE_WIND_LEVEL_EXPONENT = 10647;
inline constexpr std::int32_t TREE_LEAF_SIZE_FALLOFF = 10656;
inline constexpr std::int32_t TREE_ALL_LEVELS_LENGTH_SCALE = 10664;
inline constexpr std::int32_t TREE_ALTERNATE_TILT_SIBLING_WEIGHT = 10665;
inline constexpr std::int32_t TREE_CREATE_SNOW = 10668;
inline constexpr std::int32_t TREE_SNOW_OFFSET = 10669;
inline constexpr std::int32_t TREE_SNOW_FIRST_LEVEL = 10670;
inline constexpr std::int32_t TREE_SNOW_BRANCH_STEP = 10671;
inline constexpr std::int32_t TREE_EXTRA_CHILD_COUNT = 10673;
inline constexpr std::int32_t TREE_USE_EXTRA_CHILD_COUNT = 10674;
inline constexpr std::int32_t TREE_BAKED_WIND_TIME = 10675;
inline constexpr std::int32_t TREE_LEAF_NOISE_AMOUNT = 10676;
inline constexpr std::int32_t TREE_PRESET_CHANGES_SEED = 10757;
inline constexpr std::int32_t TREE_PRESET_SETS_TEXTURES = 10758;
inline constexpr std::int32_t TREE_PRESET_RESETS_EXTRAS = 10759;
inline constexpr std::int32_t TREE_FRUIT_OFFSET_WORLD = 10760;
inline constexpr std::int32_t TREE_REMOVE_TEXTURE_TAGS = 10761;
inline constexpr std::int32_t TREE_LEAF_GROWTH_EXPONENT = 10762;
inline constexpr std::int32_t TREE_WIND_RENDER_ONLY = 10770;
inline constexpr std::int32_t TREE_WIND_NOISE_OFFSET = 10771;
inline constexpr std::int32_t TREE_BUILD_ALLOWED = 10772;
inline constexpr std::int32_t TREE_DRAW_ALL_PASSES = 10773;
inline constexpr std::int32_t TREE_SNOW_SKIP_POINTS = 10774;
inline constexpr std::int32_t TREE_WIND_KEEP_CHILD_ORIENTATION = 10775;
inline constexpr std::int32_t TREE_NEW_SEED = 10776;
inline constexpr std::int32_t TREE_WIND_NOISE_MODE = 10777;
inline constexpr std::int32_t TREE_RESERVED_10778 = 10778;
inline constexpr std::int32_t TREE_TRUNK_BARK_NOISE_MIN = 11010;
inline constexpr std::int32_t TREE_TRUNK_BARK_NOISE_MAX = 11012;
inline constexpr std::int32_t TREE_TRUNK_DISPLACE_LIFT = 11014;
inline constexpr std::int32_t TREE_TRUNK_NODES_ON = 11020;
inline constexpr std::int32_t TREE_TRUNK_NODE_SPACING = 11022;
inline constexpr std::int32_t TREE_TRUNK_NODE_AMOUNT = 11024;
inline constexpr std::int32_t TREE_LEVEL2_GROUP = 12011;
inline constexpr std::int32_t TREE_LEVEL3_GROUP = 12012;
inline constexpr std::int32_t TREE_CHANGE_TOGGLE = 17000;
inline constexpr std::int32_t TREE_PRESET_SCALE = 19000;
inline constexpr std::int32_t TREE_PACK_PRESET_INDEX = 19001;
inline constexpr std::int32_t TREE_APPLY_MESH_COMMAND = 19010;
inline constexpr std::int32_t TREE_FRUIT_TIPS_ONLY = 19020;

// The preset bitmap buttons: 10684 to 10756 ascending, without 10687; the first applies the default tree.
inline constexpr std::int32_t TREE_PRESET_DEFAULT = 10684;
inline constexpr std::int32_t kTreePresetButtonLast = 10756;
inline constexpr std::int32_t kTreePresetButtonGap = 10687;
inline constexpr int kTreePresetButtonCount = 72;
constexpr bool IsTreePresetButton(std::int32_t id) {
  return id >= TREE_PRESET_DEFAULT && id <= kTreePresetButtonLast && id != kTreePresetButtonGap;
}

// Per-level settings: one family per role, one id per branch level 1 to 7.
inline constexpr std::int32_t TREE_LEVEL1_CHILD_COUNT = 10037;
inline constexpr std::int32_t TREE_LEVEL2_CHILD_COUNT = 10009;
inline constexpr std::int32_t TREE_LEVEL3_CHILD_COUNT = 10047;
inline constexpr std::int32_t TREE_LEVEL4_CHILD_COUNT = 10103;
inline constexpr std::int32_t TREE_LEVEL5_CHILD_COUNT = 10121;
inline constexpr std::int32_t TREE_LEVEL6_CHILD_COUNT = 10139;
inline constexpr std::int32_t TREE_LEVEL7_CHILD_COUNT = 10157;
inline constexpr std::int32_t TREE_LEVEL1_ROTATION_STEP = 10028;
inline constexpr std::int32_t TREE_LEVEL2_ROTATION_STEP = 10032;
inline constexpr std::int32_t TREE_LEVEL3_ROTATION_STEP = 10041;
inline constexpr std::int32_t TREE_LEVEL4_ROTATION_STEP = 10106;
inline constexpr std::int32_t TREE_LEVEL5_ROTATION_STEP = 10124;
inline constexpr std::int32_t TREE_LEVEL6_ROTATION_STEP = 10142;
inline constexpr std::int32_t TREE_LEVEL7_ROTATION_STEP = 10160;
inline constexpr std::int32_t TREE_LEVEL1_LENGTH = 10012;
inline constexpr std::int32_t TREE_LEVEL2_LENGTH = 10033;
inline constexpr std::int32_t TREE_LEVEL3_LENGTH = 10042;
inline constexpr std::int32_t TREE_LEVEL4_LENGTH = 10117;
inline constexpr std::int32_t TREE_LEVEL5_LENGTH = 10135;
inline constexpr std::int32_t TREE_LEVEL6_LENGTH = 10153;
inline constexpr std::int32_t TREE_LEVEL7_LENGTH = 10171;
inline constexpr std::int32_t TREE_LEVEL1_LENGTH_RANDOM = 10055;
inline constexpr std::int32_t TREE_LEVEL2_LENGTH_RANDOM = 10056;
inline constexpr std::int32_t TREE_LEVEL3_LENGTH_RANDOM = 10057;
inline constexpr std::int32_t TREE_LEVEL4_LENGTH_RANDOM = 10118;
inline constexpr std::int32_t TREE_LEVEL5_LENGTH_RANDOM = 10136;
inline constexpr std::int32_t TREE_LEVEL6_LENGTH_RANDOM = 10154;
inline constexpr std::int32_t TREE_LEVEL7_LENGTH_RANDOM = 10172;
inline constexpr std::int32_t TREE_LEVEL1_ANGLE = 10010;
inline constexpr std::int32_t TREE_LEVEL2_ANGLE = 10031;
inline constexpr std::int32_t TREE_LEVEL3_ANGLE = 10040;
inline constexpr std::int32_t TREE_LEVEL4_ANGLE = 10115;
inline constexpr std::int32_t TREE_LEVEL5_ANGLE = 10133;
inline constexpr std::int32_t TREE_LEVEL6_ANGLE = 10151;
inline constexpr std::int32_t TREE_LEVEL7_ANGLE = 10169;
inline constexpr std::int32_t TREE_LEVEL1_TAPER = 10013;
inline constexpr std::int32_t TREE_LEVEL2_TAPER = 10030;
inline constexpr std::int32_t TREE_LEVEL3_TAPER = 10039;
inline constexpr std::int32_t TREE_LEVEL4_TAPER = 10105;
inline constexpr std::int32_t TREE_LEVEL5_TAPER = 10123;
inline constexpr std::int32_t TREE_LEVEL6_TAPER = 10141;
inline constexpr std::int32_t TREE_LEVEL7_TAPER = 10159;
inline constexpr std::int32_t TREE_LEVEL1_CHILD_START = 10015;
inline constexpr std::int32_t TREE_LEVEL2_CHILD_START = 10029;
inline constexpr std::int32_t TREE_LEVEL3_CHILD_START = 10038;
inline constexpr std::int32_t TREE_LEVEL4_CHILD_START = 10104;
inline constexpr std::int32_t TREE_LEVEL5_CHILD_START = 10122;
inline constexpr std::int32_t TREE_LEVEL6_CHILD_START = 10140;
inline constexpr std::int32_t TREE_LEVEL7_CHILD_START = 10158;
inline constexpr std::int32_t TREE_LEVEL1_RADIUS = 10016;
inline constexpr std::int32_t TREE_LEVEL2_RADIUS = 10034;
inline constexpr std::int32_t TREE_LEVEL3_RADIUS = 10043;
inline constexpr std::int32_t TREE_LEVEL4_RADIUS = 10107;
inline constexpr std::int32_t TREE_LEVEL5_RADIUS = 10125;
inline constexpr std::int32_t TREE_LEVEL6_RADIUS = 10143;
inline constexpr std::int32_t TREE_LEVEL7_RADIUS = 10161;
inline constexpr std::int32_t TREE_LEVEL1_GRAVITY = 10062;
inline constexpr std::int32_t TREE_LEVEL2_GRAVITY = 10063;
inline constexpr std::int32_t TREE_LEVEL3_GRAVITY = 10064;
inline constexpr std::int32_t TREE_LEVEL4_GRAVITY = 10119;
inline constexpr std::int32_t TREE_LEVEL5_GRAVITY = 10137;
inline constexpr std::int32_t TREE_LEVEL6_GRAVITY = 10155;
inline constexpr std::int32_t TREE_LEVEL7_GRAVITY = 10173;
inline constexpr std::int32_t TREE_LEVEL1_GRAVITY_RANDOM = 10066;
inline constexpr std::int32_t TREE_LEVEL2_GRAVITY_RANDOM = 10069;
inline constexpr std::int32_t TREE_LEVEL3_GRAVITY_RANDOM = 10072;
inline constexpr std::int32_t TREE_LEVEL4_GRAVITY_RANDOM = 10120;
inline constexpr std::int32_t TREE_LEVEL5_GRAVITY_RANDOM = 10138;
inline constexpr std::int32_t TREE_LEVEL6_GRAVITY_RANDOM = 10156;
inline constexpr std::int32_t TREE_LEVEL7_GRAVITY_RANDOM = 10174;
inline constexpr std::int32_t TREE_LEVEL1_ANGLE_RANDOM = 10067;
inline constexpr std::int32_t TREE_LEVEL2_ANGLE_RANDOM = 10070;
inline constexpr std::int32_t TREE_LEVEL3_ANGLE_RANDOM = 10073;
inline constexpr std::int32_t TREE_LEVEL4_ANGLE_RANDOM = 10116;
inline constexpr std::int32_t TREE_LEVEL5_ANGLE_RANDOM = 10134;
inline constexpr std::int32_t TREE_LEVEL6_ANGLE_RANDOM = 10152;
inline constexpr std::int32_t TREE_LEVEL7_ANGLE_RANDOM = 10170;
inline constexpr std::int32_t TREE_LEVEL1_NOISE_AMOUNT = 10019;
inline constexpr std::int32_t TREE_LEVEL2_NOISE_AMOUNT = 10035;
inline constexpr std::int32_t TREE_LEVEL3_NOISE_AMOUNT = 10044;
inline constexpr std::int32_t TREE_LEVEL4_NOISE_AMOUNT = 10108;
inline constexpr std::int32_t TREE_LEVEL5_NOISE_AMOUNT = 10126;
inline constexpr std::int32_t TREE_LEVEL6_NOISE_AMOUNT = 10144;
inline constexpr std::int32_t TREE_LEVEL7_NOISE_AMOUNT = 10162;
inline constexpr std::int32_t TREE_LEVEL1_NOISE_SCALE = 10020;
inline constexpr std::int32_t TREE_LEVEL2_NOISE_SCALE = 10036;
inline constexpr std::int32_t TREE_LEVEL3_NOISE_SCALE = 10045;
inline constexpr std::int32_t TREE_LEVEL4_NOISE_SCALE = 10109;
inline constexpr std::int32_t TREE_LEVEL5_NOISE_SCALE = 10127;
inline constexpr std::int32_t TREE_LEVEL6_NOISE_SCALE = 10145;
inline constexpr std::int32_t TREE_LEVEL7_NOISE_SCALE = 10163;
inline constexpr std::int32_t TREE_LEVEL1_ANGLE_FALLOFF = 10058;
inline constexpr std::int32_t TREE_LEVEL2_ANGLE_FALLOFF = 10059;
inline constexpr std::int32_t TREE_LEVEL3_ANGLE_FALLOFF = 10060;
inline constexpr std::int32_t TREE_LEVEL4_ANGLE_FALLOFF = 10110;
inline constexpr std::int32_t TREE_LEVEL5_ANGLE_FALLOFF = 10128;
inline constexpr std::int32_t TREE_LEVEL6_ANGLE_FALLOFF = 10146;
inline constexpr std::int32_t TREE_LEVEL7_ANGLE_FALLOFF = 10164;
inline constexpr std::int32_t TREE_LEVEL1_LENGTH_ORDER_FALLOFF = 10076;
inline constexpr std::int32_t TREE_LEVEL2_LENGTH_ORDER_FALLOFF = 10077;
inline constexpr std::int32_t TREE_LEVEL3_LENGTH_ORDER_FALLOFF = 10078;
inline constexpr std::int32_t TREE_LEVEL4_LENGTH_ORDER_FALLOFF = 10111;
inline constexpr std::int32_t TREE_LEVEL5_LENGTH_ORDER_FALLOFF = 10129;
inline constexpr std::int32_t TREE_LEVEL6_LENGTH_ORDER_FALLOFF = 10147;
inline constexpr std::int32_t TREE_LEVEL7_LENGTH_ORDER_FALLOFF = 10165;
inline constexpr std::int32_t TREE_LEVEL1_ROTATION_OFFSET = 10079;
inline constexpr std::int32_t TREE_LEVEL2_ROTATION_OFFSET = 10080;
inline constexpr std::int32_t TREE_LEVEL3_ROTATION_OFFSET = 10081;
inline constexpr std::int32_t TREE_LEVEL4_ROTATION_OFFSET = 10113;
inline constexpr std::int32_t TREE_LEVEL5_ROTATION_OFFSET = 10131;
inline constexpr std::int32_t TREE_LEVEL6_ROTATION_OFFSET = 10149;
inline constexpr std::int32_t TREE_LEVEL7_ROTATION_OFFSET = 10167;
inline constexpr std::int32_t TREE_LEVEL1_LENGTH_SIBLING_FALLOFF = 10082;
inline constexpr std::int32_t TREE_LEVEL2_LENGTH_SIBLING_FALLOFF = 10083;
inline constexpr std::int32_t TREE_LEVEL3_LENGTH_SIBLING_FALLOFF = 10084;
inline constexpr std::int32_t TREE_LEVEL4_LENGTH_SIBLING_FALLOFF = 10112;
inline constexpr std::int32_t TREE_LEVEL5_LENGTH_SIBLING_FALLOFF = 10130;
inline constexpr std::int32_t TREE_LEVEL6_LENGTH_SIBLING_FALLOFF = 10148;
inline constexpr std::int32_t TREE_LEVEL7_LENGTH_SIBLING_FALLOFF = 10166;
inline constexpr std::int32_t TREE_LEVEL1_BEND = 10092;
inline constexpr std::int32_t TREE_LEVEL2_BEND = 10093;
inline constexpr std::int32_t TREE_LEVEL3_BEND = 10094;
inline constexpr std::int32_t TREE_LEVEL4_BEND = 10114;
inline constexpr std::int32_t TREE_LEVEL5_BEND = 10132;
inline constexpr std::int32_t TREE_LEVEL6_BEND = 10150;
inline constexpr std::int32_t TREE_LEVEL7_BEND = 10168;
inline constexpr std::int32_t TREE_LEVEL1_RESERVED = 10200;
inline constexpr std::int32_t TREE_LEVEL2_RESERVED = 10201;
inline constexpr std::int32_t TREE_LEVEL3_RESERVED = 10202;
inline constexpr std::int32_t TREE_LEVEL4_RESERVED = 10203;
inline constexpr std::int32_t TREE_LEVEL5_RESERVED = 10204;
inline constexpr std::int32_t TREE_LEVEL6_RESERVED = 10205;
inline constexpr std::int32_t TREE_LEVEL7_RESERVED = 10206;
inline constexpr std::int32_t TREE_LEVEL1_WAVE_X = 10214;
inline constexpr std::int32_t TREE_LEVEL2_WAVE_X = 10216;
inline constexpr std::int32_t TREE_LEVEL3_WAVE_X = 10218;
inline constexpr std::int32_t TREE_LEVEL4_WAVE_X = 10220;
inline constexpr std::int32_t TREE_LEVEL5_WAVE_X = 10222;
inline constexpr std::int32_t TREE_LEVEL6_WAVE_X = 10224;
inline constexpr std::int32_t TREE_LEVEL7_WAVE_X = 10226;
inline constexpr std::int32_t TREE_LEVEL1_WAVE_Z = 10400;
inline constexpr std::int32_t TREE_LEVEL2_WAVE_Z = 10401;
inline constexpr std::int32_t TREE_LEVEL3_WAVE_Z = 10402;
inline constexpr std::int32_t TREE_LEVEL4_WAVE_Z = 10403;
inline constexpr std::int32_t TREE_LEVEL5_WAVE_Z = 10404;
inline constexpr std::int32_t TREE_LEVEL6_WAVE_Z = 10405;
inline constexpr std::int32_t TREE_LEVEL7_WAVE_Z = 10406;
inline constexpr std::int32_t TREE_LEVEL1_WAVE_LENGTH = 10215;
inline constexpr std::int32_t TREE_LEVEL2_WAVE_LENGTH = 10217;
inline constexpr std::int32_t TREE_LEVEL3_WAVE_LENGTH = 10219;
inline constexpr std::int32_t TREE_LEVEL4_WAVE_LENGTH = 10221;
inline constexpr std::int32_t TREE_LEVEL5_WAVE_LENGTH = 10223;
inline constexpr std::int32_t TREE_LEVEL6_WAVE_LENGTH = 10225;
inline constexpr std::int32_t TREE_LEVEL7_WAVE_LENGTH = 10227;
inline constexpr std::int32_t TREE_LEVEL1_BEND_TWIST = 10321;
inline constexpr std::int32_t TREE_LEVEL2_BEND_TWIST = 10322;
inline constexpr std::int32_t TREE_LEVEL3_BEND_TWIST = 10323;
inline constexpr std::int32_t TREE_LEVEL4_BEND_TWIST = 10324;
inline constexpr std::int32_t TREE_LEVEL5_BEND_TWIST = 10325;
inline constexpr std::int32_t TREE_LEVEL6_BEND_TWIST = 10326;
inline constexpr std::int32_t TREE_LEVEL7_BEND_TWIST = 10327;
inline constexpr std::int32_t TREE_LEVEL1_BEND_EXPONENT = 10328;
inline constexpr std::int32_t TREE_LEVEL2_BEND_EXPONENT = 10329;
inline constexpr std::int32_t TREE_LEVEL3_BEND_EXPONENT = 10330;
inline constexpr std::int32_t TREE_LEVEL4_BEND_EXPONENT = 10331;
inline constexpr std::int32_t TREE_LEVEL5_BEND_EXPONENT = 10332;
inline constexpr std::int32_t TREE_LEVEL6_BEND_EXPONENT = 10333;
inline constexpr std::int32_t TREE_LEVEL7_BEND_EXPONENT = 10334;
inline constexpr std::int32_t TREE_LEVEL1_CHILD_DISTRIBUTION = 10336;
inline constexpr std::int32_t TREE_LEVEL2_CHILD_DISTRIBUTION = 10337;
inline constexpr std::int32_t TREE_LEVEL3_CHILD_DISTRIBUTION = 10338;
inline constexpr std::int32_t TREE_LEVEL4_CHILD_DISTRIBUTION = 10339;
inline constexpr std::int32_t TREE_LEVEL5_CHILD_DISTRIBUTION = 10340;
inline constexpr std::int32_t TREE_LEVEL6_CHILD_DISTRIBUTION = 10341;
inline constexpr std::int32_t TREE_LEVEL1_ANGLE_FALLOFF_EXPONENT = 10342;
inline constexpr std::int32_t TREE_LEVEL2_ANGLE_FALLOFF_EXPONENT = 10343;
inline constexpr std::int32_t TREE_LEVEL3_ANGLE_FALLOFF_EXPONENT = 10344;
inline constexpr std::int32_t TREE_LEVEL4_ANGLE_FALLOFF_EXPONENT = 10345;
inline constexpr std::int32_t TREE_LEVEL5_ANGLE_FALLOFF_EXPONENT = 10346;
inline constexpr std::int32_t TREE_LEVEL6_ANGLE_FALLOFF_EXPONENT = 10347;
inline constexpr std::int32_t TREE_LEVEL7_ANGLE_FALLOFF_EXPONENT = 10348;
inline constexpr std::int32_t TREE_LEVEL1_RANDOM_SCALE = 10349;
inline constexpr std::int32_t TREE_LEVEL2_RANDOM_SCALE = 10350;
inline constexpr std::int32_t TREE_LEVEL3_RANDOM_SCALE = 10351;
inline constexpr std::int32_t TREE_LEVEL4_RANDOM_SCALE = 10352;
inline constexpr std::int32_t TREE_LEVEL5_RANDOM_SCALE = 10353;
inline constexpr std::int32_t TREE_LEVEL6_RANDOM_SCALE = 10354;
inline constexpr std::int32_t TREE_LEVEL7_RANDOM_SCALE = 10355;
inline constexpr std::int32_t TREE_LEVEL1_RADIUS_SIBLING_FALLOFF = 10356;
inline constexpr std::int32_t TREE_LEVEL2_RADIUS_SIBLING_FALLOFF = 10357;
inline constexpr std::int32_t TREE_LEVEL3_RADIUS_SIBLING_FALLOFF = 10358;
inline constexpr std::int32_t TREE_LEVEL4_RADIUS_SIBLING_FALLOFF = 10359;
inline constexpr std::int32_t TREE_LEVEL5_RADIUS_SIBLING_FALLOFF = 10360;
inline constexpr std::int32_t TREE_LEVEL6_RADIUS_SIBLING_FALLOFF = 10361;
inline constexpr std::int32_t TREE_LEVEL7_RADIUS_SIBLING_FALLOFF = 10362;
inline constexpr std::int32_t TREE_LEVEL1_CHILD_TIP_GAP = 10368;
inline constexpr std::int32_t TREE_LEVEL2_CHILD_TIP_GAP = 10369;
inline constexpr std::int32_t TREE_LEVEL3_CHILD_TIP_GAP = 10370;
inline constexpr std::int32_t TREE_LEVEL4_CHILD_TIP_GAP = 10371;
inline constexpr std::int32_t TREE_LEVEL5_CHILD_TIP_GAP = 10372;
inline constexpr std::int32_t TREE_LEVEL6_CHILD_TIP_GAP = 10373;
inline constexpr std::int32_t TREE_LEVEL1_GRAVITY_FALLOFF = 10376;
inline constexpr std::int32_t TREE_LEVEL2_GRAVITY_FALLOFF = 10377;
inline constexpr std::int32_t TREE_LEVEL3_GRAVITY_FALLOFF = 10378;
inline constexpr std::int32_t TREE_LEVEL4_GRAVITY_FALLOFF = 10379;
inline constexpr std::int32_t TREE_LEVEL5_GRAVITY_FALLOFF = 10380;
inline constexpr std::int32_t TREE_LEVEL6_GRAVITY_FALLOFF = 10381;
inline constexpr std::int32_t TREE_LEVEL7_GRAVITY_FALLOFF = 10382;
inline constexpr std::int32_t TREE_LEVEL1_CHILD_FOLLOW_CURVE = 10392;
inline constexpr std::int32_t TREE_LEVEL2_CHILD_FOLLOW_CURVE = 10393;
inline constexpr std::int32_t TREE_LEVEL3_CHILD_FOLLOW_CURVE = 10394;
inline constexpr std::int32_t TREE_LEVEL4_CHILD_FOLLOW_CURVE = 10395;
inline constexpr std::int32_t TREE_LEVEL5_CHILD_FOLLOW_CURVE = 10396;
inline constexpr std::int32_t TREE_LEVEL6_CHILD_FOLLOW_CURVE = 10397;
inline constexpr std::int32_t TREE_LEVEL7_CHILD_FOLLOW_CURVE = 10398;
inline constexpr std::int32_t TREE_LEVEL1_ORDER_WEIGHT = 10411;
inline constexpr std::int32_t TREE_LEVEL2_ORDER_WEIGHT = 10412;
inline constexpr std::int32_t TREE_LEVEL3_ORDER_WEIGHT = 10413;
inline constexpr std::int32_t TREE_LEVEL4_ORDER_WEIGHT = 10414;
inline constexpr std::int32_t TREE_LEVEL5_ORDER_WEIGHT = 10415;
inline constexpr std::int32_t TREE_LEVEL6_ORDER_WEIGHT = 10416;
inline constexpr std::int32_t TREE_LEVEL7_ORDER_WEIGHT = 10417;
inline constexpr std::int32_t TREE_LEVEL1_SIBLING_WEIGHT = 10418;
inline constexpr std::int32_t TREE_LEVEL2_SIBLING_WEIGHT = 10419;
inline constexpr std::int32_t TREE_LEVEL3_SIBLING_WEIGHT = 10420;
inline constexpr std::int32_t TREE_LEVEL4_SIBLING_WEIGHT = 10421;
inline constexpr std::int32_t TREE_LEVEL5_SIBLING_WEIGHT = 10422;
inline constexpr std::int32_t TREE_LEVEL6_SIBLING_WEIGHT = 10423;
inline constexpr std::int32_t TREE_LEVEL7_SIBLING_WEIGHT = 10424;
inline constexpr std::int32_t TREE_LEVEL1_DROOP = 10429;
inline constexpr std::int32_t TREE_LEVEL2_DROOP = 10430;
inline constexpr std::int32_t TREE_LEVEL3_DROOP = 10431;
inline constexpr std::int32_t TREE_LEVEL4_DROOP = 10432;
inline constexpr std::int32_t TREE_LEVEL5_DROOP = 10433;
inline constexpr std::int32_t TREE_LEVEL6_DROOP = 10434;
inline constexpr std::int32_t TREE_LEVEL7_DROOP = 10435;
inline constexpr std::int32_t TREE_LEVEL2_RADIUS_INHERIT = 10454;
inline constexpr std::int32_t TREE_LEVEL3_RADIUS_INHERIT = 10455;
inline constexpr std::int32_t TREE_LEVEL4_RADIUS_INHERIT = 10456;
inline constexpr std::int32_t TREE_LEVEL5_RADIUS_INHERIT = 10457;
inline constexpr std::int32_t TREE_LEVEL6_RADIUS_INHERIT = 10458;
inline constexpr std::int32_t TREE_LEVEL7_RADIUS_INHERIT = 10459;
inline constexpr std::int32_t TREE_LEVEL1_ROTATION_RANDOM = 10543;
inline constexpr std::int32_t TREE_LEVEL2_ROTATION_RANDOM = 10544;
inline constexpr std::int32_t TREE_LEVEL3_ROTATION_RANDOM = 10545;
inline constexpr std::int32_t TREE_LEVEL4_ROTATION_RANDOM = 10546;
inline constexpr std::int32_t TREE_LEVEL5_ROTATION_RANDOM = 10547;
inline constexpr std::int32_t TREE_LEVEL6_ROTATION_RANDOM = 10548;
inline constexpr std::int32_t TREE_LEVEL7_ROTATION_RANDOM = 10549;
inline constexpr std::int32_t TREE_LEVEL1_WAVE_PHASE = 10648;
inline constexpr std::int32_t TREE_LEVEL2_WAVE_PHASE = 10649;
inline constexpr std::int32_t TREE_LEVEL3_WAVE_PHASE = 10650;
inline constexpr std::int32_t TREE_LEVEL4_WAVE_PHASE = 10651;
inline constexpr std::int32_t TREE_LEVEL5_WAVE_PHASE = 10652;
inline constexpr std::int32_t TREE_LEVEL6_WAVE_PHASE = 10653;
inline constexpr std::int32_t TREE_LEVEL7_WAVE_PHASE = 10654;
inline constexpr std::int32_t TREE_LEVEL1_ALTERNATE_TILT = 10657;
inline constexpr std::int32_t TREE_LEVEL2_ALTERNATE_TILT = 10658;
inline constexpr std::int32_t TREE_LEVEL3_ALTERNATE_TILT = 10659;
inline constexpr std::int32_t TREE_LEVEL4_ALTERNATE_TILT = 10660;
inline constexpr std::int32_t TREE_LEVEL5_ALTERNATE_TILT = 10661;
inline constexpr std::int32_t TREE_LEVEL6_ALTERNATE_TILT = 10662;
inline constexpr std::int32_t TREE_LEVEL7_ALTERNATE_TILT = 10663;
inline constexpr std::int32_t TREE_LEVEL1_UP_ALIGN = 10678;
inline constexpr std::int32_t TREE_LEVEL2_UP_ALIGN = 10679;
inline constexpr std::int32_t TREE_LEVEL3_UP_ALIGN = 10680;
inline constexpr std::int32_t TREE_LEVEL4_UP_ALIGN = 10681;
inline constexpr std::int32_t TREE_LEVEL5_UP_ALIGN = 10682;
inline constexpr std::int32_t TREE_LEVEL6_UP_ALIGN = 10683;

inline constexpr int kTreeParamLevelCount = 7;

// The roles of the per-level families, in the order the builder reads them for a level.
enum class TreeLevelRole : std::uint8_t {
  kChildCount,
  kRotationStep,
  kLength,
  kLengthRandom,
  kAngle,
  kTaper,
  kChildStart,
  kRadius,
  kGravity,
  kGravityRandom,
  kAngleRandom,
  kNoiseAmount,
  kNoiseScale,
  kAngleFalloff,
  kLengthOrderFalloff,
  kRotationOffset,
  kLengthSiblingFalloff,
  kBend,
  kReserved,
  kWaveX,
  kWaveZ,
  kWaveLength,
  kBendTwist,
  kBendExponent,
  kChildDistribution,
  kAngleFalloffExponent,
  kRandomScale,
  kRadiusSiblingFalloff,
  kChildTipGap,
  kGravityFalloff,
  kChildFollowCurve,
  kOrderWeight,
  kSiblingWeight,
  kDroop,
  kRadiusInherit,
  kRotationRandom,
  kWavePhase,
  kAlternateTilt,
  kUpAlign,
};
inline constexpr int kTreeLevelRoleCount = 39;

// The id of `role` at branch `level` (1 to 7), or 0 where the family has no member for that level
// (CHILD_DISTRIBUTION, CHILD_TIP_GAP and UP_ALIGN at level 7, RADIUS_INHERIT at level 1) or the level
// lies outside 1 to 7.
std::int32_t TreeLevelParamId(TreeLevelRole role, int level);

}  // namespace verdanix
