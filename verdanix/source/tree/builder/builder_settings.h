// Everything one tree build reads from the object's settings and its document, read once at the start of
// the build into plain values grouped by the part of the tree they shape. The phases take this struct and
// never touch the container; tests fill it directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/container.h"
#include "host/document.h"
#include "host/objects.h"
#include "shared/build_start.h"
#include "shared/held_settings.h"

namespace verdanix {

// Per-level settings exist for branch levels 1 to 7; levels 8 and 9 continue from level 7's values.
constexpr int kSettingsLevelCount = 7;

// A spline-curve setting evaluated at a position: gives the curve's Y. Empty when the setting holds no
// spline-curve data.
using CurveSampler = std::function<double(double)>;

// A sampler of the spline-curve data stored under `id` (it holds its own copy), or an empty sampler when
// the entry holds none.
CurveSampler SplineCurveOf(const host::BaseContainer& data, std::int32_t id);

// How many points, sides and levels the build makes (the raw settings; the counts phase derives the
// working counts from them).
struct DetailSettings {
  bool renderAllLevels = false;
  std::int32_t levelCount = 0;
  std::int32_t editLevel = 0;
  std::int32_t trunkSegments = 0;
  std::int32_t trunkSides = 0;
  std::int32_t trunkRenderDetail = 0;
  std::int32_t branchSegments = 0;
  std::int32_t branchSides = 0;
  std::int32_t branchRenderDetail = 0;
  std::int32_t leafPerSegment = 0;
  std::int32_t leafLengthSegments = 0;
  bool buildGeometry = false;
  bool buildAllowed = false;
};

struct GrowthSettings {
  double growth = 0.0;
  double trunkPhase = 0.0;
  double trunkLinear = 0.0;
  bool useLevelCurve = false;
  CurveSampler levelCurve;
  CurveSampler leafShape;
};

struct WindSettings {
  bool baking = false;
  bool animate = false;
  bool useBakedWind = false;
  bool keepSkeleton = false;
  double strength = 0.0;
  double stiffness = 0.0;
  double damping = 0.0;
  double speed = 0.0;
  double bakedStrength = 0.0;
  double bakedTime = 0.0;
  double amount = 0.0;
  double force = 0.0;
  double direction = 0.0;  // degrees
  double gust = 0.0;
  std::int32_t noiseMode = 0;
  double noiseOffset = 0.0;
  double noiseScale = 0.0;
  double noiseOctaves = 0.0;
  bool noiseRepeat = false;
  double period = 0.0;
  double trunkAmount = 0.0;
  double trunkExponent = 0.0;
  bool branchShuffle = false;
  bool branchReverse = false;
  double branchAmount = 0.0;
  double branchExponent = 0.0;
  double branchPush = 0.0;
  double branchWaveAmount = 0.0;
  double branchWaveFrequency = 0.0;
  double levelFalloff = 0.0;
  double levelExponent = 0.0;
  std::int32_t startLevel = 0;
  bool keepChildOrientation = false;
};

struct NoiseSettings {
  std::int32_t seed = 0;
  std::int32_t noiseTypeEntry = 0;  // the cycle entry id of the shape noise type
  double octaves = 0.0;
  double amountScale = 0.0;
  double scaleFactor = 0.0;
};

struct TrunkSettings {
  double height = 0.0;
  double childStart = 0.0;
  std::int32_t childCount = 0;
  bool useExtraChildCount = false;
  std::int32_t childTipGap = 0;
  double childDistribution = 0.0;
  double childFollow = 0.0;
  double childOffset = 0.0;
  CurveSampler profile;
  bool profileFullLength = false;
  // The spline object linked as the trunk's path, when the link holds a spline object; else nullptr.
  const host::SplineObject* path = nullptr;
  // The trunk-path link names an object of any type. Following the path turns the trunk rings' reference
  // axis to Z whenever the link is set, also when the object is no spline and the trunk stays straight.
  bool pathLinked = false;
  bool followPath = false;
  bool pathResample = false;
  std::int32_t pathSamples = 0;
  double pathLengthOffset = 0.0;
  double noiseAmount = 0.0;
  double noiseScale = 0.0;
  double noiseFade = 0.0;
  double noiseFalloffExponent = 0.0;
  bool wavePositive = false;
  double waveX = 0.0;
  double waveZ = 0.0;
  double waveLength = 0.0;
  double waveExponent = 0.0;
  double bend = 0.0;  // degrees
  double bendExponent = 0.0;
  double bendTwist = 0.0;  // degrees
  double flatten = 0.0;
};

// The raw per-level roles of one of levels 1 to 7 (angles in degrees).
struct LevelSettings {
  std::int32_t childCount = 0;
  double rotationStep = 0.0;
  double length = 0.0;
  double lengthRandom = 0.0;
  double angle = 0.0;
  double taper = 0.0;
  double childStart = 0.0;
  double radius = 0.0;
  double gravity = 0.0;
  double gravityRandom = 0.0;
  double angleRandom = 0.0;
  double noiseAmount = 0.0;
  double noiseScale = 0.0;
  double angleFalloff = 0.0;
  double lengthOrderFalloff = 0.0;
  double rotationOffset = 0.0;
  double lengthSiblingFalloff = 0.0;
  double bend = 0.0;
  double waveX = 0.0;
  double waveZ = 0.0;
  double waveLength = 0.0;
  double bendTwist = 0.0;
  double bendExponent = 0.0;
  double childDistribution = 0.0;
  double angleFalloffExponent = 0.0;
  double randomScale = 0.0;
  double radiusSiblingFalloff = 0.0;
  std::int32_t childTipGap = 0;
  double gravityFalloff = 0.0;
  bool childFollowCurve = false;
  double orderWeight = 0.0;
  double siblingWeight = 0.0;
  double droop = 0.0;
  double radiusInherit = 0.0;
  double rotationRandom = 0.0;
  double wavePhase = 0.0;
  double alternateTilt = 0.0;
  double upAlign = 0.0;
};

// Settings that act on every branch level.
struct AllLevelSettings {
  std::int32_t extraChildCount = 0;
  double lengthOffset = 0.0;
  double angleOffset = 0.0;
  double taperOffset = 0.0;
  double childStartOffset = 0.0;
  double radiusOffset = 0.0;
  double gravityOffset = 0.0;
  double gravityFalloffOffset = 0.0;
  double waveXOffset = 0.0;
  double waveZOffset = 0.0;
  double waveLengthOffset = 0.0;
  double droopOffset = 0.0;
  double childFollowCurve = 0.0;  // a number tested against zero
  double rotationRandom = 0.0;
  double alternateTiltSiblingWeight = 0.0;
  double lengthScale = 0.0;
  double lengthFalloffPerLevel = 0.0;
  double gravityExponent = 0.0;
};

// Settings the later phases (tubes, leaves, trunk mesh) use, formed once here.
struct DerivedSettings {
  double overallScale = 0.0;
  double leafWidth = 0.0;
  double leafLength = 0.0;
  double tubeUpWeight = 0.0;
  double leafFlutterX = 0.0;
  double leafFlutterZ = 0.0;
  double baseCapUvSize = 0.0;
  double topCapUvSize = 0.0;
};

struct BuilderSettings {
  DocumentClock clock;
  DetailSettings detail;
  GrowthSettings growth;
  WindSettings wind;
  NoiseSettings noise;
  TrunkSettings trunk;
  AllLevelSettings allLevels;
  std::array<LevelSettings, kSettingsLevelCount> levels{};
  DerivedSettings derived;
};

// The curve settings as samplers, resolved by the caller from the container's spline-curve data.
struct BuilderCurves {
  CurveSampler levelCurve;
  CurveSampler leafShape;
  CurveSampler profile;
};

// Reads every setting the build uses from the object's container. Level 7 takes CHILD_DISTRIBUTION from
// level 2 and CHILD_TIP_GAP and UP_ALIGN from level 6, which have no level-7 setting; level 1 has no
// RADIUS_INHERIT and reads it as 0. `path` is the spline object of the trunk-path link (nullptr when the
// link is empty or holds another type); `trunk.pathLinked` is left off.
BuilderSettings ReadBuilderSettings(const host::BaseContainer& data, const DocumentClock& clock,
                                    BuilderCurves curves, const host::SplineObject* path);

// The same for a tree object in its document: the document's frame rate and times, the curve settings'
// spline data (each curve sampler holds its own copy), and the trunk-path link resolved in the document
// (used only when it holds a spline object).
BuilderSettings ReadBuilderSettings(const host::BaseObject& object, const host::BaseDocument& document);

}  // namespace verdanix
