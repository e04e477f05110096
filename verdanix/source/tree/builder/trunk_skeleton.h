// Second phase of a tree build: the trunk polyline (profile, path, noise, wave, wind, segment limit,
// bend, flattening) in a windy and a windless version, and the trunk point, frame and start point of
// every level-1 branch.
#pragma once

#include <cstdint>

#include "host/array.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"

namespace verdanix {

struct TrunkSkeleton {
  // The trunk with wind, base first: becomes the trunk tube and the visible skeleton.
  host::VectorArray trunkPoints;
  // The same trunk without the wind and without the segment limit; the windless branches grow on it.
  host::VectorArray restTrunkPoints;
  // The points as first placed, before any displacement.
  host::VectorArray rawTrunkPoints;
  // The profile curve at each trunk point; empty when the profile setting holds no curve (readers then
  // use 1.0 for every point).
  host::FloatArray trunkProfile;
  double segmentLength = 0.0;
  double waveSign = 1.0;
  bool followsPath = false;
  host::VectorArray trunkDirections;
  host::VectorArray restTrunkDirections;
  // Per level-1 branch: its trunk point, its frame (without the rotation step, which the level phase
  // applies) and its start point, from the trunk with and without wind.
  host::IntArray trunkChildIndices;
  host::MatrixArray trunkChildFrames;
  host::MatrixArray restTrunkChildFrames;
  host::VectorArray trunkChildPositions;
  host::VectorArray restTrunkChildPositions;
};

// The trunk point index of each level-1 branch for `count` branches on `pointCount` trunk points.
// `childStart` at most 0.999; a negative start, gap or distribution exponent is treated as 0 and every
// index lies on the trunk. A count above `kMaxTreeBranches` gives no index.
host::IntArray LevelOneIndices(std::int32_t pointCount, std::int32_t count, double childStart,
                               std::int32_t tipGap, double distribution);

TrunkSkeleton BuildTrunkSkeleton(const BuilderSettings& settings, const BuildStart& start);

}  // namespace verdanix
