#include "tree/builder/builder_settings.h"

#include <memory>
#include <utility>

#include "host/spline_data.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

// Level 7 has no member of these three families and reads another level's member instead.
constexpr int LEVEL7_CHILD_DISTRIBUTION_SOURCE = 2;
constexpr int LEVEL7_CHILD_TIP_GAP_SOURCE = 6;
constexpr int LEVEL7_UP_ALIGN_SOURCE = 6;

class LevelReader {
 public:
  LevelReader(const host::BaseContainer& data, int level) : data_(data), level_(level) {}

  double Float(TreeLevelRole role, int sourceLevel = 0) const {
    return data_.GetFloat(Id(role, sourceLevel));
  }
  std::int32_t Int(TreeLevelRole role, int sourceLevel = 0) const {
    return data_.GetInt32(Id(role, sourceLevel));
  }
  bool Bool(TreeLevelRole role) const { return data_.GetBool(Id(role, 0)); }

 private:
  // Id 0 (no member) is never stored, so it reads as 0.
  std::int32_t Id(TreeLevelRole role, int sourceLevel) const {
    const int level = level_ == SETTINGS_LEVEL_COUNT && sourceLevel != 0 ? sourceLevel : level_;
    return TreeLevelParamId(role, level);
  }

  const host::BaseContainer& data_;
  int level_;
};

LevelSettings ReadLevel(const host::BaseContainer& data, int level) {
  using R = TreeLevelRole;
  const LevelReader r(data, level);
  LevelSettings s;
  s.childCount = r.Int(R::kChildCount);
  s.rotationStep = r.Float(R::kRotationStep);
  s.length = r.Float(R::kLength);
  s.lengthRandom = r.Float(R::kLengthRandom);
  s.angle = r.Float(R::kAngle);
  s.taper = r.Float(R::kTaper);
  s.childStart = r.Float(R::kChildStart);
  s.radius = r.Float(R::kRadius);
  s.gravity = r.Float(R::kGravity);
  s.gravityRandom = r.Float(R::kGravityRandom);
  s.angleRandom = r.Float(R::kAngleRandom);
  s.noiseAmount = r.Float(R::kNoiseAmount);
  s.noiseScale = r.Float(R::kNoiseScale);
  s.angleFalloff = r.Float(R::kAngleFalloff);
  s.lengthOrderFalloff = r.Float(R::kLengthOrderFalloff);
  s.rotationOffset = r.Float(R::kRotationOffset);
  s.lengthSiblingFalloff = r.Float(R::kLengthSiblingFalloff);
  s.bend = r.Float(R::kBend);
  s.waveX = r.Float(R::kWaveX);
  s.waveZ = r.Float(R::kWaveZ);
  s.waveLength = r.Float(R::kWaveLength);
  s.bendTwist = r.Float(R::kBendTwist);
  s.bendExponent = r.Float(R::kBendExponent);
  s.childDistribution = r.Float(R::kChildDistribution, LEVEL7_CHILD_DISTRIBUTION_SOURCE);
  s.angleFalloffExponent = r.Float(R::kAngleFalloffExponent);
  s.randomScale = r.Float(R::kRandomScale);
  s.radiusSiblingFalloff = r.Float(R::kRadiusSiblingFalloff);
  s.childTipGap = r.Int(R::kChildTipGap, LEVEL7_CHILD_TIP_GAP_SOURCE);
  s.gravityFalloff = r.Float(R::kGravityFalloff);
  s.childFollowCurve = r.Bool(R::kChildFollowCurve);
  s.orderWeight = r.Float(R::kOrderWeight);
  s.siblingWeight = r.Float(R::kSiblingWeight);
  s.droop = r.Float(R::kDroop);
  s.radiusInherit = r.Float(R::kRadiusInherit);
  s.rotationRandom = r.Float(R::kRotationRandom);
  s.wavePhase = r.Float(R::kWavePhase);
  s.alternateTilt = r.Float(R::kAlternateTilt);
  s.upAlign = r.Float(R::kUpAlign, LEVEL7_UP_ALIGN_SOURCE);
  return s;
}

