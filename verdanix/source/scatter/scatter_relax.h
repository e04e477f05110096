// The relax step of a scatter build: pushes surface candidates away from their close neighbours over a
// number of passes, then optionally lays them back onto the distribution mesh with the ray collider.
#pragma once

#include <cstdint>
#include <vector>

#include "host/math.h"
#include "scatter/scatter_build.h"

namespace verdanix {

// The passes alone: `radius` is compared with squared distances; at most `neighbours` + 1 neighbours
// (the first in index order within reach, the point itself among them) are averaged. A negative
// neighbour cap moves nothing.
void RelaxScatterPositions(std::vector<host::Vector>& positions, double radius, std::int32_t iterations,
                           std::int32_t neighbours);

// The direction of the projection ray of candidate `index` when the rays are not vertical.
host::Vector ScatterProjectionDirection(std::int64_t index);

// The whole step, when the settings ask for it (relax on, radius above 0, surface mode): the passes, then
// the projection. A candidate whose ray misses is dropped.
void RelaxScatterCandidates(const ScatterInputs& inputs, ScatterCandidates& candidates,
                            std::vector<std::int32_t>& keep);

}  // namespace verdanix
