/*
 * Copies the mesh settings out of a container into plain structs. Values that need no treatment go
 * through two tables that pair a struct member with its parameter id; the rest are read one by one
 * afterwards, because they are limited, resolved or moved in. The object overload only resolves
 * the trunk-shape link and the leaf size curve, then hands over to the container overload, which
 * does all the other reading. A table read assigns the whole struct, so the single fields must be
 * set after it.
 */
#include "tree/builder/mesh_settings.h"

#include <algorithm>
#include <utility>

#include "shared/setting_rows.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

// A new plain trunk setting needs a row here as well as its member, or it is never read from the
// container. `shape` and `displaceFalloffExponent` have no row because the reader below sets them
// itself.
constexpr SettingRow<TrunkMeshSettings> kTrunkMeshRows[] = {
    {&TrunkMeshSettings::radius, {TREE_TRUNK_RADIUS}},
    {&TrunkMeshSettings::shapeOn, {TREE_TRUNK_SHAPE_ON}},
    {&TrunkMeshSettings::shapeResample, {TREE_TRUNK_SHAPE_RESAMPLE}},
    {&TrunkMeshSettings::shapeSamples, {TREE_TRUNK_SHAPE_SAMPLES}},
    {&TrunkMeshSettings::shapeReverse, {TREE_TRUNK_SHAPE_REVERSE}},
    {&TrunkMeshSettings::shapeFadeExponent, {TREE_TRUNK_SHAPE_FADE_EXPONENT}},
    {&TrunkMeshSettings::twist, {TREE_TRUNK_TWIST}},
    {&TrunkMeshSettings::reserved10390, {TREE_RESERVED_10390}},
    {&TrunkMeshSettings::reserved10391, {TREE_RESERVED_10391}},
    {&TrunkMeshSettings::ribCount, {TREE_TRUNK_RIB_COUNT}},
    {&TrunkMeshSettings::ribDepth, {TREE_TRUNK_RIB_DEPTH}},
    {&TrunkMeshSettings::ribFadeExponent, {TREE_TRUNK_RIB_FADE_EXPONENT}},
    {&TrunkMeshSettings::displaceLift, {TREE_TRUNK_DISPLACE_LIFT}},
    {&TrunkMeshSettings::barkAmount, {TREE_TRUNK_BARK_AMOUNT}},
    {&TrunkMeshSettings::barkScale, {TREE_TRUNK_BARK_SCALE}},
    {&TrunkMeshSettings::barkStretchY, {TREE_TRUNK_BARK_STRETCH_Y}},
    {&TrunkMeshSettings::barkNoiseMin, {TREE_TRUNK_BARK_NOISE_MIN}},
    {&TrunkMeshSettings::barkNoiseMax, {TREE_TRUNK_BARK_NOISE_MAX}},
    {&TrunkMeshSettings::nodesOn, {TREE_TRUNK_NODES_ON}},
    {&TrunkMeshSettings::nodeSpacing, {TREE_TRUNK_NODE_SPACING}},
    {&TrunkMeshSettings::nodeAmount, {TREE_TRUNK_NODE_AMOUNT}},
    {&TrunkMeshSettings::caps, {TREE_TRUNK_CAPS}},
};

// `baseGap`, `interval`, `sizeProfile` and `groupCount` are left out, as they are limited or moved
// in below. The other values arrive without a limit applied in this function, so a user of the
// segment counts has to handle values below 1 itself.
constexpr SettingRow<LeafSettings> kLeafRows[] = {
    {&LeafSettings::leavesOn, {TREE_LEAVES_ON}},
    {&LeafSettings::startLevel, {TREE_LEAF_START_LEVEL}},
    {&LeafSettings::directionFlatten, {TREE_LEAF_DIRECTION_FLATTEN}},
    {&LeafSettings::sizeFalloff, {TREE_LEAF_SIZE_FALLOFF}},
    {&LeafSettings::widthSegments, {TREE_LEAF_WIDTH_SEGMENTS}},
    {&LeafSettings::lengthSegments, {TREE_LEAF_LENGTH_SEGMENTS}},
    {&LeafSettings::shapeAmount, {TREE_LEAF_SHAPE_AMOUNT}},
    {&LeafSettings::fold, {TREE_LEAF_FOLD}},
    {&LeafSettings::foldFrequency, {TREE_LEAF_FOLD_FREQUENCY}},
    {&LeafSettings::waveAmount, {TREE_LEAF_WAVE_AMOUNT}},
    {&LeafSettings::waveFrequency, {TREE_LEAF_WAVE_FREQUENCY}},
    {&LeafSettings::curl, {TREE_LEAF_CURL}},
    {&LeafSettings::reduction, {TREE_LEAF_REDUCTION}},
    {&LeafSettings::trim, {TREE_LEAF_TRIM}},
    {&LeafSettings::trimFromEnd, {TREE_LEAF_TRIM_FROM_END}},
    {&LeafSettings::growth, {TREE_LEAF_GROWTH}},
    {&LeafSettings::growthExponent, {TREE_LEAF_GROWTH_EXPONENT}},
    {&LeafSettings::sizeRandom, {TREE_LEAF_SIZE_RANDOM}},
    {&LeafSettings::randomScale, {TREE_LEAF_RANDOM_SCALE}},
    {&LeafSettings::flatten, {TREE_FLATTEN}},
    {&LeafSettings::upFromBranch, {TREE_LEAF_UP_FROM_BRANCH}},
    {&LeafSettings::directionBeforeGravity, {TREE_LEAF_DIRECTION_BEFORE_GRAVITY}},
    {&LeafSettings::alternate, {TREE_LEAF_ALTERNATE}},
    {&LeafSettings::rotationStep, {TREE_LEAF_ROTATION_STEP}},
    {&LeafSettings::rotationOffset, {TREE_LEAF_ROTATION_OFFSET}},
    {&LeafSettings::spiralAngle, {TREE_LEAF_SPIRAL_ANGLE}},
    {&LeafSettings::angle, {TREE_LEAF_ANGLE}},
    {&LeafSettings::angleFalloff, {TREE_LEAF_ANGLE_FALLOFF}},
    {&LeafSettings::angleRandom, {TREE_LEAF_ANGLE_RANDOM}},
    {&LeafSettings::pitch, {TREE_LEAF_PITCH}},
    {&LeafSettings::pitchRandom, {TREE_LEAF_PITCH_RANDOM}},
    {&LeafSettings::alternateRotation, {TREE_LEAF_ALTERNATE_ROTATION}},
    {&LeafSettings::windAlign, {TREE_LEAF_WIND_ALIGN}},
    {&LeafSettings::windFrequency, {TREE_LEAF_WIND_FREQUENCY}},
    {&LeafSettings::windPhaseStep, {TREE_LEAF_WIND_PHASE_STEP}},
    {&LeafSettings::windGust, {TREE_LEAF_WIND_GUST}},
    {&LeafSettings::windNoiseX, {TREE_LEAF_WIND_NOISE_X}},
    {&LeafSettings::windNoiseZ, {TREE_LEAF_WIND_NOISE_Z}},
    {&LeafSettings::noiseAmount, {TREE_LEAF_NOISE_AMOUNT}},
    {&LeafSettings::shuffleGroups, {TREE_SHUFFLE_LEAF_GROUPS}},
};