// A sampler of the spline-curve data stored under `id`, or an empty sampler when the entry holds none.
CurveSampler CurveOf(const host::BaseContainer& data, std::int32_t id) {
  const host::CustomData* stored = data.GetCustomData(id, host::ID_HOST_SPLINE_DATA);
  if (stored == nullptr) return {};
  std::shared_ptr<const host::CustomData> copy = stored->Clone();
  if (!copy) return {};
  return [copy](double x) { return static_cast<const host::SplineData&>(*copy).Evaluate(x); };
}

FrameTime TimeOf(const host::BaseTime& time) {
  return {time.Numerator(), time.Denominator()};
}

}  // namespace

BuilderSettings ReadBuilderSettings(const host::BaseObject& object, const host::BaseDocument& document) {
  const host::BaseContainer& data = object.Data();
  const DocumentClock clock{static_cast<double>(document.GetFps()), TimeOf(document.GetTime()),
                            TimeOf(document.GetMinTime()), TimeOf(document.GetMaxTime())};
  BuilderCurves curves{CurveOf(data, TREE_LEVEL_CURVE), CurveOf(data, TREE_LEAF_SHAPE_SPLINE),
                       CurveOf(data, TREE_PROFILE_SPLINE)};
  const host::BaseObject* linked = document.ResolveLink(data.GetLink(TREE_TRUNK_PATH));
  const auto* path = linked != nullptr && linked->GetType() == host::HOST_SPLINE_OBJECT
                         ? static_cast<const host::SplineObject*>(linked)
                         : nullptr;
  BuilderSettings settings = ReadBuilderSettings(data, clock, std::move(curves), path);
  settings.trunk.pathLinked = linked != nullptr;
  return settings;
}

