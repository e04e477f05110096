/*
 * Turns the parameter container of a scatter object into the ScatterSettings that a build works
 * from. The bulk is a table that pairs a settings member with its parameter id, read in one call.
 * ReadScatterSettings then fills the members that need arithmetic or several parameters: the
 * multiplier, the count, the relax radius and the two variations. The multiplier has to come first
 * among these, since the count and the relax radius are formed with it.
 */
#include "scatter/scatter_settings.h"

#include <algorithm>

#include "scatter/scatter_params.h"
#include "shared/setting_rows.h"

namespace verdanix {
namespace {

// The members read as they stand, one row each; the few that are formed from several settings follow in
// ReadScatterSettings.
constexpr SettingRow<ScatterSettings> kScatterSettingRows[] = {
    {&ScatterSettings::mode, {SCATTER_DISTRIBUTION_MODE}},
    {&ScatterSettings::seed, {SCATTER_SEED}},
    {&ScatterSettings::byCount, {SCATTER_DISTRIBUTION_BY_COUNT}},
    {&ScatterSettings::density, {SCATTER_DISTRIBUTION_DENSITY}},
    {&ScatterSettings::useVertexMap, {SCATTER_USE_VERTEX_MAP}},
    {&ScatterSettings::vertexMapInvert, {SCATTER_VERTEX_MAP_INVERT}},
    {&ScatterSettings::vertexMapThreshold, {SCATTER_VERTEX_MAP_THRESHOLD}},
    {&ScatterSettings::vertexMapFalloff, {SCATTER_VERTEX_MAP_SCALE_FALLOFF}},
    {&ScatterSettings::useSelection, {SCATTER_USE_DISTRIBUTION_SELECTION}},
    {&ScatterSettings::invertSelection, {SCATTER_INVERT_DISTRIBUTION_SELECTION}},
    {&ScatterSettings::noiseScale, {SCATTER_NOISE_SCALE}},
    {&ScatterSettings::noiseOffset, {SCATTER_NOISE_OFFSET}},
    {&ScatterSettings::noiseOctaves, {SCATTER_NOISE_OCTAVES}},
    {&ScatterSettings::noiseMask, {SCATTER_NOISE_MASK}},
    {&ScatterSettings::noiseMaskThreshold, {SCATTER_NOISE_MASK_THRESHOLD}},
    {&ScatterSettings::noiseMaskScale, {SCATTER_NOISE_MASK_SCALE}},
    {&ScatterSettings::noiseMaskFalloff, {SCATTER_NOISE_MASK_SCALE_FALLOFF}},
    {&ScatterSettings::slopeLimit, {SCATTER_SLOPE_LIMIT}},
    {&ScatterSettings::slopeAngle, {SCATTER_SLOPE_LIMIT_ANGLE}},
    {&ScatterSettings::slopeInvert, {SCATTER_SLOPE_LIMIT_INVERT}},
    {&ScatterSettings::slopeFalloff, {SCATTER_SLOPE_SCALE_FALLOFF}},
    {&ScatterSettings::heightLimit, {SCATTER_HEIGHT_LIMIT}},
    {&ScatterSettings::heightUseY, {SCATTER_HEIGHT_LIMIT_USE_Y}},
    {&ScatterSettings::heightInvert, {SCATTER_HEIGHT_LIMIT_INVERT}},
    {&ScatterSettings::heightValue, {SCATTER_HEIGHT_LIMIT_VALUE}},
    {&ScatterSettings::heightFalloff, {SCATTER_HEIGHT_SCALE_FALLOFF}},
    {&ScatterSettings::cameraCull, {SCATTER_CAMERA_CULL}},
    {&ScatterSettings::viewObjectCull, {SCATTER_VIEW_OBJECT_CULL}},
    {&ScatterSettings::viewThreshold, {SCATTER_VIEW_THRESHOLD}},
    {&ScatterSettings::distanceCull, {SCATTER_DISTANCE_CULL}},
    {&ScatterSettings::distanceLimit, {SCATTER_DISTANCE_LIMIT}},
    {&ScatterSettings::facingCull, {SCATTER_FACING_CULL}},
    {&ScatterSettings::facingThreshold, {SCATTER_FACING_THRESHOLD}},
    {&ScatterSettings::referenceLimit, {SCATTER_REFERENCE_DISTANCE_LIMIT}},
    {&ScatterSettings::referenceMax, {SCATTER_REFERENCE_DISTANCE_MAX}},
    {&ScatterSettings::referenceInvert, {SCATTER_REFERENCE_DISTANCE_INVERT}},
    {&ScatterSettings::referenceFalloffStart, {SCATTER_REFERENCE_FALLOFF_START}},
    {&ScatterSettings::referenceFalloffEnd, {SCATTER_REFERENCE_FALLOFF_END}},
    {&ScatterSettings::referenceFalloff, {SCATTER_REFERENCE_SCALE_FALLOFF}},
    {&ScatterSettings::relax, {SCATTER_RELAX}},
    {&ScatterSettings::relaxIterations, {SCATTER_RELAX_ITERATIONS}},
    {&ScatterSettings::relaxNeighbours, {SCATTER_RELAX_NEIGHBOURS}},
    {&ScatterSettings::relaxProject, {SCATTER_RELAX_PROJECT}},
    {&ScatterSettings::relaxProjectVertical, {SCATTER_RELAX_PROJECT_VERTICAL}},
    {&ScatterSettings::normalsGlobal, {SCATTER_NORMALS_GLOBAL}},
    {&ScatterSettings::upright, {SCATTER_DISTRIBUTION_UPRIGHT}},
    {&ScatterSettings::alignRadial, {SCATTER_ALIGN_RADIAL}},
    {&ScatterSettings::alignAxis, {SCATTER_ALIGN_AXIS}},
    {&ScatterSettings::rotation, {SCATTER_ROTATION}},
    {&ScatterSettings::positionOffset, {SCATTER_POSITION_OFFSET}},
    {&ScatterSettings::scaleVariation, {SCATTER_SCALE_VARIATION}},
    {&ScatterSettings::scaleVariationPositive, {SCATTER_SCALE_VARIATION_POSITIVE}},
    {&ScatterSettings::scale, {SCATTER_SCALE}},
    {&ScatterSettings::scaleYOnly, {SCATTER_SCALE_Y_ONLY}},
    {&ScatterSettings::grow, {SCATTER_GROW}},
    {&ScatterSettings::growRamp, {SCATTER_GROW_RAMP}},
    {&ScatterSettings::growSteps, {SCATTER_GROW_STEPS}},
    {&ScatterSettings::growPower, {SCATTER_GROW_POWER}},
    {&ScatterSettings::childMode, {SCATTER_CHILD_MODE}},
    {&ScatterSettings::childDistanceMin, {SCATTER_CHILD_DISTANCE_MIN}},
    {&ScatterSettings::childDistanceMax, {SCATTER_CHILD_DISTANCE_MAX}},
    {&ScatterSettings::childLinearAngle, {SCATTER_CHILD_LINEAR_ANGLE}},
    {&ScatterSettings::childLinearRepeat, {SCATTER_CHILD_LINEAR_REPEAT}},
    {&ScatterSettings::childRadialPeriod, {SCATTER_CHILD_RADIAL_PERIOD}},
    {&ScatterSettings::childNoiseScale, {SCATTER_CHILD_NOISE_SCALE}},
    {&ScatterSettings::childNoiseOffset, {SCATTER_CHILD_NOISE_OFFSET}},
    {&ScatterSettings::childNoiseDetail, {SCATTER_CHILD_NOISE_DETAIL}},
    {&ScatterSettings::childNoiseAmount, {SCATTER_CHILD_NOISE_AMOUNT}},
    {&ScatterSettings::childDetailAmount, {SCATTER_CHILD_DETAIL_AMOUNT}},
    {&ScatterSettings::childBlend, {SCATTER_CHILD_BLEND}},
    {&ScatterSettings::childBlendTarget, {SCATTER_CHILD_BLEND_TARGET}},
    {&ScatterSettings::childRandomness, {SCATTER_CHILD_RANDOMNESS}},
    {&ScatterSettings::displayColor, {SCATTER_DISPLAY_COLOR}},
    {&ScatterSettings::displayChildShade, {SCATTER_DISPLAY_CHILD_SHADE}},
    {&ScatterSettings::displayHueVariation, {SCATTER_DISPLAY_HUE_VARIATION}},
    {&ScatterSettings::useObjectList, {SCATTER_USE_OBJECT_LIST}},
    {&ScatterSettings::listPoints, {SCATTER_OBJECT_LIST_POINTS}},
    {&ScatterSettings::listSpacing, {SCATTER_OBJECT_LIST_SPACING}},
    {&ScatterSettings::listUniform, {SCATTER_OBJECT_LIST_UNIFORM}},
    {&ScatterSettings::listAlignAxis, {SCATTER_OBJECT_LIST_ALIGN_AXIS}},
    {&ScatterSettings::listGlobal, {SCATTER_OBJECT_LIST_GLOBAL}},
    {&ScatterSettings::listJitter, {SCATTER_OBJECT_LIST_JITTER}},
    {&ScatterSettings::listProject, {SCATTER_OBJECT_LIST_PROJECT}},
    {&ScatterSettings::outputMode, {SCATTER_OUTPUT_MODE}},
    {&ScatterSettings::showPreview, {SCATTER_SHOW_PREVIEW}},
};

}  // namespace

// The result is a fresh value and the container is left untouched. Two members no longer equal
// what the user entered: count and relaxRadius carry the multiplier, and count is capped as well.
// Code that shows these settings to the user has to read the container again, as the console lines
// do.
ScatterSettings ReadScatterSettings(const host::BaseContainer& d) {
  // This creates the whole object, so it has to stand before the assignments below. A setting that
  // is taken over unchanged needs just a row in the table; one that is combined or limited belongs
  // here instead.
  ScatterSettings s = ReadSettingRows(d, kScatterSettingRows);
  const std::int32_t multiplier = d.GetInt32(SCATTER_RENDER_MULTIPLIER);
  // Anything below 2, zero and negative values included, counts as 1, meaning no multiplication.
  // This also keeps the division for the relax radius away from zero.
  s.multiplier = multiplier >= 2 ? multiplier : 1;
  // The count is widened to 64 bits before the product, which could overflow in 32: 2,000,000,000
  // times 2 is 4,000,000,000, past the 32-bit limit of 2,147,483,647. The cap is applied after the
  // product, so it bounds the multiplied number. There is no lower bound: a count of -5 with a
  // multiplier of 2 stays negative, at -10.
  s.count = std::min<std::int64_t>(std::int64_t{d.GetInt32(SCATTER_COUNT)} * s.multiplier, kMaxScatterCandidates);
  // The relax compares this value with squared distances, so the reach is its square root. Radius
  // 2.5, factor 10 and multiplier 4 give 25 / 4 = 6.25, a reach of 2.5; with multiplier 1 the
  // value is 25 and the reach 5. Dividing by the multiplier shrinks the area within reach as the
  // count grows, so on a flat surface a candidate keeps about as many neighbours. A radius or
  // factor of 0 gives 0, which switches the relax off. The factor is converted before multiplying,
  // so no whole-number division takes place.
  s.relaxRadius = d.GetFloat(SCATTER_RELAX_RADIUS) * static_cast<double>(d.GetInt32(SCATTER_RELAX_RADIUS_FACTOR)) /
                  static_cast<double>(s.multiplier);
  // Three separate parameters form one member here, which is why it has no row in the table. The
  // values are placed by position, so the order X, Y, Z must be kept.
  s.rotationVariation = {d.GetFloat(SCATTER_ROTATION_VARIATION_X), d.GetFloat(SCATTER_ROTATION_VARIATION_Y),
                         d.GetFloat(SCATTER_ROTATION_VARIATION_Z)};
  // Formed in the same way from its own three parameters. The multiplier does not enter into
  // either variation, so both are the same with and without it.
  s.positionVariation = {d.GetFloat(SCATTER_POSITION_VARIATION_X), d.GetFloat(SCATTER_POSITION_VARIATION_Y),
                         d.GetFloat(SCATTER_POSITION_VARIATION_Z)};
  return s;
}

}  // namespace verdanix
