#include "rock/rock_param_table.h"

namespace verdanix {
namespace {

using enum ParamType;
using enum RockParamSource;

// Both subdivisions are held to 1 .. 50 (the render subdivision times 10 is the sphere's segment count:
// 50 gives 500 segments, 1.5 million points).
constexpr ParamLimits kSubdivisionLimits = {1.0, 50.0};

// One row per parameter, in the editor's order: id, name, type (the reader's), who writes the default and
// that default (in x; the curves are the initialiser's own), unit, limits.
constexpr RockParam kParams[] = {
    {10031, "ROCK_TITLE_IMAGE", kBitmapButton, kNone, {}},
    {10033, "ROCK_NEW_SEED", kButton, kNone, {}},
    {10034, "ROCK_CREATE_MATERIALS", kButton, kNone, {}},
    {10003, "ROCK_SEED", kInt32, kInitialiser, {1234.0, 0.0, 0.0}},
    // Stored and shown; no build reads it.
    {10001, "ROCK_EDITOR_SUBDIVISION", kInt32, kInitialiser, {1.0, 0.0, 0.0}, {}, kSubdivisionLimits},
    {10002, "ROCK_RENDER_SUBDIVISION", kInt32, kInitialiser, {10.0, 0.0, 0.0}, {}, kSubdivisionLimits},
    {10028, "ROCK_SIZE", kFloat, kInitialiser, {100.0, 0.0, 0.0}, "cm"},
    {10008, "ROCK_SCALE_X", kFloat, kInitialiser, {3.0, 0.0, 0.0}},
    {10009, "ROCK_SCALE_Y", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10010, "ROCK_SCALE_Z", kFloat, kInitialiser, {2.0, 0.0, 0.0}},
    {10030, "ROCK_Y_OFFSET", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10029, "ROCK_TAPER", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10024, "ROCK_LEAN", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10025, "ROCK_LEAN_ANGLE", kFloat, kInitialiser, {0.0, 0.0, 0.0}, "degrees"},
    {10026, "ROCK_PROFILE_SPLINE", kSpline, kInitialiser, {}},
    {10027, "ROCK_PROFILE_STRENGTH", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10005, "ROCK_SHAPE_STRENGTH", kFloat, kInitialiser, {20.0, 0.0, 0.0}},
    {10004, "ROCK_SHAPE_NOISE_SCALE", kFloat, kInitialiser, {100.0, 0.0, 0.0}},
    {10021, "ROCK_SHAPE_NOISE_OFFSET", kFloat, kInitialiser, {55.0, 0.0, 0.0}},
    {10007, "ROCK_SHRINK", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10011, "ROCK_DETAIL_STRENGTH", kFloat, kInitialiser, {3.0, 0.0, 0.0}},
    {10012, "ROCK_DETAIL_NOISE_SCALE", kFloat, kInitialiser, {50.0, 0.0, 0.0}},
    {10023, "ROCK_DETAIL_NOISE_OFFSET", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10006, "ROCK_DETAIL_OCTAVES", kFloat, kInitialiser, {5.0, 0.0, 0.0}},
    {10016, "ROCK_DETAIL_RANGE_MIN", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10017, "ROCK_DETAIL_RANGE_MAX", kFloat, kInitialiser, {1.0, 0.0, 0.0}},
    {10022, "ROCK_DETAIL_SPLINE", kSpline, kInitialiser, {}},
    {10018, "ROCK_DETAIL_SPLINE_START", kFloat, kInitialiser, {0.0, 0.0, 0.0}},
    {10019, "ROCK_FINE_STRENGTH", kFloat, kInitialiser, {4.0, 0.0, 0.0}},
    {10020, "ROCK_FINE_NOISE_SCALE", kFloat, kInitialiser, {25.0, 0.0, 0.0}},
    // Flipped on every render notice; nothing reads it.
    {17000, "ROCK_TOGGLE_STATE", kBool, kNone, {}},
};

}  // namespace

std::span<const RockParam> RockParams() { return kParams; }

const RockParam* FindRockParam(std::int32_t id) {
  static const ParamRowIndex<RockParam> kIndex({kParams});
  return kIndex.Find(id);
}

}  // namespace verdanix