BuilderSettings ReadBuilderSettings(const host::BaseContainer& data, const DocumentClock& clock,
                                    BuilderCurves curves, const host::SplineObject* path) {
  const auto f = [&data](std::int32_t id) { return data.GetFloat(id); };
  const auto i = [&data](std::int32_t id) { return data.GetInt32(id); };
  const auto b = [&data](std::int32_t id) { return data.GetBool(id); };

  BuilderSettings s;
  s.clock = clock;

  DetailSettings& d = s.detail;
  d.renderAllLevels = b(TREE_RENDER_ALL_LEVELS);
  d.levelCount = i(TREE_LEVEL_COUNT);
  d.editLevel = i(TREE_EDIT_LEVEL);
  d.trunkSegments = i(TREE_TRUNK_SEGMENTS);
  d.trunkSides = i(TREE_TRUNK_SIDES);
  d.trunkRenderDetail = i(TREE_TRUNK_RENDER_DETAIL);
  d.branchSegments = i(TREE_BRANCH_SEGMENTS);
  d.branchSides = i(TREE_BRANCH_SIDES);
  d.branchRenderDetail = i(TREE_BRANCH_RENDER_DETAIL);
  d.leafPerSegment = i(TREE_LEAF_PER_SEGMENT);
  d.leafLengthSegments = i(TREE_LEAF_LENGTH_SEGMENTS);
  d.buildGeometry = b(TREE_BUILD_GEOMETRY);
  d.buildAllowed = b(TREE_BUILD_ALLOWED);

  GrowthSettings& g = s.growth;
  g.growth = f(TREE_GROWTH);
  g.trunkPhase = f(TREE_GROWTH_TRUNK_PHASE);
  g.trunkLinear = f(TREE_GROWTH_TRUNK_LINEAR);
  g.useLevelCurve = b(TREE_USE_LEVEL_CURVE);
  g.levelCurve = std::move(curves.levelCurve);
  g.leafShape = std::move(curves.leafShape);

  WindSettings& w = s.wind;
  w.baking = b(TREE_WIND_BAKING);
  w.animate = b(TREE_WIND_ANIMATE);
  w.useBakedWind = b(TREE_USE_BAKED_WIND);
  w.keepSkeleton = b(TREE_KEEP_SKELETON);
  w.strength = f(TREE_WIND_STRENGTH);
  w.stiffness = f(TREE_WIND_STIFFNESS);
  w.damping = f(TREE_WIND_DAMPING);
  w.speed = f(TREE_WIND_SPEED);
  w.bakedStrength = f(TREE_BAKED_WIND_STRENGTH);
  w.bakedTime = f(TREE_BAKED_WIND_TIME);
  w.amount = f(TREE_WIND_AMOUNT);
  w.force = f(TREE_WIND_FORCE);
  w.direction = f(TREE_WIND_DIRECTION);
  w.gust = f(TREE_WIND_GUST);
  w.noiseMode = i(TREE_WIND_NOISE_MODE);
  w.noiseOffset = f(TREE_WIND_NOISE_OFFSET);
  w.noiseScale = f(TREE_WIND_NOISE_SCALE);
  w.noiseOctaves = f(TREE_WIND_NOISE_OCTAVES);
  w.noiseRepeat = b(TREE_WIND_NOISE_REPEAT);
  w.period = i(TREE_WIND_PERIOD);
  w.trunkAmount = f(TREE_WIND_TRUNK_AMOUNT);
  w.trunkExponent = NonNegativeExponent(f(TREE_WIND_TRUNK_EXPONENT));
  w.branchShuffle = b(TREE_WIND_BRANCH_SHUFFLE);
  w.branchReverse = b(TREE_WIND_BRANCH_REVERSE);
  w.branchAmount = f(TREE_WIND_BRANCH_AMOUNT);
  w.branchExponent = f(TREE_WIND_BRANCH_EXPONENT);
  w.branchPush = f(TREE_WIND_BRANCH_PUSH);
  w.branchWaveAmount = f(TREE_WIND_BRANCH_WAVE_AMOUNT);
  w.branchWaveFrequency = f(TREE_WIND_BRANCH_WAVE_FREQUENCY);
  w.levelFalloff = f(TREE_WIND_LEVEL_FALLOFF);
  w.levelExponent = f(TREE_WIND_LEVEL_EXPONENT);
  w.startLevel = i(TREE_WIND_START_LEVEL);
  w.keepChildOrientation = b(TREE_WIND_KEEP_CHILD_ORIENTATION);

  NoiseSettings& n = s.noise;
  n.seed = i(TREE_SEED);
  n.noiseTypeEntry = i(TREE_NOISE_TYPE);
  n.octaves = f(TREE_NOISE_OCTAVES);
  n.amountScale = f(TREE_NOISE_AMOUNT_SCALE);
  n.scaleFactor = f(TREE_NOISE_SCALE_FACTOR);

  TrunkSettings& t = s.trunk;
  t.height = f(TREE_TRUNK_HEIGHT);
  t.childStart = f(TREE_TRUNK_CHILD_START);
  t.childCount = i(TREE_TRUNK_CHILD_COUNT);
  t.useExtraChildCount = b(TREE_USE_EXTRA_CHILD_COUNT);
  t.childTipGap = i(TREE_TRUNK_CHILD_TIP_GAP);
  t.childDistribution = f(TREE_TRUNK_CHILD_DISTRIBUTION);
  t.childFollow = f(TREE_TRUNK_CHILD_FOLLOW);
  t.childOffset = f(TREE_TRUNK_CHILD_OFFSET);
  t.profile = std::move(curves.profile);
  t.profileFullLength = b(TREE_PROFILE_FULL_LENGTH);
  t.path = path;
  t.followPath = b(TREE_TRUNK_FOLLOW_PATH);
  t.pathResample = b(TREE_TRUNK_PATH_RESAMPLE);
  t.pathSamples = i(TREE_TRUNK_PATH_SAMPLES);
  t.pathLengthOffset = f(TREE_TRUNK_PATH_LENGTH_OFFSET);
  t.noiseAmount = f(TREE_TRUNK_NOISE_AMOUNT);
  t.noiseScale = f(TREE_TRUNK_NOISE_SCALE);
  t.noiseFade = f(TREE_TRUNK_NOISE_FADE);
  t.noiseFalloffExponent = NonNegativeExponent(f(TREE_TRUNK_NOISE_FALLOFF_EXPONENT));
  t.wavePositive = b(TREE_WAVE_POSITIVE);
  t.waveX = f(TREE_TRUNK_WAVE_X);
  t.waveZ = f(TREE_TRUNK_WAVE_Z);
  t.waveLength = f(TREE_TRUNK_WAVE_LENGTH);
  t.waveExponent = NonNegativeExponent(f(TREE_TRUNK_WAVE_EXPONENT));
  t.bend = f(TREE_TRUNK_BEND);
  t.bendExponent = f(TREE_TRUNK_BEND_EXPONENT);
  t.bendTwist = f(TREE_TRUNK_BEND_TWIST);
  t.flatten = f(TREE_FLATTEN);

  AllLevelSettings& a = s.allLevels;
  a.extraChildCount = i(TREE_EXTRA_CHILD_COUNT);
  a.lengthOffset = f(TREE_ALL_LEVELS_LENGTH_OFFSET);
  a.angleOffset = f(TREE_ALL_LEVELS_ANGLE_OFFSET);
  a.taperOffset = f(TREE_ALL_LEVELS_TAPER_OFFSET);
  a.childStartOffset = f(TREE_ALL_LEVELS_CHILD_START_OFFSET);
  a.radiusOffset = f(TREE_ALL_LEVELS_RADIUS_OFFSET);
  a.gravityOffset = f(TREE_ALL_LEVELS_GRAVITY_OFFSET);
  a.gravityFalloffOffset = f(TREE_ALL_LEVELS_GRAVITY_FALLOFF_OFFSET);
  a.waveXOffset = f(TREE_ALL_LEVELS_WAVE_X_OFFSET);
  a.waveZOffset = f(TREE_ALL_LEVELS_WAVE_Z_OFFSET);
  a.waveLengthOffset = f(TREE_ALL_LEVELS_WAVE_LENGTH_OFFSET);
  a.droopOffset = f(TREE_ALL_LEVELS_DROOP_OFFSET);
  a.childFollowCurve = f(TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE);
  a.rotationRandom = f(TREE_ALL_LEVELS_ROTATION_RANDOM);
  a.alternateTiltSiblingWeight = f(TREE_ALTERNATE_TILT_SIBLING_WEIGHT);
  a.lengthScale = f(TREE_ALL_LEVELS_LENGTH_SCALE);
  a.lengthFalloffPerLevel = f(TREE_LENGTH_FALLOFF_PER_LEVEL);
  a.gravityExponent = NonNegativeExponent(f(TREE_GRAVITY_EXPONENT));

  for (int level = 1; level <= SETTINGS_LEVEL_COUNT; ++level) {
    s.levels[static_cast<std::size_t>(level - 1)] = ReadLevel(data, level);
  }

  DerivedSettings& v = s.derived;
  v.overallScale = f(TREE_PRESET_SCALE) * f(TREE_SCALE);
  v.leafWidth = f(TREE_LEAF_WIDTH) * f(TREE_LEAF_SIZE);
  v.leafLength = f(TREE_LEAF_LENGTH) * f(TREE_LEAF_SIZE);
  v.tubeUpWeight = 1.0 - f(TREE_BRANCH_TUBE_UP_Y);
  v.leafFlutterX = f(TREE_LEAF_WIND_FLUTTER_X) * w.amount * w.force;
  v.leafFlutterZ = f(TREE_LEAF_WIND_FLUTTER_Z) * w.amount * w.force;
  v.baseCapUvSize = f(TREE_UV_BASE_CAP_SIZE) * 100.0;
  v.topCapUvSize = f(TREE_UV_TOP_CAP_SIZE) * 100.0;
  return s;
}

}  // namespace verdanix
