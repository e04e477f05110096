/*
 * Turns a tree object's settings container and its document into one BuilderSettings value. Tables
 * pair a struct member with the parameter id it is read from, and the settings that need a
 * conversion, a limit or a product are filled in by hand. The overload that takes the object
 * gathers the clock, the curve samplers and the linked path, then passes them to the container
 * overload, which reads the rest. There each table read assigns a whole group at once, so the
 * hand-filled members of a group must come after it, and the derived values come after the wind
 * group they use.
 */
#include "tree/builder/builder_settings.h"

#include <memory>
#include <utility>

#include "host/spline_data.h"
#include "shared/setting_rows.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

// Level 7 has no member of these three families and reads another level's member instead.
constexpr int kLevel7ChildDistributionSource = 2;
constexpr int kLevel7ChildTipGapSource = 6;
constexpr int kLevel7UpAlignSource = 6;

constexpr SettingRow<DetailSettings> kDetailRows[] = {
    {&DetailSettings::renderAllLevels, {TREE_RENDER_ALL_LEVELS}},
    {&DetailSettings::levelCount, {TREE_LEVEL_COUNT}},
    {&DetailSettings::editLevel, {TREE_EDIT_LEVEL}},
    {&DetailSettings::trunkSegments, {TREE_TRUNK_SEGMENTS}},
    {&DetailSettings::trunkSides, {TREE_TRUNK_SIDES}},
    {&DetailSettings::trunkRenderDetail, {TREE_TRUNK_RENDER_DETAIL}},
    {&DetailSettings::branchSegments, {TREE_BRANCH_SEGMENTS}},
    {&DetailSettings::branchSides, {TREE_BRANCH_SIDES}},
    {&DetailSettings::branchRenderDetail, {TREE_BRANCH_RENDER_DETAIL}},
    {&DetailSettings::leafPerSegment, {TREE_LEAF_PER_SEGMENT}},
    {&DetailSettings::leafLengthSegments, {TREE_LEAF_LENGTH_SEGMENTS}},
    {&DetailSettings::buildGeometry, {TREE_BUILD_GEOMETRY}},
    {&DetailSettings::buildAllowed, {TREE_BUILD_ALLOWED}},
};

// The two samplers of GrowthSettings have no row, as they are not plain stored values; they are
// moved in after this table is read.
constexpr SettingRow<GrowthSettings> kGrowthRows[] = {
    {&GrowthSettings::growth, {TREE_GROWTH}},
    {&GrowthSettings::trunkPhase, {TREE_GROWTH_TRUNK_PHASE}},
    {&GrowthSettings::trunkLinear, {TREE_GROWTH_TRUNK_LINEAR}},
    {&GrowthSettings::useLevelCurve, {TREE_USE_LEVEL_CURVE}},
};

// `period` and `trunkExponent` have no row: the first is stored as a whole number but held as a
// double, the second passes through NonNegativeExponent. The branch and level exponents do have
// rows and skip that step.
constexpr SettingRow<WindSettings> kWindRows[] = {
    {&WindSettings::baking, {TREE_WIND_BAKING}},
    {&WindSettings::animate, {TREE_WIND_ANIMATE}},
    {&WindSettings::useBakedWind, {TREE_USE_BAKED_WIND}},
    {&WindSettings::keepSkeleton, {TREE_KEEP_SKELETON}},
    {&WindSettings::strength, {TREE_WIND_STRENGTH}},
    {&WindSettings::stiffness, {TREE_WIND_STIFFNESS}},
    {&WindSettings::damping, {TREE_WIND_DAMPING}},
    {&WindSettings::speed, {TREE_WIND_SPEED}},
    {&WindSettings::bakedStrength, {TREE_BAKED_WIND_STRENGTH}},
    {&WindSettings::bakedTime, {TREE_BAKED_WIND_TIME}},
    {&WindSettings::amount, {TREE_WIND_AMOUNT}},
    {&WindSettings::force, {TREE_WIND_FORCE}},
    {&WindSettings::direction, {TREE_WIND_DIRECTION}},
    {&WindSettings::gust, {TREE_WIND_GUST}},
    {&WindSettings::noiseMode, {TREE_WIND_NOISE_MODE}},
    {&WindSettings::noiseOffset, {TREE_WIND_NOISE_OFFSET}},
    {&WindSettings::noiseScale, {TREE_WIND_NOISE_SCALE}},
    {&WindSettings::noiseOctaves, {TREE_WIND_NOISE_OCTAVES}},
    {&WindSettings::noiseRepeat, {TREE_WIND_NOISE_REPEAT}},
    {&WindSettings::trunkAmount, {TREE_WIND_TRUNK_AMOUNT}},
    {&WindSettings::branchShuffle, {TREE_WIND_BRANCH_SHUFFLE}},
    {&WindSettings::branchReverse, {TREE_WIND_BRANCH_REVERSE}},
    {&WindSettings::branchAmount, {TREE_WIND_BRANCH_AMOUNT}},
    {&WindSettings::branchExponent, {TREE_WIND_BRANCH_EXPONENT}},
    {&WindSettings::branchPush, {TREE_WIND_BRANCH_PUSH}},
    {&WindSettings::branchWaveAmount, {TREE_WIND_BRANCH_WAVE_AMOUNT}},
    {&WindSettings::branchWaveFrequency, {TREE_WIND_BRANCH_WAVE_FREQUENCY}},
    {&WindSettings::levelFalloff, {TREE_WIND_LEVEL_FALLOFF}},
    {&WindSettings::levelExponent, {TREE_WIND_LEVEL_EXPONENT}},
    {&WindSettings::startLevel, {TREE_WIND_START_LEVEL}},
    {&WindSettings::keepChildOrientation, {TREE_WIND_KEEP_CHILD_ORIENTATION}},
};

