// The rock's settings as rows: one member each, read with one call.
#include "rock/rock_builder.h"
#include "rock/rock_params.h"
#include "shared/setting_rows.h"

namespace verdanix {
namespace {

// Each row ties a member to the id it is read from. The member pointer makes the match, so the
// order of the rows does not decide which value goes where. A new setting needs a member and a
// row, since the reader is given only this table. The editor subdivision and the two curves have
// no member and so no row.
constexpr SettingRow<RockSettings> kRockSettingRows[] = {
    {&RockSettings::seed, {ROCK_SEED}},
    {&RockSettings::renderSubdivision, {ROCK_RENDER_SUBDIVISION}},
    {&RockSettings::shapeNoiseScale, {ROCK_SHAPE_NOISE_SCALE}},
    {&RockSettings::shapeStrength, {ROCK_SHAPE_STRENGTH}},
    {&RockSettings::detailOctaves, {ROCK_DETAIL_OCTAVES}},
    {&RockSettings::shrink, {ROCK_SHRINK}},
    {&RockSettings::scaleX, {ROCK_SCALE_X}},
    {&RockSettings::scaleY, {ROCK_SCALE_Y}},
    {&RockSettings::scaleZ, {ROCK_SCALE_Z}},
    {&RockSettings::detailStrength, {ROCK_DETAIL_STRENGTH}},
    {&RockSettings::detailNoiseScale, {ROCK_DETAIL_NOISE_SCALE}},
    {&RockSettings::detailRangeMin, {ROCK_DETAIL_RANGE_MIN}},
    {&RockSettings::detailRangeMax, {ROCK_DETAIL_RANGE_MAX}},
    {&RockSettings::detailSplineStart, {ROCK_DETAIL_SPLINE_START}},
    {&RockSettings::fineStrength, {ROCK_FINE_STRENGTH}},
    {&RockSettings::fineNoiseScale, {ROCK_FINE_NOISE_SCALE}},
    {&RockSettings::shapeNoiseOffset, {ROCK_SHAPE_NOISE_OFFSET}},
    {&RockSettings::detailNoiseOffset, {ROCK_DETAIL_NOISE_OFFSET}},
    {&RockSettings::lean, {ROCK_LEAN}},
    {&RockSettings::leanAngle, {ROCK_LEAN_ANGLE}},
    {&RockSettings::profileStrength, {ROCK_PROFILE_STRENGTH}},
    {&RockSettings::size, {ROCK_SIZE}},
    {&RockSettings::taper, {ROCK_TAPER}},
    {&RockSettings::yOffset, {ROCK_Y_OFFSET}},
};

}  // namespace

// Limits on the render subdivision are a separate step: ClampRockSubdivision has to be applied
// before the value becomes a segment count.
RockSettings ReadRockSettings(const host::BaseContainer& data) { return ReadSettingRows(data, kRockSettingRows); }

}  // namespace verdanix
