// What the tree generator keeps of its last build. The next build reads its wind state; the viewport
// draws its skeleton inside its extents; the output pass places snow, fruits and attachments on its
// points; the buttons read its counts. A build returns the record in one piece and the generator stores
// it in one assignment.
#pragma once

#include <array>
#include <cstdint>

#include "host/array.h"
#include "host/math.h"
#include "host/tags.h"
#include "tree/builder/build_start.h"

namespace verdanix {

inline constexpr int kTreeSkeletonLevels = 7;

struct TreeBuildRecord {
  // The build's frames. The output pass also writes the current frame, and a wind bake the first and last.
  BuildFrames frames;
  WindState wind;                // the wind-strength spring and the wind time after the build's step
  bool keepSkeleton = false;     // TREE_KEEP_SKELETON as the build saw it
  bool renderAllLevels = false;  // TREE_RENDER_ALL_LEVELS at the start of the build
  host::Vector extentsMin;       // corners of the tree's extent box
  host::Vector extentsMax;

  host::VectorArray trunkSkeleton;                                    // trunk skeleton points, base first
  host::VectorArray trunkDirections;                                  // unit direction at each trunk skeleton point
  host::FloatArray trunkProfile;                                      // TREE_PROFILE_SPLINE sampled at each trunk point
  host::VectorArray trunkBaseRing;                                    // the trunk tube's first ring
  host::VectorArray trunkTopRing;                                     // the trunk tube's points from its last ring on
  std::array<host::VectorArray, kTreeSkeletonLevels> levelSkeletons;  // final branch points per level
  std::int32_t storedBranchPoints = 0;  // points per branch in snowPoints, levelSkeletons and fruitPoints
  host::IntArray levelBranchCounts;     // branches of each grown level, level 1 first
  host::VectorArray snowPoints;         // final points of every branch of every grown level
  host::VectorArray fruitPoints;        // final points of the last grown level's branches
  host::MatrixArray fruitFrames;        // frame of each fruit point

  std::int32_t leafCount = 0;
  std::int32_t leafPolygonCount = 0;
  std::int32_t trunkPolygonCount = 0;
  std::int32_t capPolygonCount = 0;
  std::int32_t branchPolygonCount = 0;
  // Selections of the build, owned by its result.
  host::BaseTag* trunkSelection = nullptr;
  host::BaseTag* capSelection = nullptr;
  host::BaseTag* branchSelection = nullptr;
  std::array<host::BaseTag*, 3> leafSelections{};
};

}  // namespace verdanix
