#include "tree/presets/preset_entry_list.h"

namespace verdanix {
namespace {

using enum PresetSetter;

// Runs of one setter type, in write order.
// clang-format off
constexpr PresetEntry kEntries[] = {
    // vector
    {10210, kVector},
    // int32
    {10000, kInt32}, {10099, kInt32}, {10001, kInt32}, {10002, kInt32}, {10007, kInt32}, {10627, kInt32},
    {10491, kInt32},
    // float
    {10021, kFloat},
    // int32
    {10022, kInt32}, {10461, kInt32}, {10462, kInt32}, {10634, kInt32}, {10636, kInt32}, {10641, kInt32},
    {10004, kInt32}, {10005, kInt32}, {10277, kInt32}, {10278, kInt32}, {10279, kInt32}, {10037, kInt32},
    {10673, kInt32}, {10009, kInt32}, {10103, kInt32}, {10121, kInt32}, {10139, kInt32}, {10157, kInt32},
    {10238, kInt32}, {10239, kInt32}, {10248, kInt32}, {10274, kInt32}, {10363, kInt32}, {10482, kInt32},
    {10631, kInt32}, {10288, kInt32}, {10315, kInt32}, {10637, kInt32}, {10670, kInt32}, {10671, kInt32},
    {10047, kInt32},
    // bool
    {10100, kBool}, {10212, kBool}, {10086, kBool}, {10230, kBool}, {10436, kBool}, {10674, kBool},
    {10409, kBool}, {10272, kBool}, {10253, kBool}, {10273, kBool}, {10384, kBool}, {10306, kBool},
    {10385, kBool},
    // float
    {10061, kFloat}, {10065, kFloat}, {10087, kFloat}, {10011, kFloat}, {10003, kFloat}, {10006, kFloat},
    {10287, kFloat}, {10317, kFloat}, {10318, kFloat}, {10319, kFloat}, {10390, kFloat}, {10391, kFloat},
    {10643, kFloat}, {10628, kFloat}, {10629, kFloat}, {10017, kFloat}, {10018, kFloat}, {10211, kFloat},
    {10407, kFloat}, {10213, kFloat}, {10271, kFloat}, {10478, kFloat}, {10479, kFloat}, {10486, kFloat},
    {10477, kFloat}, {10522, kFloat}, {10437, kFloat}, {10438, kFloat}, {10439, kFloat}, {10440, kFloat},
    {10442, kFloat}, {10198, kFloat}, {10199, kFloat}, {10453, kFloat}, {10646, kFloat}, {10335, kFloat},
    {10014, kFloat}, {10085, kFloat}, {10088, kFloat}, {10089, kFloat}, {10090, kFloat}, {10102, kFloat},
    {10207, kFloat}, {10276, kFloat}, {10321, kFloat}, {10328, kFloat}, {10010, kFloat}, {10012, kFloat},
    {10016, kFloat}, {10013, kFloat}, {10015, kFloat}, {10028, kFloat}, {10062, kFloat}, {10019, kFloat},
    {10020, kFloat}, {10092, kFloat}, {10200, kFloat}, {10214, kFloat}, {10215, kFloat}, {10342, kFloat},
    {10349, kFloat}, {10356, kFloat}, {10550, kFloat}, {10648, kFloat}, {10657, kFloat}, {10658, kFloat},
    {10659, kFloat}, {10660, kFloat}, {10661, kFloat}, {10662, kFloat}, {10663, kFloat}, {10664, kFloat},
    {10665, kFloat}, {10425, kFloat}, {10336, kFloat}, {10029, kFloat}, {10030, kFloat}, {10031, kFloat},
    {10032, kFloat}, {10033, kFloat}, {10034, kFloat}, {10063, kFloat}, {10035, kFloat}, {10036, kFloat},
    {10093, kFloat}, {10201, kFloat}, {10216, kFloat}, {10217, kFloat}, {10322, kFloat}, {10329, kFloat},
    {10343, kFloat}, {10350, kFloat}, {10357, kFloat}, {10649, kFloat}, {10337, kFloat}, {10038, kFloat},
    {10039, kFloat}, {10040, kFloat}, {10041, kFloat}, {10042, kFloat}, {10043, kFloat}, {10064, kFloat},
    {10044, kFloat}, {10045, kFloat}, {10094, kFloat}, {10202, kFloat}, {10218, kFloat}, {10219, kFloat},
    {10323, kFloat}, {10330, kFloat}, {10055, kFloat}, {10056, kFloat}, {10057, kFloat}, {10058, kFloat},
    {10059, kFloat}, {10060, kFloat}, {10066, kFloat}, {10067, kFloat}, {10069, kFloat}, {10070, kFloat},
    {10072, kFloat}, {10073, kFloat}, {10344, kFloat}, {10351, kFloat}, {10358, kFloat}, {10650, kFloat},
    {10338, kFloat}, {10104, kFloat}, {10105, kFloat}, {10106, kFloat}, {10107, kFloat}, {10108, kFloat},
    {10109, kFloat}, {10110, kFloat}, {10077, kFloat}, {10078, kFloat}, {10111, kFloat}, {10083, kFloat},
    {10084, kFloat}, {10112, kFloat}, {10113, kFloat}, {10114, kFloat}, {10115, kFloat}, {10116, kFloat},
    {10117, kFloat}, {10118, kFloat}, {10119, kFloat}, {10120, kFloat}, {10203, kFloat}, {10220, kFloat},
    {10221, kFloat}, {10324, kFloat}, {10331, kFloat}, {10345, kFloat}, {10352, kFloat}, {10359, kFloat},
    {10651, kFloat}, {10339, kFloat}, {10122, kFloat}, {10123, kFloat}, {10124, kFloat}, {10125, kFloat},
    {10126, kFloat}, {10127, kFloat}, {10128, kFloat}, {10129, kFloat}, {10130, kFloat}, {10131, kFloat},
    {10132, kFloat}, {10133, kFloat}, {10134, kFloat}, {10135, kFloat}, {10136, kFloat}, {10137, kFloat},
    {10138, kFloat}, {10204, kFloat}, {10222, kFloat}, {10223, kFloat}, {10325, kFloat}, {10332, kFloat},
    {10346, kFloat}, {10353, kFloat}, {10360, kFloat}, {10652, kFloat}, {10340, kFloat}, {10140, kFloat},
    {10141, kFloat}, {10142, kFloat}, {10143, kFloat}, {10144, kFloat}, {10145, kFloat}, {10146, kFloat},
    {10147, kFloat}, {10148, kFloat}, {10149, kFloat}, {10150, kFloat}, {10151, kFloat}, {10152, kFloat},
    {10153, kFloat}, {10154, kFloat}, {10155, kFloat}, {10156, kFloat}, {10205, kFloat}, {10224, kFloat},
    {10225, kFloat}, {10326, kFloat}, {10333, kFloat}, {10347, kFloat}, {10354, kFloat}, {10361, kFloat},
    {10653, kFloat}, {10341, kFloat}, {10158, kFloat}, {10159, kFloat}, {10160, kFloat}, {10161, kFloat},
    {10162, kFloat}, {10163, kFloat}, {10164, kFloat}, {10165, kFloat}, {10166, kFloat}, {10167, kFloat},
    {10168, kFloat}, {10169, kFloat}, {10170, kFloat}, {10171, kFloat}, {10172, kFloat}, {10173, kFloat},
    {10174, kFloat}, {10206, kFloat}, {10226, kFloat}, {10227, kFloat}, {10327, kFloat}, {10334, kFloat},
    {10348, kFloat}, {10355, kFloat}, {10362, kFloat}, {10654, kFloat}, {10236, kFloat}, {10237, kFloat},
    {10241, kFloat}, {10242, kFloat}, {10243, kFloat}, {10244, kFloat}, {10245, kFloat}, {10246, kFloat},
    {10249, kFloat}, {10250, kFloat}, {10251, kFloat}, {10252, kFloat}, {10264, kFloat}, {10265, kFloat},
    {10267, kFloat}, {10268, kFloat}, {10270, kFloat}, {10280, kFloat}, {10281, kFloat}, {10282, kFloat},
    {10285, kFloat}, {10375, kFloat}, {10540, kFloat}, {10656, kFloat}, {10676, kFloat}, {10521, kFloat},
    {10473, kFloat}, {10504, kFloat}, {10502, kFloat}, {10496, kFloat}, {10669, kFloat}, {10441, kFloat},
    {10411, kFloat}, {10412, kFloat}, {10413, kFloat}, {10414, kFloat}, {10415, kFloat}, {10416, kFloat},
    {10417, kFloat}, {10418, kFloat}, {10419, kFloat}, {10420, kFloat}, {10421, kFloat}, {10422, kFloat},
    {10423, kFloat}, {10424, kFloat}, {10429, kFloat}, {10430, kFloat}, {10431, kFloat}, {10432, kFloat},
    {10433, kFloat}, {10434, kFloat}, {10435, kFloat}, {10678, kFloat}, {10679, kFloat}, {10680, kFloat},
    {10681, kFloat}, {10682, kFloat}, {10683, kFloat}, {10542, kFloat}, {10454, kFloat}, {10455, kFloat},
    {10456, kFloat}, {10457, kFloat}, {10458, kFloat}, {10459, kFloat}, {10079, kFloat}, {10080, kFloat},
    {10081, kFloat}, {10376, kFloat}, {10377, kFloat}, {10378, kFloat}, {10379, kFloat}, {10380, kFloat},
    {10381, kFloat}, {10382, kFloat}, {10447, kFloat}, {10446, kFloat}, {10448, kFloat}, {10450, kFloat},
    {10538, kFloat}, {10537, kFloat}, {10449, kFloat}, {10552, kFloat}, {10553, kFloat}, {10554, kFloat},
    // bool
    {10392, kBool}, {10393, kBool}, {10394, kBool}, {10395, kBool}, {10396, kBool}, {10397, kBool},
    {10451, kBool},
    // float
    {10076, kFloat}, {10368, kFloat}, {10369, kFloat}, {10370, kFloat}, {10371, kFloat}, {10372, kFloat},
    {10373, kFloat}, {10400, kFloat}, {10401, kFloat}, {10402, kFloat}, {10403, kFloat}, {10404, kFloat},
    {10405, kFloat}, {10406, kFloat}, {10543, kFloat}, {10544, kFloat}, {10545, kFloat}, {10546, kFloat},
    {10547, kFloat}, {10548, kFloat}, {10549, kFloat}, {10320, kFloat}, {10443, kFloat},
};
// clang-format on
static_assert(std::size(kEntries) == 407);

constexpr PresetEntry kExtraEntries[] = {
    {10386, kFloat}, {10387, kFloat}, {10231, kFloat}, {10232, kFloat}, {10233, kFloat}, {10234, kFloat},
    {10254, kBool},  {10255, kBool},  {10257, kBool},  {10261, kBool},  {10258, kBool},  {10262, kBool},
};

}  // namespace

std::span<const PresetEntry> TreePresetEntries() { return kEntries; }
std::span<const PresetEntry> TreePresetExtraEntries() { return kExtraEntries; }

}  // namespace verdanix
