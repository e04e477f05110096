// First phase of a tree build: frames, working counts, extents, trunk and level growth, the sampled
// curves, the wind-strength spring and wind time, and the build's noise object.
#pragma once

#include <cstdint>

#include "host/array.h"
#include "host/math.h"
#include "shared/build_noise.h"
#include "shared/build_start.h"
#include "tree/builder/builder_settings.h"

namespace verdanix {

// Limits that keep user settings from reaching divisions by zero or unbounded allocations.
// Branch levels grown at most (the settings hold seven; levels 8 and 9 continue from the seventh).
constexpr std::int32_t kMaxGrownLevels = 9;
// A trunk or branch polyline has at least two points (fewer would divide by zero along it) and at most
// this many.
constexpr std::int32_t kMinPolylinePoints = 2;
constexpr std::int32_t kMaxPolylinePoints = 4096;
// Sides of a trunk or branch tube, and samples of a curve along a leaf, at most.
constexpr std::int32_t kMaxTubeSides = 4096;
constexpr std::int32_t kMaxCurveSamples = 4096;
// Branches of all grown levels together, and their points, at most. The branch count of a level is the
// product of the child counts below it; a level that would pass either ceiling is not grown, and
// neither is any level after it.
constexpr std::int64_t kMaxTreeBranches = 250000;
constexpr std::int64_t kMaxTreeBranchPoints = 2000000;

// The wind state an object carries from one build to the next.
struct WindState {
  double velocity = 0.0;
  double strength = 0.0;
  double time = 0.0;
};

// The wind's time that passes in one frame, for the branches and the leaves alike.
inline constexpr float kWindTimePerFrame = 4.0f;

struct BuildFrames {
  std::int32_t current = 0;
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// The working values of the first phase; every later phase reads them by these names.
struct BuildStart {
  BuildFrames frames;
  bool renderAllLevels = false;
  bool keepSkeleton = false;
  host::Vector extentsMin;
  host::Vector extentsMax;

  std::int32_t grownLevels = 0;
  std::int32_t trunkPointCount = 0;
  std::int32_t trunkSides = 0;
  std::int32_t branchPointCount = 0;
  std::int32_t branchSides = 0;
  std::int32_t leavesPerSegment = 0;
  bool buildBranches = false;

  double growthFactor = 0.0;
  host::FloatArray levelGrowth;
  host::FloatArray smoothedLevelGrowth;
  host::FloatArray levelCurve;
  host::FloatArray leafOutline;

  // The wind state after this build's step; the object keeps it for the next build.
  WindState wind;
  double buildWindTime = 0.0;

  BuildNoise treeNoise;
  std::int32_t noiseType = 0;
  std::int32_t windNoiseType = 0;
  double windNoiseOffset = 0.0;

  // Trunk settings with their clamps applied.
  double trunkHeight = 0.0;
  double trunkChildStart = 0.0;
  double trunkNoiseSize = 0.0;
  double trunkWaveLength = 0.0;
  double trunkWindAmount = 0.0;
  std::int32_t levelOneBranchCount = 0;
};

// The host noise type of a `TREE_NOISE_TYPE` cycle entry (10289 to 10305); any other entry gives the
// default type of the cycle's default entry 10295.
std::int32_t NoiseTypeOfEntry(std::int32_t entry);

// An index along a polyline: trunc(v) limited to [0, last]; a value that is not a number gives 0.
std::int32_t PointIndex(double v, std::int32_t last);

// Runs the first phase. `wind` is the state the object kept from its previous build; the result holds
// the advanced state.
BuildStart StartBuild(const BuilderSettings& settings, const WindState& wind);

}  // namespace verdanix