// The braces fill the struct by position, so this order must match the member order of
// `TubeUvSettings`. The five ids share one type too: swapping two of them at a call still compiles
// and reads the wrong setting.
TubeUvSettings ReadTubeUv(const host::BaseContainer& data, std::int32_t tileLength, std::int32_t tileAround,
                          std::int32_t flipU, std::int32_t flipV, std::int32_t swap) {
  return {data.GetFloat(tileLength), data.GetFloat(tileAround), data.GetBool(flipU), data.GetBool(flipV),
          data.GetBool(swap)};
}

}  // namespace

// The type check must come before the static_cast, which does no checking of its own; an
// unresolved link or an object of another type gives nullptr, the same as no shape. The spline
// pointer is borrowed, not owned, so the settings may be used only as long as the linked object
// lives.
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
  MeshSettings s;
  TrunkMeshSettings& t = s.trunk;
  // Replaces the whole trunk struct, so `shape` and the falloff exponent have to be written after
  // this line to survive.
  t = ReadSettingRows(data, kTrunkMeshRows);
  t.shape = shape;
  t.displaceFalloffExponent = NonNegativeExponent(data.GetFloat(TREE_TRUNK_DISPLACE_FALLOFF_EXPONENT));

  // Filled by position as well: the two doubles must stay in the order falloff per level, then
  // taper exponent.
  s.branches = {data.GetFloat(TREE_RADIUS_FALLOFF_PER_LEVEL), data.GetFloat(TREE_TAPER_EXPONENT),
                data.GetBool(TREE_FRUITS_ON)};

  LeafSettings& l = s.leaves;
  l = ReadSettingRows(data, kLeafRows);
  // Negative gaps count as 0, and an interval of 0 or less becomes 1, so later code can divide by
  // the interval. The group count is held to the range 0 to 3; a stored 5 reads as 3.
  l.baseGap = std::max(data.GetInt32(TREE_LEAF_BASE_GAP), 0);
  l.interval = std::max(data.GetInt32(TREE_LEAF_INTERVAL), 1);
  // The sampler was taken by value, so it can be moved; it must not be read again below this
  // point.
  l.sizeProfile = std::move(leafSizeProfile);
  l.groupCount = std::clamp(data.GetInt32(TREE_LEAF_GROUP_COUNT), 0, kMaxLeafGroups);

  s.trunkUv = ReadTubeUv(data, TREE_UV_TRUNK_TILE_LENGTH, TREE_UV_TRUNK_TILE_AROUND, TREE_UV_TRUNK_FLIP_U,
                         TREE_UV_TRUNK_FLIP_V, TREE_UV_TRUNK_SWAP);
  s.branchUv = ReadTubeUv(data, TREE_UV_BRANCH_TILE_LENGTH, TREE_UV_BRANCH_TILE_AROUND, TREE_UV_BRANCH_FLIP_U,
                          TREE_UV_BRANCH_FLIP_V, TREE_UV_BRANCH_SWAP);
  s.leafUv = {data.GetBool(TREE_UV_LEAF_FLIP_U), data.GetBool(TREE_UV_LEAF_FLIP_V), data.GetBool(TREE_UV_LEAF_SWAP)};
  s.applyMeshCommand = data.GetBool(TREE_APPLY_MESH_COMMAND);
  return s;
}

}  // namespace verdanix
