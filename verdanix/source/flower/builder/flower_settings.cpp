/*
 * Fills a FlowerSettings from the parameter container. Tables tie struct members to parameter ids,
 * with one column per part where several parts share a struct, and ReadFlowerSettings runs them in
 * turn and chooses the column. What the tables do not cover is added around them: the switches and
 * grids of the parts, cloned profile curves, nested look, wind and strip settings, and a few
 * single values. A nested struct has to be read after the struct around it, because assigning the
 * outer one replaces it whole. Two exponents and one rotation offset are adjusted once their table
 * has been read.
 */
#include "flower/builder/flower_settings.h"

#include <cmath>

#include "flower/builder/part_param_ids.h"
#include "flower/flower_params.h"
#include "shared/held_settings.h"
#include "shared/setting_rows.h"

namespace verdanix::flower {
namespace {

// The two columns of the tables whose struct serves a part on the stems and its like on the branches.
constexpr std::size_t kOnStem = 0;
// In kBranchRows the same two columns mean the branches, which grow on the stem, and the
// sub-branches, which grow on a branch. The values are positions in the id lists, so the order of
// the ids in a row has to match them.
constexpr std::size_t kOnBranch = 1;

// One column, so the table is read without a column argument. The five count and multiplier rows
// are the factors EstimateFlowerOutput multiplies into the blades and plants asked for. If one of
// them is pointed at another id, the setting lists of the output budget have to follow, or a
// refusal would name a setting that has no part in the count.
constexpr SettingRow<GlobalSettings> kGlobalRows[] = {
    {&GlobalSettings::axisMode, {FLOWER_AXIS_MODE}},
    {&GlobalSettings::detailLevel, {FLOWER_DETAIL_LEVEL}},
    {&GlobalSettings::scale, {FLOWER_SCALE}},
    {&GlobalSettings::seed, {FLOWER_SEED}},
    {&GlobalSettings::count, {FLOWER_COUNT}},
    {&GlobalSettings::countMultiplier, {FLOWER_COUNT_MULTIPLIER}},
    {&GlobalSettings::renderCountMultiplier, {FLOWER_RENDER_COUNT_MULTIPLIER}},
    {&GlobalSettings::stemPlantCount, {FLOWER_STEM_PLANT_COUNT}},
    {&GlobalSettings::renderStemPlantMultiplier, {FLOWER_RENDER_STEM_PLANT_MULTIPLIER}},
    {&GlobalSettings::grassDiscRadius, {FLOWER_GRASS1_DISC_RADIUS}},
    {&GlobalSettings::grassDiscAngle, {FLOWER_GRASS1_DISC_ANGLE}},
    {&GlobalSettings::stemDiscRadius, {FLOWER_STEM_DISC_RADIUS}},
    {&GlobalSettings::stemDiscAngle, {FLOWER_STEM_DISC_ANGLE}},
};

// Switches and the values they govern are separate rows, and the table does not tie one to the
// other, so code that uses a threshold, an angle or a limit has to test the switch itself. None of
// these settings enters the output estimate, which counts the instances before a filter takes some
// away.
constexpr SettingRow<DistributionSettings> kDistributionRows[] = {
    {&DistributionSettings::useObject, {FLOWER_USE_DISTRIBUTION_OBJECT}},
    {&DistributionSettings::density, {FLOWER_DISTRIBUTION_DENSITY}},
    {&DistributionSettings::byCount, {FLOWER_DISTRIBUTION_BY_COUNT}},
    {&DistributionSettings::upright, {FLOWER_DISTRIBUTION_UPRIGHT}},
    {&DistributionSettings::useSelection, {FLOWER_USE_DISTRIBUTION_SELECTION}},
    {&DistributionSettings::invertSelection, {FLOWER_INVERT_DISTRIBUTION_SELECTION}},
    {&DistributionSettings::noiseMask, {FLOWER_NOISE_MASK}},
    {&DistributionSettings::noiseMaskThreshold, {FLOWER_NOISE_MASK_THRESHOLD}},
    {&DistributionSettings::noiseMaskScale, {FLOWER_NOISE_MASK_SCALE}},
    {&DistributionSettings::noiseMaskOffset, {FLOWER_NOISE_MASK_OFFSET}},
    {&DistributionSettings::slopeLimit, {FLOWER_SLOPE_LIMIT}},
    {&DistributionSettings::slopeLimitInvert, {FLOWER_SLOPE_LIMIT_INVERT}},
    {&DistributionSettings::slopeLimitAngle, {FLOWER_SLOPE_LIMIT_ANGLE}},
    {&DistributionSettings::heightLimit, {FLOWER_HEIGHT_LIMIT}},
    {&DistributionSettings::heightLimitUseY, {FLOWER_HEIGHT_LIMIT_USE_Y}},
    {&DistributionSettings::heightLimitInvert, {FLOWER_HEIGHT_LIMIT_INVERT}},
    {&DistributionSettings::heightLimitValue, {FLOWER_HEIGHT_LIMIT_VALUE}},
};

// The wind of the whole flower, kept apart from how strongly a part answers it. BuildPetals, for
// one, takes these values beside the wind clock, while the petals' flutter comes with their own
// settings.
constexpr SettingRow<WindSettings> kWindRows[] = {
    {&WindSettings::animate, {FLOWER_WIND_ANIMATE}},
    {&WindSettings::speed, {FLOWER_WIND_SPEED}},
    {&WindSettings::strength, {FLOWER_WIND_STRENGTH}},
    {&WindSettings::direction, {FLOWER_WIND_DIRECTION}},
    {&WindSettings::directionVariation, {FLOWER_WIND_DIRECTION_VARIATION}},
    {&WindSettings::wavePhaseStep, {FLOWER_WIND_WAVE_PHASE_STEP}},
    {&WindSettings::gustContrast, {FLOWER_WIND_GUST_CONTRAST}},
    {&WindSettings::gustOffset, {FLOWER_WIND_GUST_OFFSET}},
    {&WindSettings::gustScale, {FLOWER_WIND_GUST_SCALE}},
    {&WindSettings::altMode, {FLOWER_WIND_ALT_MODE}},
    {&WindSettings::altPeriod, {FLOWER_WIND_ALT_PERIOD}},
};

// How each part with a wind response of its own moves, one column per part.
enum PartWindColumn : std::size_t { kGrassWind, kStemWind, kBladeWind, kBranchWind, kSubBranchWind };
// The ids of a row follow the order of PartWindColumn, and the 5 is its number of columns.
// kBladeWind is 2, so it picks the third id, for the factor FLOWER_BLADE_WIND_FACTOR. Ids are
// plain integers: two swapped within a row still compile and give one part the other's motion. A
// new part needs an enumerator and an id at the same position in all six rows. Leaves and petals
// have no column here, as their wind switch and flutter stand in their own tables.
constexpr SettingRow<PartWindSettings, 5> kPartWindRows[] = {
    {&PartWindSettings::enabled,
     {FLOWER_GRASS1_WIND, FLOWER_STEM_WIND, FLOWER_BLADE_WIND, FLOWER_BRANCH_WIND, FLOWER_SUBBRANCH_WIND}},
    {&PartWindSettings::factor,
     {FLOWER_GRASS1_WIND_FACTOR, FLOWER_STEM_WIND_FACTOR, FLOWER_BLADE_WIND_FACTOR, FLOWER_BRANCH_WIND_FACTOR,
      FLOWER_SUBBRANCH_WIND_FACTOR}},
    {&PartWindSettings::bend,
     {FLOWER_GRASS1_WIND_BEND, FLOWER_STEM_WIND_BEND, FLOWER_BLADE_WIND_BEND, FLOWER_BRANCH_WIND_BEND,
      FLOWER_SUBBRANCH_WIND_BEND}},
    {&PartWindSettings::wave,
     {FLOWER_GRASS1_WIND_WAVE, FLOWER_STEM_WIND_WAVE, FLOWER_BLADE_WIND_WAVE, FLOWER_BRANCH_WIND_WAVE,
      FLOWER_SUBBRANCH_WIND_WAVE}},
    {&PartWindSettings::waveFrequency,
     {FLOWER_GRASS1_WIND_WAVE_FREQUENCY, FLOWER_STEM_WIND_WAVE_FREQUENCY, FLOWER_BLADE_WIND_WAVE_FREQUENCY,
      FLOWER_BRANCH_WIND_WAVE_FREQUENCY, FLOWER_SUBBRANCH_WIND_WAVE_FREQUENCY}},
    {&PartWindSettings::waveSpeed,
     {FLOWER_GRASS1_WIND_WAVE_SPEED, FLOWER_STEM_WIND_WAVE_SPEED, FLOWER_BLADE_WIND_WAVE_SPEED,
      FLOWER_BRANCH_WIND_WAVE_SPEED, FLOWER_SUBBRANCH_WIND_WAVE_SPEED}},
};

// Takes the enum and not a plain index, so that a column of another table, such as kStemBladeLook
// or kPetalStrip, is refused by the compiler instead of quietly reading the wrong part.
PartWindSettings ReadPartWind(const host::BaseContainer& data, PartWindColumn column) {
  return ReadSettingRows(data, kPartWindRows, column);
}

// Grass blades, stem blades: the settings their one builder reads alike.
enum BladeLookColumn : std::size_t { kGrassLook, kStemBladeLook };
// These values land in the nested `look` of the grass and of the stem blades. A setting that only
// one of the two has cannot go here, since each row needs an id for both columns; it belongs in
// kGrassRows or kBladeRows.
constexpr SettingRow<BladeLook, 2> kBladeLookRows[] = {
    {&BladeLook::noiseStep, {FLOWER_GRASS1_NOISE_STEP, FLOWER_BLADE_NOISE_STEP}},
    {&BladeLook::noiseScale, {FLOWER_GRASS1_NOISE_SCALE, FLOWER_BLADE_NOISE_SCALE}},
    {&BladeLook::noiseAmount, {FLOWER_GRASS1_NOISE_AMOUNT, FLOWER_BLADE_NOISE_AMOUNT}},
    {&BladeLook::curlStart, {FLOWER_GRASS1_CURL_START, FLOWER_BLADE_CURL_START}},
    {&BladeLook::curlEnd, {FLOWER_GRASS1_CURL_END, FLOWER_BLADE_CURL_END}},
    {&BladeLook::foldAngle, {FLOWER_GRASS1_FOLD_ANGLE, FLOWER_BLADE_FOLD_ANGLE}},
    {&BladeLook::foldFadeStart, {FLOWER_GRASS1_FOLD_FADE_START, FLOWER_BLADE_FOLD_FADE_START}},
    {&BladeLook::foldFadeEnd, {FLOWER_GRASS1_FOLD_FADE_END, FLOWER_BLADE_FOLD_FADE_END}},
    {&BladeLook::foldTip, {FLOWER_GRASS1_FOLD_TIP, FLOWER_BLADE_FOLD_TIP}},
    {&BladeLook::sectionRotation, {FLOWER_GRASS1_SECTION_ROTATION, FLOWER_BLADE_SECTION_ROTATION}},
    {&BladeLook::profileAmount, {FLOWER_GRASS1_PROFILE_AMOUNT, FLOWER_BLADE_PROFILE_AMOUNT}},
};

// The nested `look` and `wind` have no row here and are read after this table. The switch,
// segments, uv and profile of the grass come through ReadPart into `parts`, and the numbers of
// blades and plants stand in the global settings.
constexpr SettingRow<GrassSettings> kGrassRows[] = {
    {&GrassSettings::size, {FLOWER_GRASS1_SIZE}},
    {&GrassSettings::length, {FLOWER_GRASS1_LENGTH}},
    {&GrassSettings::lengthVariation, {FLOWER_GRASS1_LENGTH_VARIATION}},
    {&GrassSettings::lengthFalloff, {FLOWER_GRASS1_LENGTH_FALLOFF}},
    {&GrassSettings::lengthFalloffCount, {FLOWER_GRASS1_LENGTH_FALLOFF_COUNT}},
    {&GrassSettings::width, {FLOWER_GRASS1_WIDTH}},
    {&GrassSettings::tilt, {FLOWER_GRASS1_TILT}},
    {&GrassSettings::tiltVariation, {FLOWER_GRASS1_TILT_VARIATION}},
    {&GrassSettings::tiltRamp, {FLOWER_GRASS1_TILT_RAMP}},
    {&GrassSettings::curl, {FLOWER_GRASS1_CURL}},
    {&GrassSettings::curlRamp, {FLOWER_GRASS1_CURL_RAMP}},
    {&GrassSettings::curlVariation, {FLOWER_GRASS1_CURL_VARIATION}},
    {&GrassSettings::spread, {FLOWER_GRASS1_SPREAD}},
    {&GrassSettings::plantRotationStep, {FLOWER_GRASS1_PLANT_ROTATION_STEP}},
    {&GrassSettings::bladeRotationStep, {FLOWER_GRASS1_BLADE_ROTATION_STEP}},
    {&GrassSettings::bend, {FLOWER_GRASS1_BEND}},
    {&GrassSettings::bendDirection, {FLOWER_GRASS1_BEND_DIRECTION}},
    {&GrassSettings::bendVariation, {FLOWER_GRASS1_BEND_VARIATION}},
    {&GrassSettings::flatten, {FLOWER_GRASS1_FLATTEN}},
};

// The curl range and the noise stand here directly, since BladeLook serves the blades only.
// windDirectionVariation is a row here and not in the part wind table because the grass has no
// such setting, while stem, blades, branches and sub-branches each have one. taperExponent is not
// final when this table has been read; ReadFlowerSettings still adjusts it.
constexpr SettingRow<StemSettings> kStemRows[] = {
    {&StemSettings::length, {FLOWER_STEM_LENGTH}},
    {&StemSettings::lengthVariation, {FLOWER_STEM_LENGTH_VARIATION}},
    {&StemSettings::lengthFalloff, {FLOWER_STEM_LENGTH_FALLOFF}},
    {&StemSettings::radius, {FLOWER_STEM_RADIUS}},
    {&StemSettings::taper, {FLOWER_STEM_TAPER}},
    {&StemSettings::taperExponent, {FLOWER_STEM_TAPER_EXPONENT}},
    {&StemSettings::ringUpBlend, {FLOWER_STEM_RING_UP_BLEND}},
    {&StemSettings::curl, {FLOWER_STEM_CURL}},
    {&StemSettings::curlRamp, {FLOWER_STEM_CURL_RAMP}},
    {&StemSettings::curlVariation, {FLOWER_STEM_CURL_VARIATION}},
    {&StemSettings::curlStart, {FLOWER_STEM_CURL_START}},
    {&StemSettings::curlEnd, {FLOWER_STEM_CURL_END}},
    {&StemSettings::noiseStep, {FLOWER_STEM_NOISE_STEP}},
    {&StemSettings::noiseAmount, {FLOWER_STEM_NOISE_AMOUNT}},
    {&StemSettings::noiseScale, {FLOWER_STEM_NOISE_SCALE}},
    {&StemSettings::rotationVariation, {FLOWER_STEM_ROTATION_VARIATION}},
    {&StemSettings::leanOutward, {FLOWER_STEM_LEAN_OUTWARD}},
    {&StemSettings::tilt, {FLOWER_STEM_TILT}},
    {&StemSettings::tiltRamp, {FLOWER_STEM_TILT_RAMP}},
    {&StemSettings::tiltVariation, {FLOWER_STEM_TILT_VARIATION}},
    {&StemSettings::spread, {FLOWER_STEM_SPREAD}},
    {&StemSettings::gather, {FLOWER_STEM_GATHER}},
    {&StemSettings::bend, {FLOWER_STEM_BEND}},
    {&StemSettings::bendDirection, {FLOWER_STEM_BEND_DIRECTION}},
    {&StemSettings::bendDirectionRandom, {FLOWER_STEM_BEND_DIRECTION_RANDOM}},
    {&StemSettings::bendVariation, {FLOWER_STEM_BEND_VARIATION}},
    {&StemSettings::droop, {FLOWER_STEM_DROOP}},
    {&StemSettings::droopRamp, {FLOWER_STEM_DROOP_RAMP}},
    {&StemSettings::windDirectionVariation, {FLOWER_STEM_WIND_DIRECTION_VARIATION}},
};

// perStem multiplies the stems in the output estimate and costs one recorded place per blade even
// with the blades off. rotationOffset arrives as the raw real number and is then cut toward zero,
// so 37.9 becomes 37 and -37.9 becomes -37.
constexpr SettingRow<BladeSettings> kBladeRows[] = {
    {&BladeSettings::perStem, {FLOWER_BLADES_PER_STEM}},
    {&BladeSettings::placementStart, {FLOWER_BLADE_PLACEMENT_START}},
    {&BladeSettings::placementEnd, {FLOWER_BLADE_PLACEMENT_END}},
    {&BladeSettings::placementExponent, {FLOWER_BLADE_PLACEMENT_EXPONENT}},
    {&BladeSettings::followStem, {FLOWER_BLADE_FOLLOW_STEM}},
    {&BladeSettings::size, {FLOWER_BLADE_SIZE}},
    {&BladeSettings::sizeRamp, {FLOWER_BLADE_SIZE_RAMP}},
    {&BladeSettings::sizeVariation, {FLOWER_BLADE_SIZE_VARIATION}},
    {&BladeSettings::length, {FLOWER_BLADE_LENGTH}},
    {&BladeSettings::lengthFalloffOnStem, {FLOWER_BLADE_LENGTH_FALLOFF_ON_STEM}},
    {&BladeSettings::lengthFalloff, {FLOWER_BLADE_LENGTH_FALLOFF}},
    {&BladeSettings::lengthVariation, {FLOWER_BLADE_LENGTH_VARIATION}},
    {&BladeSettings::width, {FLOWER_BLADE_WIDTH}},
    {&BladeSettings::widthFalloff, {FLOWER_BLADE_WIDTH_FALLOFF}},
    {&BladeSettings::curl, {FLOWER_BLADE_CURL}},
    {&BladeSettings::curlRamp, {FLOWER_BLADE_CURL_RAMP}},
    {&BladeSettings::curlVariation, {FLOWER_BLADE_CURL_VARIATION}},
    {&BladeSettings::tilt, {FLOWER_BLADE_TILT}},
    {&BladeSettings::tiltVariation, {FLOWER_BLADE_TILT_VARIATION}},
    {&BladeSettings::tiltFalloff, {FLOWER_BLADE_TILT_FALLOFF}},
    {&BladeSettings::angleStep, {FLOWER_BLADE_ANGLE_STEP}},
    {&BladeSettings::rotationVariation, {FLOWER_BLADE_ROTATION_VARIATION}},
    {&BladeSettings::rotationOffset, {FLOWER_BLADE_ROTATION_OFFSET}},
    {&BladeSettings::windDirectionVariation, {FLOWER_BLADE_WIND_DIRECTION_VARIATION}},
};

// Stem leaves, branch leaves: the branch leaves have their own shape; their flutter is the stem leaves'.
constexpr SettingRow<LeafSettings, 2> kLeafRows[] = {
    {&LeafSettings::count, {FLOWER_LEAF_COUNT, FLOWER_BRANCH_LEAF_COUNT}},
    {&LeafSettings::perNode, {FLOWER_LEAF_PER_NODE, FLOWER_BRANCH_LEAF_PER_NODE}},
    {&LeafSettings::placementStart, {FLOWER_LEAF_PLACEMENT_START, FLOWER_BRANCH_LEAF_PLACEMENT_START}},
    {&LeafSettings::placementEnd, {FLOWER_LEAF_PLACEMENT_END, FLOWER_BRANCH_LEAF_PLACEMENT_END}},
    {&LeafSettings::followStem, {FLOWER_LEAF_FOLLOW_STEM, FLOWER_BRANCH_LEAF_FOLLOW_BRANCH}},
    {&LeafSettings::angleStep, {FLOWER_LEAF_ANGLE_STEP, FLOWER_BRANCH_LEAF_ANGLE_STEP}},
    {&LeafSettings::size, {FLOWER_LEAF_SIZE, FLOWER_BRANCH_LEAF_SIZE}},
    {&LeafSettings::sizeEnd, {FLOWER_LEAF_SIZE_END, FLOWER_BRANCH_LEAF_SIZE_END}},
    {&LeafSettings::sizeVariation, {FLOWER_LEAF_SIZE_VARIATION, FLOWER_BRANCH_LEAF_SIZE_VARIATION}},
    {&LeafSettings::length, {FLOWER_LEAF_LENGTH, FLOWER_BRANCH_LEAF_LENGTH}},
    {&LeafSettings::lengthVariation, {FLOWER_LEAF_LENGTH_VARIATION, FLOWER_BRANCH_LEAF_LENGTH_VARIATION}},
    {&LeafSettings::width, {FLOWER_LEAF_WIDTH, FLOWER_BRANCH_LEAF_WIDTH}},
    {&LeafSettings::curl, {FLOWER_LEAF_CURL, FLOWER_BRANCH_LEAF_CURL}},
    {&LeafSettings::curlFalloff, {FLOWER_LEAF_CURL_FALLOFF, FLOWER_BRANCH_LEAF_CURL_FALLOFF}},
    {&LeafSettings::tilt, {FLOWER_LEAF_TILT, FLOWER_BRANCH_LEAF_TILT}},
    {&LeafSettings::tiltFalloff, {FLOWER_LEAF_TILT_FALLOFF, FLOWER_BRANCH_LEAF_TILT_FALLOFF}},
    {&LeafSettings::tiltVariation, {FLOWER_LEAF_TILT_VARIATION, FLOWER_BRANCH_LEAF_TILT_VARIATION}},
    {&LeafSettings::alternateOffset, {FLOWER_LEAF_ALTERNATE_OFFSET, FLOWER_BRANCH_LEAF_ALTERNATE_OFFSET}},
    {&LeafSettings::noiseStep, {FLOWER_LEAF_NOISE_STEP, FLOWER_BRANCH_LEAF_NOISE_STEP}},
    {&LeafSettings::noiseScale, {FLOWER_LEAF_NOISE_SCALE, FLOWER_BRANCH_LEAF_NOISE_SCALE}},
    {&LeafSettings::noiseAmount, {FLOWER_LEAF_NOISE_AMOUNT, FLOWER_BRANCH_LEAF_NOISE_AMOUNT}},
    {&LeafSettings::foldAngle, {FLOWER_LEAF_FOLD_ANGLE, FLOWER_BRANCH_LEAF_FOLD_ANGLE}},
    {&LeafSettings::foldFadeStart, {FLOWER_LEAF_FOLD_FADE_START, FLOWER_BRANCH_LEAF_FOLD_FADE_START}},
    {&LeafSettings::foldFadeEnd, {FLOWER_LEAF_FOLD_FADE_END, FLOWER_BRANCH_LEAF_FOLD_FADE_END}},
    {&LeafSettings::foldTip, {FLOWER_LEAF_FOLD_TIP, FLOWER_BRANCH_LEAF_FOLD_TIP}},
    {&LeafSettings::sectionRotation, {FLOWER_LEAF_SECTION_ROTATION, FLOWER_BRANCH_LEAF_SECTION_ROTATION}},
    {&LeafSettings::profileAmount, {FLOWER_LEAF_PROFILE_AMOUNT, FLOWER_BRANCH_LEAF_PROFILE_AMOUNT}},
    {&LeafSettings::wind, {FLOWER_LEAF_WIND, FLOWER_LEAF_WIND}},
    {&LeafSettings::flutter, {FLOWER_LEAF_WIND_FLUTTER, FLOWER_LEAF_WIND_FLUTTER}},
    {&LeafSettings::flutterSpeed, {FLOWER_LEAF_WIND_FLUTTER_SPEED, FLOWER_LEAF_WIND_FLUTTER_SPEED}},
};

// The stigma on a flower head, the one on a branch flower.
constexpr SettingRow<StigmaSettings, 2> kStigmaRows[] = {
    {&StigmaSettings::size, {FLOWER_STIGMA_SIZE, FLOWER_BRANCH_STIGMA_SIZE}},
    {&StigmaSettings::length, {FLOWER_STIGMA_LENGTH, FLOWER_BRANCH_STIGMA_LENGTH}},
    {&StigmaSettings::width, {FLOWER_STIGMA_WIDTH, FLOWER_BRANCH_STIGMA_WIDTH}},
    {&StigmaSettings::offset, {FLOWER_STIGMA_OFFSET, FLOWER_BRANCH_STIGMA_OFFSET}},
};

// The filaments of a flower head, those of a branch flower.
constexpr SettingRow<FilamentSettings, 2> kFilamentRows[] = {
    {&FilamentSettings::count, {FLOWER_FILAMENT_COUNT, FLOWER_BRANCH_FILAMENT_COUNT}},
    {&FilamentSettings::spread, {FLOWER_FILAMENT_SPREAD, FLOWER_BRANCH_FILAMENT_SPREAD}},
    {&FilamentSettings::size, {FLOWER_FILAMENT_SIZE, FLOWER_BRANCH_FILAMENT_SIZE}},
    {&FilamentSettings::sizeFalloff, {FLOWER_FILAMENT_SIZE_FALLOFF, FLOWER_BRANCH_FILAMENT_SIZE_FALLOFF}},
    {&FilamentSettings::sizeFalloffDirection,
     {FLOWER_FILAMENT_SIZE_FALLOFF_DIRECTION, FLOWER_BRANCH_FILAMENT_SIZE_FALLOFF_DIRECTION}},
    {&FilamentSettings::length, {FLOWER_FILAMENT_LENGTH, FLOWER_BRANCH_FILAMENT_LENGTH}},
    {&FilamentSettings::lengthFalloff, {FLOWER_FILAMENT_LENGTH_FALLOFF, FLOWER_BRANCH_FILAMENT_LENGTH_FALLOFF}},
    {&FilamentSettings::width, {FLOWER_FILAMENT_WIDTH, FLOWER_BRANCH_FILAMENT_WIDTH}},
    {&FilamentSettings::curl, {FLOWER_FILAMENT_CURL, FLOWER_BRANCH_FILAMENT_CURL}},
    {&FilamentSettings::curlRamp, {FLOWER_FILAMENT_CURL_RAMP, FLOWER_BRANCH_FILAMENT_CURL_RAMP}},
    {&FilamentSettings::offset, {FLOWER_FILAMENT_OFFSET, FLOWER_BRANCH_FILAMENT_OFFSET}},
};

// Sepals, petals, branch petals: the strip settings the rings share.
enum RingStripColumn : std::size_t { kSepalStrip, kPetalStrip, kBranchPetalStrip };
// The columns land in different places: the sepal column is the whole of `sepal`, while the two
// petal columns fill the `strip` inside a PetalSettings. Since the sepals take column 0, the stem
// petals are column 1 here but column 0 in kPetalRows, and the branch petals 2 here but 1 there.
// `count` is the number in one ring, which the output estimate multiplies by the flower sites.
constexpr SettingRow<RingStripSettings, 3> kRingStripRows[] = {
    {&RingStripSettings::count, {FLOWER_SEPAL_COUNT, FLOWER_PETAL_COUNT, FLOWER_BRANCH_PETAL_COUNT}},
    {&RingStripSettings::size, {FLOWER_SEPAL_SIZE, FLOWER_PETAL_SIZE, FLOWER_BRANCH_PETAL_SIZE}},
    {&RingStripSettings::length, {FLOWER_SEPAL_LENGTH, FLOWER_PETAL_LENGTH, FLOWER_BRANCH_PETAL_LENGTH}},
    {&RingStripSettings::lengthVariation,
     {FLOWER_SEPAL_LENGTH_VARIATION, FLOWER_PETAL_LENGTH_VARIATION, FLOWER_BRANCH_PETAL_LENGTH_VARIATION}},
    {&RingStripSettings::width, {FLOWER_SEPAL_WIDTH, FLOWER_PETAL_WIDTH, FLOWER_BRANCH_PETAL_WIDTH}},
    {&RingStripSettings::curl, {FLOWER_SEPAL_CURL, FLOWER_PETAL_CURL, FLOWER_BRANCH_PETAL_CURL}},
    {&RingStripSettings::curlVariation,
     {FLOWER_SEPAL_CURL_VARIATION, FLOWER_PETAL_CURL_VARIATION, FLOWER_BRANCH_PETAL_CURL_VARIATION}},
    {&RingStripSettings::tilt, {FLOWER_SEPAL_TILT, FLOWER_PETAL_TILT, FLOWER_BRANCH_PETAL_TILT}},
    {&RingStripSettings::tiltVariation,
     {FLOWER_SEPAL_TILT_VARIATION, FLOWER_PETAL_TILT_VARIATION, FLOWER_BRANCH_PETAL_TILT_VARIATION}},
    {&RingStripSettings::alternateOffset,
     {FLOWER_SEPAL_ALTERNATE_OFFSET, FLOWER_PETAL_ALTERNATE_OFFSET, FLOWER_BRANCH_PETAL_ALTERNATE_OFFSET}},
    {&RingStripSettings::offset, {FLOWER_SEPAL_OFFSET, FLOWER_PETAL_OFFSET, FLOWER_BRANCH_PETAL_OFFSET}},
    {&RingStripSettings::noiseStep, {FLOWER_SEPAL_NOISE_STEP, FLOWER_PETAL_NOISE_STEP, FLOWER_BRANCH_PETAL_NOISE_STEP}},
    {&RingStripSettings::noiseScale,
     {FLOWER_SEPAL_NOISE_SCALE, FLOWER_PETAL_NOISE_SCALE, FLOWER_BRANCH_PETAL_NOISE_SCALE}},
    {&RingStripSettings::noiseAmount,
     {FLOWER_SEPAL_NOISE_AMOUNT, FLOWER_PETAL_NOISE_AMOUNT, FLOWER_BRANCH_PETAL_NOISE_AMOUNT}},
    {&RingStripSettings::foldAngle, {FLOWER_SEPAL_FOLD_ANGLE, FLOWER_PETAL_FOLD_ANGLE, FLOWER_BRANCH_PETAL_FOLD_ANGLE}},
    {&RingStripSettings::foldFadeStart,
     {FLOWER_SEPAL_FOLD_FADE_START, FLOWER_PETAL_FOLD_FADE_START, FLOWER_BRANCH_PETAL_FOLD_FADE_START}},
    {&RingStripSettings::foldFadeEnd,
     {FLOWER_SEPAL_FOLD_FADE_END, FLOWER_PETAL_FOLD_FADE_END, FLOWER_BRANCH_PETAL_FOLD_FADE_END}},
    {&RingStripSettings::foldTip, {FLOWER_SEPAL_FOLD_TIP, FLOWER_PETAL_FOLD_TIP, FLOWER_BRANCH_PETAL_FOLD_TIP}},
    {&RingStripSettings::profileAmount,
     {FLOWER_SEPAL_PROFILE_AMOUNT, FLOWER_PETAL_PROFILE_AMOUNT, FLOWER_BRANCH_PETAL_PROFILE_AMOUNT}},
};

// Petals, branch petals: the ring's own settings; the branch petals' flutter is the stem petals'.
constexpr SettingRow<PetalSettings, 2> kPetalRows[] = {
    {&PetalSettings::sizeRamp, {FLOWER_PETAL_SIZE_RAMP, FLOWER_BRANCH_PETAL_SIZE_RAMP}},
    {&PetalSettings::lengthRamp, {FLOWER_PETAL_LENGTH_RAMP, FLOWER_BRANCH_PETAL_LENGTH_RAMP}},
    {&PetalSettings::widthRamp, {FLOWER_PETAL_WIDTH_RAMP, FLOWER_BRANCH_PETAL_WIDTH_RAMP}},
    {&PetalSettings::curlRamp, {FLOWER_PETAL_CURL_RAMP, FLOWER_BRANCH_PETAL_CURL_RAMP}},
    {&PetalSettings::tipCurl, {FLOWER_PETAL_TIP_CURL, FLOWER_BRANCH_PETAL_TIP_CURL}},
    {&PetalSettings::tipCurlRamp, {FLOWER_PETAL_TIP_CURL_RAMP, FLOWER_BRANCH_PETAL_TIP_CURL_RAMP}},
    {&PetalSettings::tiltEnd, {FLOWER_PETAL_TILT_END, FLOWER_BRANCH_PETAL_TILT_END}},
    {&PetalSettings::alternateTilt, {FLOWER_PETAL_ALTERNATE_TILT, FLOWER_BRANCH_PETAL_ALTERNATE_TILT}},
    {&PetalSettings::angleStep, {FLOWER_PETAL_ANGLE_STEP, FLOWER_BRANCH_PETAL_ANGLE_STEP}},
    {&PetalSettings::evenSpacing, {FLOWER_PETAL_EVEN_SPACING, FLOWER_BRANCH_PETAL_EVEN_SPACING}},
    {&PetalSettings::ringExponent, {FLOWER_PETAL_RING_EXPONENT, FLOWER_BRANCH_PETAL_RING_EXPONENT}},
    {&PetalSettings::ringRise, {FLOWER_PETAL_RING_RISE, FLOWER_BRANCH_PETAL_RING_RISE}},
    {&PetalSettings::radialOffset, {FLOWER_PETAL_RADIAL_OFFSET, FLOWER_BRANCH_PETAL_RADIAL_OFFSET}},
    {&PetalSettings::wind, {FLOWER_PETAL_WIND, FLOWER_PETAL_WIND}},
    {&PetalSettings::flutter, {FLOWER_PETAL_WIND_FLUTTER, FLOWER_PETAL_WIND_FLUTTER}},
    {&PetalSettings::flutterSpeed, {FLOWER_PETAL_WIND_FLUTTER_SPEED, FLOWER_PETAL_WIND_FLUTTER_SPEED}},
};

// Branches, sub-branches: the sub-branches' nodes run to the branch's last point, so they have no start.
constexpr SettingRow<BranchSettings, 2> kBranchRows[] = {
    {&BranchSettings::count, {FLOWER_BRANCH_COUNT, FLOWER_SUBBRANCH_COUNT}},
    {&BranchSettings::perNode, {FLOWER_BRANCH_PER_NODE, FLOWER_SUBBRANCH_PER_NODE}},
    {&BranchSettings::placementEnd, {FLOWER_BRANCH_PLACEMENT_END, FLOWER_SUBBRANCH_PLACEMENT}},
    {&BranchSettings::placementStart, {FLOWER_BRANCH_PLACEMENT_START, 0}},
    {&BranchSettings::rotation, {FLOWER_BRANCH_ROTATION, FLOWER_SUBBRANCH_ROTATION}},
    {&BranchSettings::rotationVariation, {FLOWER_BRANCH_ROTATION_VARIATION, FLOWER_SUBBRANCH_ROTATION_VARIATION}},
    {&BranchSettings::angleStep, {FLOWER_BRANCH_ANGLE_STEP, FLOWER_SUBBRANCH_ANGLE_STEP}},
    {&BranchSettings::tilt, {FLOWER_BRANCH_TILT, FLOWER_SUBBRANCH_TILT}},
    {&BranchSettings::tiltFalloff, {FLOWER_BRANCH_TILT_FALLOFF, FLOWER_SUBBRANCH_TILT_FALLOFF}},
    {&BranchSettings::length, {FLOWER_BRANCH_LENGTH, FLOWER_SUBBRANCH_LENGTH}},
    {&BranchSettings::lengthFalloff, {FLOWER_BRANCH_LENGTH_FALLOFF, FLOWER_SUBBRANCH_LENGTH_FALLOFF}},
    {&BranchSettings::lengthFalloffByStem,
     {FLOWER_BRANCH_LENGTH_FALLOFF_BY_STEM, FLOWER_SUBBRANCH_LENGTH_FALLOFF_BY_STEM}},
    {&BranchSettings::lengthVariation, {FLOWER_BRANCH_LENGTH_VARIATION, FLOWER_SUBBRANCH_LENGTH_VARIATION}},
    {&BranchSettings::curl, {FLOWER_BRANCH_CURL, FLOWER_SUBBRANCH_CURL}},
    {&BranchSettings::curlFalloff, {FLOWER_BRANCH_CURL_FALLOFF, FLOWER_SUBBRANCH_CURL_FALLOFF}},
    {&BranchSettings::droop, {FLOWER_BRANCH_DROOP, FLOWER_SUBBRANCH_DROOP}},
    {&BranchSettings::noiseStep, {FLOWER_BRANCH_NOISE_STEP, FLOWER_SUBBRANCH_NOISE_STEP}},
    {&BranchSettings::noiseScale, {FLOWER_BRANCH_NOISE_SCALE, FLOWER_SUBBRANCH_NOISE_SCALE}},
    {&BranchSettings::noiseAmount, {FLOWER_BRANCH_NOISE_AMOUNT, FLOWER_SUBBRANCH_NOISE_AMOUNT}},
    {&BranchSettings::radius, {FLOWER_BRANCH_RADIUS, FLOWER_SUBBRANCH_RADIUS}},
    {&BranchSettings::taper, {FLOWER_BRANCH_TAPER, FLOWER_SUBBRANCH_TAPER}},
    {&BranchSettings::ringUpBlend, {FLOWER_BRANCH_RING_UP_BLEND, FLOWER_SUBBRANCH_RING_UP_BLEND}},
    {&BranchSettings::windDirectionVariation,
     {FLOWER_BRANCH_WIND_DIRECTION_VARIATION, FLOWER_SUBBRANCH_WIND_DIRECTION_VARIATION}},
    {&BranchSettings::lengthFalloffByBranch, {0, FLOWER_SUBBRANCH_LENGTH_FALLOFF_BY_BRANCH}},
};

// Turns a switch into a factor of 1 or -1, never 0, so a value multiplied by it keeps its size and
// changes direction at most.
double Sign(const host::BaseContainer& data, std::int32_t id) { return data.GetBool(id) ? 1.0 : -1.0; }

// Returns a curve that belongs to the settings, or an empty one when the id is 0, when nothing is
// stored under it or when the copy fails. The three cases look alike to the caller, so whoever
// uses a profile has to expect an empty one.
ProfileCurve CurveOf(const host::BaseContainer& data, std::int32_t id) {
  // An id of 0 means there is no curve parameter, so the container is not asked.
  if (id == 0) return nullptr;
  // The static_cast at the end relies on the spline type asked for here; change the two together.
  const host::CustomData* stored = data.GetCustomData(id, host::ID_HOST_SPLINE_DATA);
  if (stored == nullptr) return nullptr;
  // Copied so that the settings do not point at the container's own curve, which could be edited
  // or freed while the settings are still in use.
  std::unique_ptr<host::CustomData> copy = stored->Clone();
  if (!copy) return nullptr;
  // The clone comes as a CustomData pointer and is wanted as const SplineData, so it is released
  // and wrapped anew. From here the unique_ptr no longer frees it, and the ProfileCurve is its
  // only holder.
  return ProfileCurve(static_cast<const host::SplineData*>(copy.release()));
}

// Reads what the parts have in common, through the id set of the one asked for. Tubes and strips
// are treated alike, so sides are read for a flat strip and width segments for a tube too; a value
// being filled in does not mean that the part uses it.
PartSettings ReadPart(const host::BaseContainer& data, Part part) {
  const PartParamIds& ids = PartParamIdsOf(part);
  PartSettings s;
  // The output estimate reads this switch through settings[part]. The remaining values are read
  // even when it is off, so nothing else in the struct tells that a part is disabled.
  s.enabled = data.GetBool(ids.enabled);
  s.segments = data.GetInt32(ids.segments);
  s.widthSegments = data.GetInt32(ids.widthSegments);
  s.sides = data.GetInt32(ids.sides);
  s.detailThreshold = data.GetFloat(ids.detailThreshold);
  s.detailGain = data.GetFloat(ids.detailGain);
  // Filled by position: length, width, swap, sign A, sign B. If the struct's members were
  // reordered, neighbours of the same type would trade places without a compiler error.
  s.uv = {data.GetFloat(ids.uvLength), data.GetFloat(ids.uvWidth), data.GetBool(ids.uvSwap), Sign(data, ids.uvSignA),
          Sign(data, ids.uvSignB)};
  s.profile = CurveOf(data, ids.profile);
  return s;
}

// Joins two tables into one PetalSettings. It takes two columns because the tables number the
// petals differently: kPetalStrip goes with kOnStem, kBranchPetalStrip with kOnBranch. Nothing
// checks that the pair belongs together, and a mixed pair would give one ring the size and count
// of the other.
PetalSettings ReadPetal(const host::BaseContainer& data, RingStripColumn stripColumn, std::size_t petalColumn) {
  PetalSettings s = ReadSettingRows(data, kPetalRows, petalColumn);
  // kPetalRows has no row for the strip, so without this line the count, size, length and fold of
  // the ring would stay at the struct's defaults.
  s.strip = ReadSettingRows(data, kRingStripRows, stripColumn);
  // Adjusted here, once, so that every user of the settings sees the same exponent. A negative one
  // would send a power of 0 to infinity.
  s.ringExponent = NonNegativeExponent(s.ringExponent);
  return s;
}

// `column` and `windColumn` name the same part in two tables and have to agree: kOnStem with
// kBranchWind, kOnBranch with kSubBranchWind. In kBranchRows a 0 stands where a column has no
// setting for a member: placementStart for the sub-branches and lengthFalloffByBranch for the
// branches.
BranchSettings ReadBranch(const host::BaseContainer& data, std::size_t column, PartWindColumn windColumn) {
  BranchSettings s = ReadSettingRows(data, kBranchRows, column);
  s.wind = ReadPartWind(data, windColumn);
  return s;
}

}  // namespace

// The result is a snapshot: the values are copied and the curves cloned, so a later change to the
// container does not reach it. OutputBudgetRefusal goes back to the container for the setting it
// names, so both have to be given the same one.
FlowerSettings ReadFlowerSettings(const host::BaseContainer& data) {
  FlowerSettings s;
  s.global = ReadSettingRows(data, kGlobalRows);
  s.distribution = ReadSettingRows(data, kDistributionRows);
  s.wind = ReadSettingRows(data, kWindRows);
  // Relies on the Part values running from 0 to kPartCount - 1, in the order in which `parts` is
  // indexed. A part added to the enum is picked up here without a change, as long as
  // PartParamIdsOf knows its ids.
  for (int p = 0; p < kPartCount; ++p) s.parts[p] = ReadPart(data, static_cast<Part>(p));
  // From here on a parent struct is read before what is nested in it. If this line came after the
  // next two, it would put the defaults back over the look and the wind.
  s.grass = ReadSettingRows(data, kGrassRows);
  s.grass.look = ReadSettingRows(data, kBladeLookRows, kGrassLook);
  s.grass.wind = ReadPartWind(data, kGrassWind);
  s.stem = ReadSettingRows(data, kStemRows);
  // Has to stand after the stem table, which would otherwise write the raw exponent back.
  s.stem.taperExponent = NonNegativeExponent(s.stem.taperExponent);
  s.stem.wind = ReadPartWind(data, kStemWind);
  s.blade = ReadSettingRows(data, kBladeRows);
  s.blade.look = ReadSettingRows(data, kBladeLookRows, kStemBladeLook);
  // The offset is stored as a real number but turns the blades by whole degrees, the fraction dropped.
  s.blade.rotationOffset = std::trunc(s.blade.rotationOffset);
  s.blade.wind = ReadPartWind(data, kBladeWind);
  // No nested wind follows, as the leaves' wind switch, flutter and flutter speed are rows of the
  // leaf table. Both of its columns hold the same ids for these three, so they cannot be set apart
  // for stem leaves and branch leaves.
  s.leaf = ReadSettingRows(data, kLeafRows, kOnStem);
  s.branch = ReadBranch(data, kOnStem, kBranchWind);
  // Sub-branches share the struct and the reader of the branches; kOnBranch picks their column.
  // Their number of sides is the exception: the output estimate takes the columns of the branch
  // grid for them.
  s.subBranch = ReadBranch(data, kOnBranch, kSubBranchWind);
  // Read by itself because the flowers on the stems have no such setting, so a two-column table
  // would have nothing to put in the stem column.
  s.branchFlowerUpAlign = data.GetFloat(FLOWER_BRANCH_FLOWER_UP_ALIGN);
  s.stigma = ReadSettingRows(data, kStigmaRows, kOnStem);
  s.branchStigma = ReadSettingRows(data, kStigmaRows, kOnBranch);
  s.filament = ReadSettingRows(data, kFilamentRows, kOnStem);
  // Sepals grow on the stem flowers only, hence no second read for the branches. They need no
  // ReadPetal either, since the ring strip is all they have, without ramps, ring exponent or
  // flutter.
  s.sepal = ReadSettingRows(data, kRingStripRows, kSepalStrip);
  s.petal = ReadPetal(data, kPetalStrip, kOnStem);
  s.branchLeaf = ReadSettingRows(data, kLeafRows, kOnBranch);
  s.branchFilament = ReadSettingRows(data, kFilamentRows, kOnBranch);
  s.branchPetal = ReadPetal(data, kBranchPetalStrip, kOnBranch);
  // These two apply to the branch petals alone and are therefore fields of FlowerSettings. Inside
  // the shared PetalSettings the stem petals would carry them too, with no parameter to fill them.
  s.branchPetalSizeFalloff = data.GetFloat(FLOWER_BRANCH_PETAL_SIZE_FALLOFF);
  s.branchPetalRingRotationStep = data.GetFloat(FLOWER_BRANCH_PETAL_RING_ROTATION_STEP);
  return s;
}

}  // namespace verdanix::flower