constexpr SettingRow<NoiseSettings> kNoiseRows[] = {
    {&NoiseSettings::seed, {TREE_SEED}},
    {&NoiseSettings::noiseTypeEntry, {TREE_NOISE_TYPE}},
    {&NoiseSettings::octaves, {TREE_NOISE_OCTAVES}},
    {&NoiseSettings::amountScale, {TREE_NOISE_AMOUNT_SCALE}},
    {&NoiseSettings::scaleFactor, {TREE_NOISE_SCALE_FACTOR}},
};

// Five members have no row and are set by hand: `profile`, `path`, `pathLinked` and the noise
// falloff and wave exponents. A new member that needs no conversion only needs a row here.
constexpr SettingRow<TrunkSettings> kTrunkRows[] = {
    {&TrunkSettings::height, {TREE_TRUNK_HEIGHT}},
    {&TrunkSettings::childStart, {TREE_TRUNK_CHILD_START}},
    {&TrunkSettings::childCount, {TREE_TRUNK_CHILD_COUNT}},
    {&TrunkSettings::useExtraChildCount, {TREE_USE_EXTRA_CHILD_COUNT}},
    {&TrunkSettings::childTipGap, {TREE_TRUNK_CHILD_TIP_GAP}},
    {&TrunkSettings::childDistribution, {TREE_TRUNK_CHILD_DISTRIBUTION}},
    {&TrunkSettings::childFollow, {TREE_TRUNK_CHILD_FOLLOW}},
    {&TrunkSettings::childOffset, {TREE_TRUNK_CHILD_OFFSET}},
    {&TrunkSettings::profileFullLength, {TREE_PROFILE_FULL_LENGTH}},
    {&TrunkSettings::followPath, {TREE_TRUNK_FOLLOW_PATH}},
    {&TrunkSettings::pathResample, {TREE_TRUNK_PATH_RESAMPLE}},
    {&TrunkSettings::pathSamples, {TREE_TRUNK_PATH_SAMPLES}},
    {&TrunkSettings::pathLengthOffset, {TREE_TRUNK_PATH_LENGTH_OFFSET}},
    {&TrunkSettings::noiseAmount, {TREE_TRUNK_NOISE_AMOUNT}},
    {&TrunkSettings::noiseScale, {TREE_TRUNK_NOISE_SCALE}},
    {&TrunkSettings::noiseFade, {TREE_TRUNK_NOISE_FADE}},
    {&TrunkSettings::wavePositive, {TREE_WAVE_POSITIVE}},
    {&TrunkSettings::waveX, {TREE_TRUNK_WAVE_X}},
    {&TrunkSettings::waveZ, {TREE_TRUNK_WAVE_Z}},
    {&TrunkSettings::waveLength, {TREE_TRUNK_WAVE_LENGTH}},
    {&TrunkSettings::bend, {TREE_TRUNK_BEND}},
    {&TrunkSettings::bendExponent, {TREE_TRUNK_BEND_EXPONENT}},
    {&TrunkSettings::bendTwist, {TREE_TRUNK_BEND_TWIST}},
    {&TrunkSettings::flatten, {TREE_FLATTEN}},
};

