// Where the branches of the next level start: C children on each branch of this level, at points spread
// from the child start toward the tip, oriented by the parent's frame or by the parent's curve.
#pragma once

#include <cstdint>

#include "host/array.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/level_pass.h"

namespace verdanix {

// The point index on a parent of P points of each of `childCount` children: trunc(start*P +
// t_k^distribution*(1 - start)*P), at most P - gap - 1, with t_k evenly spaced in [0, 1] (0.5 for a single
// child). A negative distribution exponent counts as 0.
host::IntArray ChildPointIndices(std::int32_t pointsPerBranch, std::int32_t childCount, double childStart,
                                 std::int32_t tipGap, double distribution);

// The attach points and frames of the next level: N x C branches, C siblings per parent. `nextCount` is
// the next level's branch count as the loop allows it (0 when the next level is not grown).
LevelAttachments PlaceNextLevel(const BuilderSettings& settings, const LevelPass& pass,
                                std::int32_t nextCount);

}  // namespace verdanix
