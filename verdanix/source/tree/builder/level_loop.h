// The level loop: grows the branch levels one after another, each on the points of the one before (level
// 1 on the trunk), and hands every grown level on to the tube, skeleton and leaf stages.
#pragma once

#include <cstdint>
#include <vector>

#include "host/array.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/level_pass.h"
#include "tree/builder/tree_build_progress.h"
#include "tree/builder/trunk_skeleton.h"

namespace verdanix {

// What a later stage needs of one grown level. Points are N x P, branch after branch; frames and factors
// one per branch (point b belongs to branch b / P).
struct GrownLevel {
  std::int32_t levelIndex = 0;
  std::int32_t branchCount = 0;      // N
  std::int32_t siblingCount = 0;     // c
  std::int32_t pointsPerBranch = 0;  // P
  double growth = 0.0;
  // The adjusted parameters; the tubes read radius, taper, radiusSiblingFalloff and radiusInherit.
  LevelSettings params;
  BranchFactorArray factors;
  host::MatrixArray branchFrames;
  host::MatrixArray restBranchFrames;
  host::VectorArray branchPoints;
  host::VectorArray restBranchPoints;
};

struct GrownBranches {
  // One entry per level pass, level 1 first (a level without branches has N = 0 and empty arrays).
  std::vector<GrownLevel> levels;
  // Each level's growth value once per branch, level after level.
  host::FloatArray branchGrowthList;
  // The final points of every branch of every level, in level order (the object's snow points).
  host::VectorArray allBranchPoints;
  host::IntArray levelBranchCounts;
  // A level's branch count would have passed `kMaxTreeBranches` or `kMaxTreeBranchPoints`: that level
  // and the ones after it have no branches.
  bool reachedCeiling = false;
  // The host had no memory for a level's lists: that level, or the one after it, has no branches.
  bool outOfMemory = false;
};

// The attach points and frames of level 1 from the trunk stage: N = the level-1 branch count, all
// siblings of the trunk; no branches when the count is not positive or passes the ceilings.
LevelAttachments LevelOneAttachments(const BuildStart& start, const TrunkSkeleton& trunk);

// The first part of a pass: adjusted parameters, switches, per-branch factors and branch frames.
// `params` are the level's settings (levels 1 to 7) or the previous pass's carried values.
LevelPass BeginLevelPass(const BuilderSettings& settings, const BuildStart& start, std::int32_t levelIndex,
                         LevelSettings params, LevelAttachments attach);

// The shaping part of a pass: templates, point noise and waves, shaping, gravity, branch wind and the
// segment limit. Afterwards `branchPoints` and `restBranchPoints` hold the level's final points.
void ShapeLevel(const BuilderSettings& settings, const BuildStart& start, double waveSign, LevelPass& r_pass);

// The branch count of the next level, N x C, or 0 when C or N is not positive or when the totals so far
// plus the next level would pass a ceiling.
std::int32_t NextBranchCount(std::int32_t branchCount, std::int32_t childCount, std::int32_t pointsPerBranch,
                             std::int64_t branchesSoFar, std::int64_t pointsSoFar, bool& r_reachedCeiling);

// Runs every pass of the loop; nothing when branches are not built or no level is grown. Each pass is
// reported to `progress` when one is given.
GrownBranches GrowBranchLevels(const BuilderSettings& settings, const BuildStart& start, const TrunkSkeleton& trunk,
                               const TreeBuildProgress* progress = nullptr);

}  // namespace verdanix
