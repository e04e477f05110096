// The defaults of a new flower object as the settings tables give them, in their own layout: the whole
// object's settings, the five family tables (one row per plant part, one column per family) and each
// part's own settings. Kept apart from the module's parameter register so that the two can be compared.
#pragma once

#include <cstdint>

namespace verdanix::expected {

enum Kind { kInt, kReal, kSwitch, kCurve };
using FamilyColumn = Kind;

struct Expected {
  std::int32_t id;
  Kind kind;
  double value;
};

// A family setting of one part: its id and default; id 0 where the part has no such setting. Curves carry
// their id only.
struct Cell {
  std::int32_t id;
  double value = 0.0;
};

// The whole object, as its settings table lists them: id, type, default.
constexpr Expected kWholeObject[] = {
    {10327, kInt, 0},    {10388, kReal, 1},    {10409, kSwitch, 0}, {10410, kSwitch, 0}, {10675, kSwitch, 0},
    {10412, kReal, 1.2}, {10467, kReal, 1},    {10674, kSwitch, 1}, {10601, kSwitch, 1}, {10600, kSwitch, 0},
    {10684, kReal, 1},   {10686, kSwitch, 0},  {10687, kReal, 0},   {10688, kReal, 100}, {10689, kReal, 0},
    {10697, kReal, 45},  {10695, kSwitch, 0},  {10696, kSwitch, 0}, {10703, kReal, 0},   {10700, kSwitch, 0},
    {10701, kSwitch, 1}, {10702, kSwitch, 0},  {10706, kReal, 0},   {10707, kReal, 0},   {10712, kReal, 100},
    {10717, kSwitch, 1}, {10285, kInt, 1234},  {10242, kInt, 1},    {10275, kInt, 30},   {10243, kReal, 0},
    {10244, kReal, 0},   {10273, kInt, 1},     {10289, kReal, 0.5}, {10290, kInt, 1},    {10237, kInt, 3},
    {10274, kInt, 1},    {10238, kReal, 0.25}, {10239, kReal, 0},   {10043, kInt, 5},    {10016, kInt, 2110},
    {10047, kSwitch, 0}, {10048, kReal, 0.35}, {10049, kReal, 1},   {10051, kReal, 1},   {10052, kReal, 5},
    {10053, kReal, 30},  {10342, kReal, 0},    {10403, kReal, 0},   {10673, kSwitch, 0}, {11000, kSwitch, 0},
    {11002, kInt, 90},
};

// Size and shape: one row per part, one column per family (ENABLED, SIZE, LENGTH, LENGTH_VARIATION, LENGTH_FALLOFF,
// SEGMENTS, WIDTH, WIDTH_SEGMENTS); {0} where the part has none.
constexpr FamilyColumn kFamilies1[] = {kSwitch, kReal, kReal, kReal, kReal, kInt, kReal, kInt};
constexpr Cell kFamilyTable1[][8] = {
    {{10241, 1}, {10262, 1}, {10246, 40}, {10287, 0.35}, {10341, 0}, {10247, 10}, {10253, 1}, {10252, 1}},  // GRASS1
    {{10240, 0}, {0}, {10022, 100}, {10286, 0}, {10340, 0}, {10023, 20}, {0}, {0}},                         // STEM
    {{10081, 0}, {10055, 1}, {10007, 70}, {10349, 0}, {10588, 0}, {10005, 20}, {10008, 4}, {10006, 1}},     // BLADE
    {{10071, 0}, {10302, 1}, {10066, 20}, {10304, 0}, {0}, {10067, 8}, {10073, 2}, {10065, 1}},             // LEAF
    {{10088, 0}, {10389, 1}, {10084, 4}, {0}, {0}, {10085, 5}, {10086, 10}, {10087, 3}},                    // STIGMA
    {{10555, 0}, {10563, 1}, {10551, 10}, {0}, {10560, 0}, {10553, 8}, {10552, 1}, {10554, 3}},             // FILAMENT
    {{10091, 0}, {10319, 1}, {10093, 20}, {10313, 0}, {0}, {10094, 5}, {10098, 2.5}, {10097, 1}},           // SEPAL
    {{10105, 0}, {10320, 1}, {10107, 20}, {10316, 0}, {0}, {10108, 5}, {10112, 2.5}, {10111, 1}},           // PETAL
    {{10125, 0}, {0}, {10126, 30}, {0}, {10333, 0}, {10127, 5}, {0}, {0}},                                  // BRANCH
    {{10138, 0}, {0}, {10139, 30}, {0}, {10335, 0}, {10235, 3}, {0}, {0}},                                  // SUBBRANCH
    {{10505, 0}, {10516, 1}, {10519, 10}, {10520, 0}, {0}, {10510, 5}, {10521, 1}, {10511, 1}},    // BRANCH_LEAF
    {{10151, 0}, {10390, 1}, {10147, 4}, {0}, {0}, {10148, 5}, {10149, 10}, {10150, 3}},           // BRANCH_STIGMA
    {{10574, 0}, {10582, 1}, {10570, 10}, {0}, {10579, 0}, {10572, 8}, {10571, 1}, {10573, 3}},    // BRANCH_FILAMENT
    {{10154, 0}, {10324, 1}, {10156, 20}, {10321, 0}, {0}, {10157, 5}, {10161, 2.5}, {10160, 1}},  // BRANCH_PETAL
};

// Count, orientation and wind switch: one row per part, one column per family (COUNT, ANGLE_STEP, TILT, TILT_VARIATION,
// CURL, CURL_RAMP, WIND); {0} where the part has none.
constexpr FamilyColumn kFamilies2[] = {kInt, kReal, kReal, kReal, kReal, kReal, kSwitch};
constexpr Cell kFamilyTable2[][7] = {
    {{0}, {0}, {10270, 45}, {10271, 0}, {10245, 170}, {10265, 1}, {10370, 1}},                // GRASS1
    {{0}, {0}, {10328, 0}, {10330, 0}, {10172, 0}, {10331, 0}, {10371, 1}},                   // STEM
    {{0}, {10045, 45}, {10058, 0}, {10059, 0}, {10011, 180}, {10057, 1}, {10372, 1}},         // BLADE
    {{10061, 3}, {10082, 0}, {10069, 45}, {10306, 0}, {10068, -20}, {0}, {10373, 1}},         // LEAF
    {{0}, {0}, {0}, {0}, {0}, {0}, {0}},                                                      // STIGMA
    {{10549, 5}, {0}, {0}, {0}, {10558, 0}, {10559, 0}, {0}},                                 // FILAMENT
    {{10092, 7}, {0}, {10096, 10}, {10315, 0}, {10095, -10}, {0}, {0}},                       // SEPAL
    {{10106, 22}, {10118, 0}, {10110, 10}, {10318, 0}, {10109, 10}, {10471, 0}, {10374, 1}},  // PETAL
    {{10123, 3}, {10130, 45}, {10131, 25}, {0}, {10128, 0}, {0}, {10375, 1}},                 // BRANCH
    {{10136, 3}, {10142, 45}, {10143, 25}, {0}, {10140, 0}, {0}, {10376, 1}},                 // SUBBRANCH
    {{10507, 3}, {10536, 45}, {10533, 45}, {10535, 0}, {10523, 0}, {0}, {0}},                 // BRANCH_LEAF
    {{0}, {0}, {0}, {0}, {0}, {0}, {0}},                                                      // BRANCH_STIGMA
    {{10568, 5}, {0}, {0}, {0}, {10577, 0}, {10578, 0}, {0}},                                 // BRANCH_FILAMENT
    {{10155, 12}, {10167, 0}, {10159, 80}, {10323, 0}, {10158, 10}, {10477, 0}, {0}},         // BRANCH_PETAL
};

// Noise and cross-section fold: one row per part, one column per family (NOISE_STEP, NOISE_AMOUNT, NOISE_SCALE,
// FOLD_ANGLE, FOLD_FADE_START, FOLD_FADE_END, FOLD_TIP); {0} where the part has none.
constexpr FamilyColumn kFamilies3[] = {kReal, kReal, kReal, kReal, kReal, kReal, kReal};
constexpr Cell kFamilyTable3[][7] = {
    {{10248, 50}, {10249, 0.35}, {10250, 250}, {10266, 90}, {10267, 0}, {10268, 1}, {10269, 0}},  // GRASS1
    {{10024, 100}, {10025, 1}, {10026, 250}, {0}, {0}, {0}, {0}},                                 // STEM
    {{10017, 10}, {10018, 0.5}, {10019, 250}, {10012, -90}, {10013, 1}, {10014, 1}, {10015, 1}},  // BLADE
    {{10174, 25}, {10177, 0}, {10175, 100}, {10074, 50}, {10075, 0}, {10076, 1}, {10077, 0}},     // LEAF
    {{0}, {0}, {0}, {0}, {0}, {0}, {0}},                                                          // STIGMA
    {{0}, {0}, {0}, {0}, {0}, {0}, {0}},                                                          // FILAMENT
    {{10178, 25}, {10181, 0}, {10179, 100}, {10100, 50}, {10101, 0}, {10102, 1}, {10103, 0}},     // SEPAL
    {{10182, 25}, {10185, 0}, {10183, 100}, {10114, 50}, {10115, 0}, {10116, 1}, {10117, 0}},     // PETAL
    {{10227, 10}, {10230, 0}, {10228, 100}, {0}, {0}, {0}, {0}},                                  // BRANCH
    {{10231, 10}, {10234, 0}, {10232, 100}, {0}, {0}, {0}, {0}},                                  // SUBBRANCH
    {{10530, 25}, {10529, 0}, {10531, 100}, {10525, 50}, {10526, 0}, {10527, 1}, {10528, 0}},     // BRANCH_LEAF
    {{0}, {0}, {0}, {0}, {0}, {0}, {0}},                                                          // BRANCH_STIGMA
    {{0}, {0}, {0}, {0}, {0}, {0}, {0}},                                                          // BRANCH_FILAMENT
    {{10186, 25}, {10189, 0}, {10187, 100}, {10163, 50}, {10164, 0}, {10165, 1}, {10166, 0}},     // BRANCH_PETAL
};

// Profile and detail: one row per part, one column per family (PROFILE, PROFILE_AMOUNT, DETAIL_THRESHOLD, DETAIL_GAIN);
// {0} where the part has none.
constexpr FamilyColumn kFamilies4[] = {kCurve, kReal, kReal, kReal};
constexpr Cell kFamilyTable4[][4] = {
    {{10254}, {10276, 1}, {10391, 0}, {10251, 1}},     // GRASS1
    {{0}, {0}, {10392, 0.1}, {10027, 1}},              // STEM
    {{10004}, {10277, 1}, {10393, 0.15}, {10020, 1}},  // BLADE
    {{10072}, {10278, 1}, {10394, 0.2}, {10176, 1}},   // LEAF
    {{10089}, {0}, {10395, 0.2}, {0}},                 // STIGMA
    {{10556}, {0}, {10562, 0.2}, {10561, 1}},          // FILAMENT
    {{10099}, {10279, 1}, {10396, 0.25}, {10180, 1}},  // SEPAL
    {{10113}, {10280, 1}, {10397, 0.28}, {10184, 1}},  // PETAL
    {{0}, {0}, {10398, 0.3}, {10229, 1}},              // BRANCH
    {{0}, {0}, {10399, 0.35}, {10233, 1}},             // SUBBRANCH
    {{10546}, {10545, 1}, {10509, 0.4}, {10508, 1}},   // BRANCH_LEAF
    {{10152}, {0}, {10400, 0.3}, {0}},                 // BRANCH_STIGMA
    {{10575}, {0}, {10581, 0.2}, {10580, 1}},          // BRANCH_FILAMENT
    {{10162}, {10281, 1}, {10401, 0.4}, {10188, 1}},   // BRANCH_PETAL
};

// Texture coordinates: one row per part, one column per family (UV_LENGTH, UV_WIDTH, UV_SWAP, UV_SIGN_A, UV_SIGN_B);
// {0} where the part has none.
constexpr FamilyColumn kFamilies5[] = {kReal, kReal, kSwitch, kSwitch, kSwitch};
constexpr Cell kFamilyTable5[][5] = {
    {{10255, 1}, {10256, 1}, {10257, 0}, {10258, 0}, {10259, 0}},  // GRASS1
    {{10036, 1}, {10037, 1}, {10038, 0}, {10039, 0}, {10040, 0}},  // STEM
    {{10032, 1}, {10033, 1}, {10034, 0}, {10035, 0}, {10709, 0}},  // BLADE
    {{10190, 1}, {10191, 1}, {10192, 0}, {10193, 0}, {10194, 0}},  // LEAF
    {{10195, 1}, {10196, 1}, {10197, 0}, {10198, 0}, {10199, 0}},  // STIGMA
    {{10564, 1}, {10565, 1}, {10566, 0}, {10567, 0}, {10711, 0}},  // FILAMENT
    {{10200, 1}, {10201, 1}, {10202, 0}, {10203, 0}, {10204, 0}},  // SEPAL
    {{10205, 1}, {10206, 1}, {10207, 0}, {10208, 0}, {10209, 0}},  // PETAL
    {{10210, 1}, {10211, 1}, {10212, 0}, {10213, 0}, {10214, 0}},  // BRANCH
    {{0}, {0}, {0}, {0}, {0}},                                     // SUBBRANCH
    {{10540, 1}, {10541, 1}, {10542, 0}, {10543, 0}, {10544, 0}},  // BRANCH_LEAF
    {{10215, 1}, {10216, 1}, {10217, 0}, {10218, 0}, {10219, 0}},  // BRANCH_STIGMA
    {{10583, 1}, {10584, 1}, {10585, 0}, {10586, 0}, {10587, 0}},  // BRANCH_FILAMENT
    {{10220, 1}, {10221, 1}, {10222, 0}, {10223, 0}, {10224, 0}},  // BRANCH_PETAL
};

// Each part's own settings, as their tables list them.
constexpr Expected kOwnSettings[] = {
    // Grass blades*:
    {10282, kReal, 10},
    {10261, kReal, 45},
    {10288, kReal, 35},
    {10263, kReal, 0},
    {10264, kReal, 1},
    {10272, kReal, 0},
    {10294, kReal, 1},
    {10402, kReal, 0},
    {10462, kReal, 0},
    {10487, kReal, 0},
    {10488, kReal, 0},
    {10489, kReal, 0},
    {10678, kReal, 0},
    {10343, kReal, 1},
    {10345, kReal, 1},
    {10346, kReal, 1},
    {10377, kReal, 3},
    {10378, kReal, 1},
    // Stems*:
    {10028, kInt, 4},
    {10283, kReal, 0},
    {10284, kReal, 0},
    {10029, kReal, 0.5},
    {10030, kReal, 0.75},
    {10031, kReal, 1},
    {10173, kReal, 0},
    {10291, kReal, 0},
    {10292, kReal, 0},
    {10293, kReal, 1},
    {10329, kReal, 0},
    {10386, kReal, 0},
    {10491, kReal, 0},
    {10492, kReal, 0},
    {10493, kReal, 0},
    {10494, kReal, 0},
    {10495, kReal, 0},
    {10496, kReal, 1},
    {10597, kReal, 0},
    {10050, kReal, 1},
    {10054, kReal, 1},
    {10352, kReal, 1},
    {10379, kReal, 3},
    {10490, kReal, 1},
    {10404, kReal, 0},
    // Stem blades*:
    {10041, kReal, 0},
    {10042, kReal, 0},
    {10044, kReal, 1},
    {10046, kReal, 1},
    {10009, kReal, 0},
    {10010, kReal, 0.7},
    {10056, kReal, 1},
    {10225, kReal, 0},
    {10301, kReal, 1},
    {10325, kReal, 0},
    {10326, kReal, 0},
    {10332, kReal, 0},
    {10347, kReal, 0},
    {10348, kReal, 0},
    {10350, kReal, 0},
    {10354, kReal, 1},
    {10355, kReal, 1},
    {10356, kReal, 1},
    {10380, kReal, 3},
    {10381, kReal, 1},
    {10405, kReal, 0},
    // Leaves*:
    {10060, kInt, 5},
    {10062, kReal, 0},
    {10063, kReal, 0.2},
    {10064, kReal, 1},
    {10226, kReal, 0},
    {10303, kReal, 1},
    {10305, kReal, 0},
    {10307, kReal, 0},
    {10311, kReal, 0},
    {10465, kReal, 0},
    {10357, kReal, 1},
    {10360, kReal, 1},
    // Stigmas*:
    {10460, kReal, 0},
    // Filaments*:
    {10550, kReal, 1},
    {10557, kReal, 0},
    {10593, kReal, 0},
    {10595, kReal, 0},
    // Sepals*:
    {10308, kReal, 0},
    {10312, kReal, 0},
    {10314, kReal, 0},
    // Petals*:
    {10121, kReal, 10},
    {10119, kReal, 1},
    {10120, kReal, 0},
    {10122, kReal, 1},
    {10309, kReal, 0},
    {10317, kReal, 0},
    {10468, kReal, 0},
    {10469, kReal, 0},
    {10470, kReal, 0},
    {10472, kReal, 0},
    {10473, kReal, 0},
    {10485, kReal, 0},
    {10589, kReal, 0},
    {10591, kReal, 0},
    {10358, kReal, 1},
    {10361, kReal, 1},
    // Branches*:
    {10124, kReal, 0.7},
    {10133, kReal, 0.1},
    {10134, kReal, 0.5},
    {10129, kInt, 3},
    {10132, kInt, 3},
    {10236, kReal, 0},
    {10295, kReal, 0},
    {10297, kReal, 0},
    {10299, kReal, 1},
    {10334, kReal, 0},
    {10387, kReal, 0},
    {10466, kReal, 0},
    {10497, kReal, 0},
    {10547, kReal, 0},
    {10363, kReal, 1},
    {10364, kReal, 1},
    {10365, kReal, 1},
    {10382, kReal, 3},
    {10383, kReal, 1},
    {10406, kReal, 0},
    // Sub-branches*:
    {10137, kReal, 0.7},
    {10144, kReal, 0.1},
    {10145, kReal, 0.5},
    {10141, kInt, 3},
    {10296, kReal, 0},
    {10298, kReal, 0},
    {10300, kReal, 1},
    {10336, kReal, 0},
    {10463, kReal, 0},
    {10498, kReal, 0},
    {10548, kReal, 0},
    {10680, kReal, 0},
    {10367, kReal, 1},
    {10368, kReal, 1},
    {10369, kReal, 1},
    {10384, kReal, 3},
    {10385, kReal, 1},
    {10407, kReal, 0},
    // Branch leaves*:
    {10506, kInt, 1},
    {10512, kReal, 0},
    {10513, kReal, 0.2},
    {10514, kReal, 0},
    {10517, kReal, 1},
    {10518, kReal, 0},
    {10524, kReal, 0},
    {10534, kReal, 0},
    {10537, kReal, 1},
    {10538, kReal, 1},
    // Branch stigmas*:
    {10461, kReal, 0},
    // Branch filaments*:
    {10569, kReal, 1},
    {10576, kReal, 0},
    {10594, kReal, 0},
    {10596, kReal, 0},
    // Branch petals*:
    {10170, kReal, 80},
    {10168, kReal, 1},
    {10169, kReal, 0},
    {10171, kReal, 1},
    {10310, kReal, 0},
    {10322, kReal, 0},
    {10339, kReal, 0},
    {10464, kReal, 0},
    {10474, kReal, 0},
    {10475, kReal, 0},
    {10476, kReal, 0},
    {10478, kReal, 0},
    {10479, kReal, 0},
    {10486, kReal, 0},
    {10590, kReal, 0},
    {10592, kReal, 0},
};

}  // namespace verdanix::expected