// `gravityExponent` is the one member without a row, because it passes through
// NonNegativeExponent.
constexpr SettingRow<AllLevelSettings> kAllLevelRows[] = {
    {&AllLevelSettings::extraChildCount, {TREE_EXTRA_CHILD_COUNT}},
    {&AllLevelSettings::lengthOffset, {TREE_ALL_LEVELS_LENGTH_OFFSET}},
    {&AllLevelSettings::angleOffset, {TREE_ALL_LEVELS_ANGLE_OFFSET}},
    {&AllLevelSettings::taperOffset, {TREE_ALL_LEVELS_TAPER_OFFSET}},
    {&AllLevelSettings::childStartOffset, {TREE_ALL_LEVELS_CHILD_START_OFFSET}},
    {&AllLevelSettings::radiusOffset, {TREE_ALL_LEVELS_RADIUS_OFFSET}},
    {&AllLevelSettings::gravityOffset, {TREE_ALL_LEVELS_GRAVITY_OFFSET}},
    {&AllLevelSettings::gravityFalloffOffset, {TREE_ALL_LEVELS_GRAVITY_FALLOFF_OFFSET}},
    {&AllLevelSettings::waveXOffset, {TREE_ALL_LEVELS_WAVE_X_OFFSET}},
    {&AllLevelSettings::waveZOffset, {TREE_ALL_LEVELS_WAVE_Z_OFFSET}},
    {&AllLevelSettings::waveLengthOffset, {TREE_ALL_LEVELS_WAVE_LENGTH_OFFSET}},
    {&AllLevelSettings::droopOffset, {TREE_ALL_LEVELS_DROOP_OFFSET}},
    {&AllLevelSettings::childFollowCurve, {TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE}},
    {&AllLevelSettings::rotationRandom, {TREE_ALL_LEVELS_ROTATION_RANDOM}},
    {&AllLevelSettings::alternateTiltSiblingWeight, {TREE_ALTERNATE_TILT_SIBLING_WEIGHT}},
    {&AllLevelSettings::lengthScale, {TREE_ALL_LEVELS_LENGTH_SCALE}},
    {&AllLevelSettings::lengthFalloffPerLevel, {TREE_LENGTH_FALLOFF_PER_LEVEL}},
};

// One member of a level's settings and the role it reads. Level 7 reads the member of level
// `level7Source` where its family has no level-7 member (0: it has its own).
struct LevelRow {
  // Takes pointers to whole-number, floating-point and bool members alike, so one table can cover
  // all of LevelSettings.
  SettingMember<LevelSettings> member;
  // Names the setting without its level; ReadLevel joins the two into a parameter id.
  TreeLevelRole role;
  // 0 is free to mean "none" because levels count from 1.
  int level7Source = 0;
};

