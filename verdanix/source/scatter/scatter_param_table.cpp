/*
 * Holds the scatter generator's settings and drop-down entries as two constant tables and hands
 * them out as spans, plus a lookup of one setting by its id. The program that writes the id
 * constants reads both spans, so an id or name changed here changes the constant that the rest of
 * the scatter code compiles against. Ids stand here as bare numbers because that header is made
 * from these tables; ID_DATA_VERSION alone comes from shared/data_version.h. The two tables are
 * tied by number: a drop-down's row holds the id of its starting entry, and each entry names the
 * row it belongs to.
 */
#include "scatter/scatter_param_table.h"

#include "shared/data_version.h"

namespace verdanix {
namespace {

using enum ParamType;
using enum ScatterParamSource;

// One row per parameter: id, name, type (the reader's), who writes the default and that default (a number
// or switch in x, a colour in x, y, z), unit. The initialiser writes its rows in table order.
constexpr ScatterParam kParams[] = {
    {ID_DATA_VERSION, "ID_DATA_VERSION", kInt32, kInitialiser, {DATA_VERSION, 0.0, 0.0}},
    {10025, "SCATTER_COUNT", kInt32, kInitialiser, {100.0, 0.0, 0.0}},
    {10029, "SCATTER_SEED", kInt32, kInitialiser, {1234.0, 0.0, 0.0}},
    {10027, "SCATTER_SHOW_PREVIEW", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10028, "SCATTER_PREVIEW_ALWAYS", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10040, "SCATTER_NOISE_SCALE", kFloat, kInitialiser, {100.0, 0.0, 0.0}},
    {10044, "SCATTER_VIEW_THRESHOLD", kFloat, kInitialiser, {0.5, 0.0, 0.0}},
    {10035, "SCATTER_HEIGHT_LIMIT_USE_Y", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10045, "SCATTER_VIEW_OBJECT_CULL", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10046, "SCATTER_SLOPE_LIMIT", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10048, "SCATTER_SLOPE_LIMIT_INVERT", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10049, "SCATTER_HEIGHT_LIMIT", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10050, "SCATTER_HEIGHT_LIMIT_INVERT", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10047, "SCATTER_SLOPE_LIMIT_ANGLE", kFloat, kInitialiser, {30.0, 0.0, 0.0}, "degrees"},
    {10051, "SCATTER_HEIGHT_LIMIT_VALUE", kFloat, kInitialiser, {100.0, 0.0, 0.0}, "cm"},
    {10052, "SCATTER_RESERVED_10052", kFloat, kInitialiser, {0.25, 0.0, 0.0}},
    {10053, "SCATTER_RESERVED_10053", kFloat, kInitialiser, {0.5, 0.0, 0.0}},
    {10054, "SCATTER_NOISE_MASK_THRESHOLD", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10057, "SCATTER_GROW_STEPS", kInt32, kInitialiser, {100.0, 0.0, 0.0}},
    {10055, "SCATTER_GROW", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10058, "SCATTER_GROW_POWER", kFloat, kInitialiser, {25.0, 0.0, 0.0}},
    {10056, "SCATTER_GROW_RAMP", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10060, "SCATTER_SCALE", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10033, "SCATTER_VERTEX_MAP_THRESHOLD", kFloat, kInitialiser, {0.5, 0.0, 0.0}},
    {10075, "SCATTER_DISTRIBUTION_MODE", kCycle, kInitialiser, {10076.0, 0.0, 0.0}},
    {10079, "SCATTER_RENDER_MULTIPLIER", kInt32, kInitialiser, {1.0, 0.0, 0.0}},
    {10081, "SCATTER_NOISE_OFFSET", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10082, "SCATTER_OBJECT_LIST_SPACING", kFloat, kInitialiser, {100.0, 0.0, 0.0}, "cm"},
    {10083, "SCATTER_OBJECT_LIST_UNIFORM", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10084, "SCATTER_RESERVED_10084", kInt32, kInitialiser, {1.0, 0.0, 0.0}},
    {10085, "SCATTER_USE_OBJECT_LIST", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10086, "SCATTER_ALIGN_AXIS", kInt32, kInitialiser, {2.0, 0.0, 0.0}},
    {10100, "SCATTER_NOISE_MASK_SCALE", kFloat, kInitialiser, {100.0, 0.0, 0.0}},
    {10103, "SCATTER_SCALE_VARIATION_POSITIVE", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10104, "SCATTER_RESERVED_10104", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10105, "SCATTER_CHILD_NOISE_AMOUNT", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10106, "SCATTER_CHILD_DETAIL_AMOUNT", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10107, "SCATTER_RESERVED_10107", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10109, "SCATTER_CHILD_DISTANCE_MIN", kFloat, kInitialiser, {100.0, 0.0, 0.0}, "cm"},
    {10110, "SCATTER_CHILD_DISTANCE_MAX", kFloat, kInitialiser, {1000.0, 0.0, 0.0}, "cm"},
    {10112, "SCATTER_CHILD_MODE", kCycle, kInitialiser, {10126.0, 0.0, 0.0}},
    {10115, "SCATTER_CHILD_LINEAR_REPEAT", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10117, "SCATTER_CHILD_NOISE_OFFSET", kFloat, kInitialiser, {100.0, 0.0, 0.0}},
    {10116, "SCATTER_CHILD_NOISE_SCALE", kFloat, kInitialiser, {10.0, 0.0, 0.0}},
    {10118, "SCATTER_NOISE_OCTAVES", kFloat, kInitialiser, {3.0, 0.0, 0.0}},
    {10119, "SCATTER_CHILD_NOISE_DETAIL", kFloat, kInitialiser, {10.0, 0.0, 0.0}},
    {10121, "SCATTER_RESERVED_10121", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    // The toggle button keeps a switch of its own beside the one it flips (SCATTER_TOGGLE_STATE).
    {10127, "SCATTER_TOGGLE_BUTTON", kButton, kInitialiser, {1.0, 0.0, 0.0}},
    {10130, "SCATTER_REFERENCE_DISTANCE_MAX", kFloat, kInitialiser, {500.0, 0.0, 0.0}, "cm"},
    {10132, "SCATTER_DISTRIBUTION_DENSITY", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10133, "SCATTER_VERTEX_MAP_SCALE_FALLOFF", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10134, "SCATTER_REFERENCE_SCALE_FALLOFF", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10135, "SCATTER_REFERENCE_FALLOFF_START", kFloat, kInitialiser, {0.0, 0.0, 0.0}, "cm"},
    {10136, "SCATTER_REFERENCE_FALLOFF_END", kFloat, kInitialiser, {500.0, 0.0, 0.0}, "cm"},
    {10137, "SCATTER_NOISE_MASK", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10139, "SCATTER_DISPLAY_COLOR", kVector, kInitialiser, {100.0 / 255.0, 140.0 / 255.0, 40.0 / 255.0}},
    {10125, "SCATTER_CHILD_RADIAL_PERIOD", kFloat, kInitialiser, {10.0, 0.0, 0.0}},
    {10140, "SCATTER_NOISE_MASK_SCALE_FALLOFF", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10123, "SCATTER_CHILD_BLEND", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10141, "SCATTER_CHILD_BLEND_TARGET", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10142, "SCATTER_NORMALS_GLOBAL", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10143, "SCATTER_OBJECT_LIST_ALIGN_AXIS", kInt32, kInitialiser, {1.0, 0.0, 0.0}},
    {10144, "SCATTER_OBJECT_LIST_GLOBAL", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10145, "SCATTER_SCALE_Y_ONLY", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10067, "SCATTER_ROTATION_VARIATION_Y", kFloat, kInitialiser, {500.0, 0.0, 0.0}, "degrees"},
    {10146, "SCATTER_CAMERA_CULL", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10147, "SCATTER_DISTANCE_CULL", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10148, "SCATTER_DISTANCE_LIMIT", kFloat, kInitialiser, {5000.0, 0.0, 0.0}, "cm"},
    {10149, "SCATTER_RELAX_RADIUS", kFloat, kInitialiser, {0.0, 0.0, 0.0}, "cm"},
    {10150, "SCATTER_RELAX", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10151, "SCATTER_RELAX_ITERATIONS", kInt32, kInitialiser, {10.0, 0.0, 0.0}},
    {10152, "SCATTER_RELAX_NEIGHBOURS", kInt32, kInitialiser, {5.0, 0.0, 0.0}},
    {10153, "SCATTER_RELAX_PROJECT_VERTICAL", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10154, "SCATTER_RELAX_PROJECT", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10156, "SCATTER_FACING_CULL", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10157, "SCATTER_FACING_THRESHOLD", kFloat, kInitialiser, {0.5, 0.0, 0.0}},
    {10158, "SCATTER_OBJECT_LIST_JITTER", kVector, kInitialiser, {0.0, 0.0, 0.0}, "cm"},
    {10159, "SCATTER_OBJECT_LIST_PROJECT", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10162, "SCATTER_SLOPE_SCALE_FALLOFF", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10161, "SCATTER_HEIGHT_SCALE_FALLOFF", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10163, "SCATTER_RELAX_RADIUS_FACTOR", kInt32, kInitialiser, {1.0, 0.0, 0.0}},
    {10172, "SCATTER_RESERVED_10172", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10173, "SCATTER_ALIGN_RADIAL", kBool, kInitialiser, {0.0, 0.0, 0.0}},
    {10174, "SCATTER_DISTRIBUTION_BY_COUNT", kBool, kInitialiser, {1.0, 0.0, 0.0}},
    {10180, "SCATTER_OUTPUT_MODE", kCycle, kInitialiser, {10183.0, 0.0, 0.0}},
    {10200, "SCATTER_DISPLAY_HUE_VARIATION", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10201, "SCATTER_DISPLAY_CHILD_SHADE", kFloat, kInitialiser, {0.5, 0.0, 0.0}},
    {10300, "SCATTER_CHILD_RANDOMNESS", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    // Settings that start absent: 0, off, the zero vector, an empty link or list.
    // This id is ours: the distribution object's link had no number of its own.
    {10026, "SCATTER_DISTRIBUTION_OBJECT", kLink, kNone, {}},
    {10030, "SCATTER_VERTEX_MAP", kLink, kNone, {}},
    {10031, "SCATTER_USE_VERTEX_MAP", kBool, kNone, {}},
    {10032, "SCATTER_VERTEX_MAP_INVERT", kBool, kNone, {}},
    {10041, "SCATTER_VIEW_OBJECT", kLink, kNone, {}},
    {10043, "SCATTER_OBJECT_LIST", kInExclude, kNone, {}},
    {10061, "SCATTER_DISTRIBUTION_UPRIGHT", kFloat, kNone, {}},
    {10062, "SCATTER_POSITION_VARIATION_X", kFloat, kNone, {}, "cm"},
    {10063, "SCATTER_POSITION_VARIATION_Y", kFloat, kNone, {}, "cm"},
    {10064, "SCATTER_POSITION_VARIATION_Z", kFloat, kNone, {}, "cm"},
    {10065, "SCATTER_ROTATION_VARIATION_X", kFloat, kNone, {}, "degrees"},
    {10068, "SCATTER_ROTATION_VARIATION_Z", kFloat, kNone, {}, "degrees"},
    {10070, "SCATTER_SCALE_VARIATION", kFloat, kNone, {}},
    {10071, "SCATTER_POSITION_OFFSET", kVector, kNone, {}, "cm"},
    {10072, "SCATTER_ROTATION", kVector, kNone, {}, "degrees"},
    {10111, "SCATTER_REFERENCE_OBJECT", kLink, kNone, {}},
    {10113, "SCATTER_CHILD_LINEAR_ANGLE", kFloat, kNone, {}, "degrees"},
    {10129, "SCATTER_REFERENCE_DISTANCE_LIMIT", kBool, kNone, {}},
    {10131, "SCATTER_REFERENCE_DISTANCE_INVERT", kBool, kNone, {}},
    {10160, "SCATTER_OBJECT_LIST_POINTS", kBool, kNone, {}},
    {10164, "SCATTER_TITLE_IMAGE", kBitmapButton, kNone, {}},
    {10166, "SCATTER_TOGGLE_STATE", kBool, kNone, {}},
    {10167, "SCATTER_NEW_SEED", kButton, kNone, {}},
    {10169, "SCATTER_USE_DISTRIBUTION_SELECTION", kBool, kNone, {}},
    {10170, "SCATTER_INVERT_DISTRIBUTION_SELECTION", kBool, kNone, {}},
    {10171, "SCATTER_DISTRIBUTION_SELECTION", kLink, kNone, {}},
    // Flipped by every render notice so that the next evaluation sees a changed container.
    {17000, "ID_TOGGLE_STATE", kBool, kNone, {}},
};

// Each entry gives the id of its drop-down's row in kParams, the value the setting takes when the
// entry is chosen, and the name of its constant. The value is an id, not a position in the list:
// SCATTER_DISTRIBUTION_MODE (10075) starts at 10076, which is SCATTER_MODE_SURFACE,
// SCATTER_CHILD_MODE (10112) at 10126, SCATTER_CHILD_NOISE, and SCATTER_OUTPUT_MODE (10180) at
// 10183, SCATTER_OUTPUT_PER_CHILD. Those defaults are plain numbers in kParams, so renumbering an
// entry means changing its row's default too, or the setting starts on a value that no entry has.
// Entry ids must also stay clear of the parameter ids, as both become constants in one header.
constexpr ScatterCycleEntry kCycleEntries[] = {
    {10075, 10076, "SCATTER_MODE_SURFACE"},
    {10075, 10077, "SCATTER_MODE_POINTS"},
    {10075, 10078, "SCATTER_MODE_POLYGON_CENTERS"},
    {10112, 10108, "SCATTER_CHILD_BY_DISTANCE"},
    {10112, 10114, "SCATTER_CHILD_LINEAR"},
    {10112, 10124, "SCATTER_CHILD_RADIAL"},
    {10112, 10126, "SCATTER_CHILD_NOISE"},
    {10180, 10181, "SCATTER_OUTPUT_PER_CLONE"},
    {10180, 10182, "SCATTER_OUTPUT_PER_CLONE_RENDER"},
    {10180, 10183, "SCATTER_OUTPUT_PER_CHILD"},
};

}  // namespace

// The span views the static array itself, so nothing is copied and it stays valid for the whole
// run. The array is a compile-time constant, so other static initialisers may call this too. Rows
// of both sources come out, in table order: a caller that writes defaults has to look at the
// source, since a kNone row has only an empty default that stands for an absent setting. The type
// says how much of a default counts: SCATTER_COUNT uses x alone, 100, while SCATTER_DISPLAY_COLOR
// uses all three numbers, about 0.39, 0.55 and 0.16.
std::span<const ScatterParam> ScatterParams() { return kParams; }

// Looks among the parameter rows only, so the id of a drop-down entry is not a key here: 10180 is
// the row of SCATTER_OUTPUT_MODE, but 10183, the value it starts with, has no row. To get from an
// entry to its setting, take the entry's first number and look that up. An id must stand in one
// row only, or it no longer names a single setting.
const ScatterParam* FindScatterParam(std::int32_t id) {
  // The index is built on the first call and kept for all later ones; the language makes that
  // first construction happen once even when several threads arrive together. A search that relied
  // on ascending ids could not run on kParams directly, because its rows follow the order in which
  // defaults are written: 10029 comes before 10027, and 10057 before 10055. Rows can therefore be
  // moved for the sake of that order without breaking the lookup.
  static const ParamRowIndex<ScatterParam> kIndex({kParams});
  // For example, 10047 leads to the row of SCATTER_SLOPE_LIMIT_ANGLE, a kFloat with 30 in x and
  // the unit degrees. The row describes the setting and its starting value; what a generator
  // currently holds is in its own data container.
  return kIndex.Find(id);
}

// One flat list for all the drop-downs, in static storage like the parameter rows. The choices of
// a single drop-down are the entries whose first number is its id: for 10112 these are 10108,
// 10114, 10124 and 10126. A new drop-down needs both a kCycle row in kParams and its entries here.
std::span<const ScatterCycleEntry> ScatterCycleEntries() { return kCycleEntries; }

}  // namespace verdanix
