#include "tree/builder/mesh_settings.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/spline_data.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

CurveSampler SplineCurveOf(const host::BaseContainer& data, std::int32_t id) {
  const host::CustomData* stored = data.GetCustomData(id, host::ID_HOST_SPLINE_DATA);
  if (stored == nullptr) return {};
  std::shared_ptr<const host::CustomData> copy = stored->Clone();
  if (!copy) return {};
  return [copy](double x) { return static_cast<const host::SplineData&>(*copy).Evaluate(x); };
}

TubeUvSettings ReadTubeUv(const host::BaseContainer& data, std::int32_t tileLength, std::int32_t tileAround,
                          std::int32_t flipU, std::int32_t flipV, std::int32_t swap) {
  return {data.GetFloat(tileLength), data.GetFloat(tileAround), data.GetBool(flipU), data.GetBool(flipV),
          data.GetBool(swap)};
}

}  // namespace

MeshSettings ReadMeshSettings(const host::BaseObject& object, const host::BaseDocument& document) {
  const host::BaseContainer& data = object.Data();
  const host::BaseObject* linked = document.ResolveLink(data.GetLink(TREE_TRUNK_SHAPE));
  const auto* shape = linked != nullptr && linked->GetType() == host::HOST_SPLINE_OBJECT
                          ? static_cast<const host::SplineObject*>(linked)
                          : nullptr;
  return ReadMeshSettings(data, SplineCurveOf(data, TREE_LEAF_SIZE_PROFILE), shape);
}