using R = TreeLevelRole;
// A new per-level setting needs a member in LevelSettings and a row here. If its family stops at
// level 6, the row must also name a source level, or level 7 would ask for an id that has no
// member.
constexpr LevelRow kLevelRows[] = {
    {&LevelSettings::childCount, R::kChildCount},
    {&LevelSettings::rotationStep, R::kRotationStep},
    {&LevelSettings::length, R::kLength},
    {&LevelSettings::lengthRandom, R::kLengthRandom},
    {&LevelSettings::angle, R::kAngle},
    {&LevelSettings::taper, R::kTaper},
    {&LevelSettings::childStart, R::kChildStart},
    {&LevelSettings::radius, R::kRadius},
    {&LevelSettings::gravity, R::kGravity},
    {&LevelSettings::gravityRandom, R::kGravityRandom},
    {&LevelSettings::angleRandom, R::kAngleRandom},
    {&LevelSettings::noiseAmount, R::kNoiseAmount},
    {&LevelSettings::noiseScale, R::kNoiseScale},
    {&LevelSettings::angleFalloff, R::kAngleFalloff},
    {&LevelSettings::lengthOrderFalloff, R::kLengthOrderFalloff},
    {&LevelSettings::rotationOffset, R::kRotationOffset},
    {&LevelSettings::lengthSiblingFalloff, R::kLengthSiblingFalloff},
    {&LevelSettings::bend, R::kBend},
    {&LevelSettings::waveX, R::kWaveX},
    {&LevelSettings::waveZ, R::kWaveZ},
    {&LevelSettings::waveLength, R::kWaveLength},
    {&LevelSettings::bendTwist, R::kBendTwist},
    {&LevelSettings::bendExponent, R::kBendExponent},
    {&LevelSettings::childDistribution, R::kChildDistribution, kLevel7ChildDistributionSource},
    {&LevelSettings::angleFalloffExponent, R::kAngleFalloffExponent},
    {&LevelSettings::randomScale, R::kRandomScale},
    {&LevelSettings::radiusSiblingFalloff, R::kRadiusSiblingFalloff},
    {&LevelSettings::childTipGap, R::kChildTipGap, kLevel7ChildTipGapSource},
    {&LevelSettings::gravityFalloff, R::kGravityFalloff},
    {&LevelSettings::childFollowCurve, R::kChildFollowCurve},
    {&LevelSettings::orderWeight, R::kOrderWeight},
    {&LevelSettings::siblingWeight, R::kSiblingWeight},
    {&LevelSettings::droop, R::kDroop},
    {&LevelSettings::radiusInherit, R::kRadiusInherit},
    {&LevelSettings::rotationRandom, R::kRotationRandom},
    {&LevelSettings::wavePhase, R::kWavePhase},
    {&LevelSettings::alternateTilt, R::kAlternateTilt},
    {&LevelSettings::upAlign, R::kUpAlign, kLevel7UpAlignSource},
};

// Fills one level's settings by walking kLevelRows and forming each parameter id from the row's
// role and a level. `level` runs from 1 to kSettingsLevelCount.
LevelSettings ReadLevel(const host::BaseContainer& data, int level) {
  LevelSettings s;
  for (const LevelRow& row : kLevelRows) {
    // Only level 7 is ever redirected. For `childTipGap`, level 7 reads level 6's setting while
    // level 5 reads its own; for `length`, whose source is 0, level 7 reads level 7.
    const int source = level == kSettingsLevelCount && row.level7Source != 0 ? row.level7Source : level;
    // Id 0 (no member) is never stored, so it reads as 0.
    ReadSettingMember(data, TreeLevelParamId(row.role, source), row.member, s);
  }
  return s;
}

// Keeps the time as a fraction, so no rounding enters before the build does its own arithmetic.
FrameTime TimeOf(const host::BaseTime& time) {
  return {time.Numerator(), time.Denominator()};
}

}  // namespace

// Clones the stored data and wraps the clone in a callable. Both a missing entry and a failed
// clone give an empty sampler, so callers must test the sampler before calling it: an empty
// std::function throws when called.
CurveSampler SplineCurveOf(const host::BaseContainer& data, std::int32_t id) {
  const host::CustomData* stored = data.GetCustomData(id, host::ID_HOST_SPLINE_DATA);
  if (stored == nullptr) return {};
  // Held by shared_ptr because std::function needs a callable that can be copied; copies of the
  // sampler then share this one clone.
  std::shared_ptr<const host::CustomData> copy = stored->Clone();
  if (!copy) return {};
  // The capture by value keeps the clone alive as long as the sampler. The cast relies on the
  // entry having been fetched as ID_HOST_SPLINE_DATA above.
  return [copy](double x) { return static_cast<const host::SplineData&>(*copy).Evaluate(x); };
}

// Resolves what needs the document or the object, then leaves the settings themselves to the
// container overload.
BuilderSettings ReadBuilderSettings(const host::BaseObject& object, const host::BaseDocument& document) {
  const host::BaseContainer& data = object.Data();
  const DocumentClock clock{static_cast<double>(document.GetFps()), TimeOf(document.GetTime()),
                            TimeOf(document.GetMinTime()), TimeOf(document.GetMaxTime())};
  // The three samplers have the same type and are matched by position, so they must stay in the
  // member order of BuilderCurves: level curve, leaf shape, profile. A swap would still compile.
  BuilderCurves curves{SplineCurveOf(data, TREE_LEVEL_CURVE), SplineCurveOf(data, TREE_LEAF_SHAPE_SPLINE),
                       SplineCurveOf(data, TREE_PROFILE_SPLINE)};
  const host::BaseObject* linked = document.ResolveLink(data.GetLink(TREE_TRUNK_PATH));
  // The type is checked before the cast because the link may name any kind of object; an empty
  // link or another type gives nullptr.
  const auto* path = linked != nullptr && linked->GetType() == host::HOST_SPLINE_OBJECT
                         ? static_cast<const host::SplineObject*>(linked)
                         : nullptr;
  BuilderSettings settings = ReadBuilderSettings(data, clock, std::move(curves), path);
  // Set after the call because the container overload sees only `path` and cannot tell an empty
  // link from one to a non-spline object. With such an object linked, `path` is nullptr while
  // `pathLinked` is true.
  settings.trunk.pathLinked = linked != nullptr;
  return settings;
}

