// The working values of one pass of the level loop: what the pass starts from (the level's attach
// points and frames), what it computes on the way, and the level's final points. Every phase of the pass
// reads and writes this struct, so a test can run the phases up to any point and look at it.
#pragma once

#include <cstdint>

#include "host/array.h"
#include "tree/builder/branch_factors.h"
#include "tree/builder/builder_settings.h"

namespace verdanix {

// Where the branches of a level start and how they are oriented, in the animated (windy) and the rest
// (windless) version; one entry per branch.
struct LevelAttachments {
  host::VectorArray points;
  host::VectorArray restPoints;
  host::MatrixArray frames;
  host::MatrixArray restFrames;
  std::int32_t branchCount = 0;   // N
  std::int32_t siblingCount = 0;  // c: children per parent
};

struct LevelPass {
  std::int32_t levelIndex = 0;       // lv, 0 for level 1
  std::int32_t branchCount = 0;      // N
  std::int32_t siblingCount = 0;     // c
  std::int32_t pointsPerBranch = 0;  // P
  double growth = 0.0;               // g, the level's growth value
  LevelSettings params;              // the adjusted parameters of the level
  bool windSwitch = false;
  LevelAttachments attach;

  double lengthFactor = 0.0;           // f_len
  double step = 0.0;                   // straight segment length before factors
  host::VectorArray straightTemplate;  // P points
  host::VectorArray bentTemplate;      // P points
  BranchFactorArray factors;           // N entries
  host::MatrixArray branchFrames;      // N entries, one per branch
  host::MatrixArray restBranchFrames;  // N entries
  host::FloatArray maxSegmentLength;   // K, N entries: every segment of a branch has the same limit
  host::FloatArray windRamp;           // N entries, filled when the branch wind runs

  // N x P points, branch after branch. Before shaping they hold each point's noise and wave
  // displacement; afterwards the final points.
  host::VectorArray branchPoints;
  host::VectorArray restBranchPoints;

  // The gravity a level beyond the seventh starts from.
  double carriedGravity = 0.0;

  // The host had no memory for one of the pass's lists: the level keeps no branches.
  bool outOfMemory = false;
};

// Gives up a pass the host had no memory for: it keeps no branches and no points, so no later phase
// reads a list that was never made.
inline void GiveUpForMemory(LevelPass& r_pass) {
  r_pass.outOfMemory = true;
  r_pass.branchCount = 0;
  r_pass.pointsPerBranch = 0;
  r_pass.branchPoints.Clear();
  r_pass.restBranchPoints.Clear();
}

}  // namespace verdanix