MeshSettings ReadMeshSettings(const host::BaseContainer& data, CurveSampler leafSizeProfile,
                              const host::SplineObject* shape) {
  const auto f = [&data](std::int32_t id) { return data.GetFloat(id); };
  const auto i = [&data](std::int32_t id) { return data.GetInt32(id); };
  const auto b = [&data](std::int32_t id) { return data.GetBool(id); };

  MeshSettings s;
  TrunkMeshSettings& t = s.trunk;
  t.radius = f(TREE_TRUNK_RADIUS);
  t.shape = shape;
  t.shapeOn = b(TREE_TRUNK_SHAPE_ON);
  t.shapeResample = b(TREE_TRUNK_SHAPE_RESAMPLE);
  t.shapeSamples = i(TREE_TRUNK_SHAPE_SAMPLES);
  t.shapeReverse = b(TREE_TRUNK_SHAPE_REVERSE);
  t.shapeFadeExponent = f(TREE_TRUNK_SHAPE_FADE_EXPONENT);
  t.twist = f(TREE_TRUNK_TWIST);
  t.reserved10390 = f(TREE_RESERVED_10390);
  t.reserved10391 = f(TREE_RESERVED_10391);
  t.ribCount = i(TREE_TRUNK_RIB_COUNT);
  t.ribDepth = f(TREE_TRUNK_RIB_DEPTH);
  t.ribFadeExponent = f(TREE_TRUNK_RIB_FADE_EXPONENT);
  t.displaceLift = f(TREE_TRUNK_DISPLACE_LIFT);
  t.displaceFalloffExponent = NonNegativeExponent(f(TREE_TRUNK_DISPLACE_FALLOFF_EXPONENT));
  t.barkAmount = f(TREE_TRUNK_BARK_AMOUNT);
  t.barkScale = f(TREE_TRUNK_BARK_SCALE);
  t.barkStretchY = f(TREE_TRUNK_BARK_STRETCH_Y);
  t.barkNoiseMin = f(TREE_TRUNK_BARK_NOISE_MIN);
  t.barkNoiseMax = f(TREE_TRUNK_BARK_NOISE_MAX);
  t.nodesOn = b(TREE_TRUNK_NODES_ON);
  t.nodeSpacing = i(TREE_TRUNK_NODE_SPACING);
  t.nodeAmount = f(TREE_TRUNK_NODE_AMOUNT);
  t.caps = b(TREE_TRUNK_CAPS);

  s.branches = {f(TREE_RADIUS_FALLOFF_PER_LEVEL), f(TREE_TAPER_EXPONENT), b(TREE_FRUITS_ON)};

  LeafSettings& l = s.leaves;
  l.leavesOn = b(TREE_LEAVES_ON);
  l.startLevel = i(TREE_LEAF_START_LEVEL);
  l.baseGap = std::max(i(TREE_LEAF_BASE_GAP), 0);
  l.directionFlatten = f(TREE_LEAF_DIRECTION_FLATTEN);
  l.sizeFalloff = f(TREE_LEAF_SIZE_FALLOFF);
  l.widthSegments = i(TREE_LEAF_WIDTH_SEGMENTS);
  l.lengthSegments = i(TREE_LEAF_LENGTH_SEGMENTS);
  l.shapeAmount = f(TREE_LEAF_SHAPE_AMOUNT);
  l.fold = f(TREE_LEAF_FOLD);
  l.foldFrequency = f(TREE_LEAF_FOLD_FREQUENCY);
  l.waveAmount = f(TREE_LEAF_WAVE_AMOUNT);
  l.waveFrequency = f(TREE_LEAF_WAVE_FREQUENCY);
  l.curl = f(TREE_LEAF_CURL);
  l.reduction = f(TREE_LEAF_REDUCTION);
  l.trim = f(TREE_LEAF_TRIM);
  l.trimFromEnd = b(TREE_LEAF_TRIM_FROM_END);
  l.interval = std::max(i(TREE_LEAF_INTERVAL), 1);
  l.growth = f(TREE_LEAF_GROWTH);
  l.growthExponent = f(TREE_LEAF_GROWTH_EXPONENT);
  l.sizeProfile = std::move(leafSizeProfile);
  l.sizeRandom = f(TREE_LEAF_SIZE_RANDOM);
  l.randomScale = f(TREE_LEAF_RANDOM_SCALE);
  l.flatten = f(TREE_FLATTEN);
  l.upFromBranch = b(TREE_LEAF_UP_FROM_BRANCH);
  l.directionBeforeGravity = f(TREE_LEAF_DIRECTION_BEFORE_GRAVITY);
  l.alternate = b(TREE_LEAF_ALTERNATE);
  l.rotationStep = f(TREE_LEAF_ROTATION_STEP);
  l.rotationOffset = f(TREE_LEAF_ROTATION_OFFSET);
  l.spiralAngle = f(TREE_LEAF_SPIRAL_ANGLE);
  l.angle = f(TREE_LEAF_ANGLE);
  l.angleFalloff = f(TREE_LEAF_ANGLE_FALLOFF);
  l.angleRandom = f(TREE_LEAF_ANGLE_RANDOM);
  l.pitch = f(TREE_LEAF_PITCH);
  l.pitchRandom = f(TREE_LEAF_PITCH_RANDOM);
  l.alternateRotation = f(TREE_LEAF_ALTERNATE_ROTATION);
  l.windAlign = f(TREE_LEAF_WIND_ALIGN);
  l.windFrequency = f(TREE_LEAF_WIND_FREQUENCY);
  l.windPhaseStep = f(TREE_LEAF_WIND_PHASE_STEP);
  l.windGust = f(TREE_LEAF_WIND_GUST);
  l.windNoiseX = f(TREE_LEAF_WIND_NOISE_X);
  l.windNoiseZ = f(TREE_LEAF_WIND_NOISE_Z);
  l.noiseAmount = f(TREE_LEAF_NOISE_AMOUNT);
  l.groupCount = std::clamp(i(TREE_LEAF_GROUP_COUNT), 0, MAX_LEAF_GROUPS);
  l.shuffleGroups = b(TREE_SHUFFLE_LEAF_GROUPS);

  s.trunkUv = ReadTubeUv(data, TREE_UV_TRUNK_TILE_LENGTH, TREE_UV_TRUNK_TILE_AROUND, TREE_UV_TRUNK_FLIP_U,
                         TREE_UV_TRUNK_FLIP_V, TREE_UV_TRUNK_SWAP);
  s.branchUv = ReadTubeUv(data, TREE_UV_BRANCH_TILE_LENGTH, TREE_UV_BRANCH_TILE_AROUND, TREE_UV_BRANCH_FLIP_U,
                          TREE_UV_BRANCH_FLIP_V, TREE_UV_BRANCH_SWAP);
  s.leafUv = {b(TREE_UV_LEAF_FLIP_U), b(TREE_UV_LEAF_FLIP_V), b(TREE_UV_LEAF_SWAP)};
  s.applyMeshCommand = b(TREE_APPLY_MESH_COMMAND);
  return s;
}

}  // namespace verdanix