// Works without a document or an object, so the settings can be read from a bare container.
// `curves` is taken by value and its samplers are moved into the result.
BuilderSettings ReadBuilderSettings(const host::BaseContainer& data, const DocumentClock& clock,
                                    BuilderCurves curves, const host::SplineObject* path) {
  const auto f = [&data](std::int32_t id) { return data.GetFloat(id); };

  BuilderSettings s;
  s.clock = clock;
  s.detail = ReadSettingRows(data, kDetailRows);

  s.growth = ReadSettingRows(data, kGrowthRows);
  // Must follow the table read, which replaces the whole growth group and would wipe samplers set
  // earlier.
  s.growth.levelCurve = std::move(curves.levelCurve);
  s.growth.leafShape = std::move(curves.leafShape);

  WindSettings& w = s.wind;
  w = ReadSettingRows(data, kWindRows);
  // A whole-number setting that the phases use as a double.
  w.period = data.GetInt32(TREE_WIND_PERIOD);
  // Comes after the table read for the same reason as the samplers above: assigning the wind group
  // would reset it.
  w.trunkExponent = NonNegativeExponent(f(TREE_WIND_TRUNK_EXPONENT));

  s.noise = ReadSettingRows(data, kNoiseRows);

  TrunkSettings& t = s.trunk;
  t = ReadSettingRows(data, kTrunkRows);
  t.profile = std::move(curves.profile);
  // A borrowed pointer: the settings do not own the spline object, so it has to outlive their use.
  t.path = path;
  t.noiseFalloffExponent = NonNegativeExponent(f(TREE_TRUNK_NOISE_FALLOFF_EXPONENT));
  t.waveExponent = NonNegativeExponent(f(TREE_TRUNK_WAVE_EXPONENT));

  s.allLevels = ReadSettingRows(data, kAllLevelRows);
  s.allLevels.gravityExponent = NonNegativeExponent(f(TREE_GRAVITY_EXPONENT));

  // Levels count from 1 and the array from 0: level 1 goes to slot 0 and level 7 to slot 6.
  for (int level = 1; level <= kSettingsLevelCount; ++level) {
    s.levels[static_cast<std::size_t>(level - 1)] = ReadLevel(data, level);
  }

  // Combines settings once so that the later phases share the same products.
  DerivedSettings& v = s.derived;
  // The two scales multiply: a preset scale of 2 with a scale of 0.5 gives 1.
  v.overallScale = f(TREE_PRESET_SCALE) * f(TREE_SCALE);
  // One size setting scales width and length together and so keeps the leaf's proportions: width 4
  // and length 10 at size 0.5 become 2 and 5.
  v.leafWidth = f(TREE_LEAF_WIDTH) * f(TREE_LEAF_SIZE);
  v.leafLength = f(TREE_LEAF_LENGTH) * f(TREE_LEAF_SIZE);
  // The complement of the setting: 0.25 gives a weight of 0.75, and 1 gives 0.
  v.tubeUpWeight = 1.0 - f(TREE_BRANCH_TUBE_UP_Y);
  // Uses the wind group, so it must stay below the wind reads. A flutter of 10 with amount 0.5 and
  // force 2 gives 10; an amount or force of 0 stills the flutter on both axes.
  v.leafFlutterX = f(TREE_LEAF_WIND_FLUTTER_X) * w.amount * w.force;
  v.leafFlutterZ = f(TREE_LEAF_WIND_FLUTTER_Z) * w.amount * w.force;
  // Both cap sizes are stored at a hundredth of the value used here: 0.5 becomes 50.
  v.baseCapUvSize = f(TREE_UV_BASE_CAP_SIZE) * 100.0;
  v.topCapUvSize = f(TREE_UV_TOP_CAP_SIZE) * 100.0;
  return s;
}

}  // namespace verdanix
