// Per-branch factors of one level (order, sibling, branch noise, weighted noise, angle falloff) and the
// orientation frame of every branch. Both are equal for all points of a branch and are kept once per
// branch: the frame of point b is the frame of branch b / P.
#pragma once

#include <cstdint>
#include <span>

#include "host/array.h"
#include "shared/build_noise.h"
#include "tree/builder/builder_settings.h"

namespace verdanix {

struct BranchFactor {
  double order = 0.0;          // O: sqrt(1 - i/(N - 1)); 0 for a level of one branch
  double sibling = 1.0;        // S: 1 - s/(c - 1); 1 for a single child
  double noise = 0.0;          // n_i: the branch's noise value, centred on 0.5
  double weightedNoise = 0.0;  // q: (n_i - 0.5) weighted by order and sibling
  double angleFalloff = 0.0;   // F: (s/(c - 1))^exponent; 0 for a single child
};
using BranchFactorArray = host::HostArray<BranchFactor>;

// The factors of `branchCount` branches with `siblingCount` (at least 1) children per parent.
BranchFactorArray ComputeBranchFactors(const LevelSettings& level, std::int32_t branchCount,
                                       std::int32_t siblingCount, const BuildNoise& noise,
                                       std::int32_t noiseType, double octaves);

// frame_i = attach_i . RotY(rotation offset) . RotY(turn about the parent) . RotX(branch angle) .
// RotZ(alternate tilt), for every branch, on the animated and on the rest attach frames. `level` holds
// the adjusted parameters (wind-scaled angle). A version whose attach frames are too few stays empty.
void BuildBranchFrames(const LevelSettings& level, const AllLevelSettings& all, std::int32_t siblingCount,
                       std::span<const BranchFactor> factors, const host::MatrixArray& attachFrames,
                       const host::MatrixArray& restAttachFrames, host::MatrixArray& r_frames,
                       host::MatrixArray& r_restFrames);

}  // namespace verdanix
