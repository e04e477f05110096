// The relax step of a scatter build: pushes surface candidates away from their close neighbours over a
// number of passes, then optionally lays them back onto the distribution mesh with the ray collider.
#pragma once

#include <cstdint>
#include <span>

#include "host/math.h"
#include "scatter/scatter_build.h"

namespace verdanix {

// The work a relax may do over all its passes, counted per candidate and pass as the cubes it looks in
// plus the neighbours it gathers, weighted by the cost of sorting them. A relax that would do more stops
// where it stands: many passes over few candidates, or a reach so wide that every candidate gathers all
// the others, end within seconds.
inline constexpr std::int64_t kMaxRelaxWork = 400'000'000;

// A pass that moves no point ends the relax early (the passes after it would move nothing either); that
// is no stop.
struct ScatterRelaxOutcome {
  std::int64_t passes = 0;  // whole passes run
  bool stopped = false;     // at the work budget, before every pass asked for had run
};

// The passes alone: `radius` is compared with squared distances; at most `neighbours` + 1 neighbours
// (the first in index order within reach, the point itself among them) are averaged. A negative
// neighbour cap moves nothing.
ScatterRelaxOutcome RelaxScatterPositions(std::span<host::Vector> positions, double radius, std::int32_t iterations,
                                          std::int32_t neighbours, std::int64_t workBudget = kMaxRelaxWork);

// The direction of the projection ray of candidate `index` when the rays are not vertical.
host::Vector ScatterProjectionDirection(std::int64_t index);

// The whole step, when the settings ask for it (relax on, radius above 0, surface mode): the passes, then
// the projection. A candidate whose ray misses is dropped. A relax stopped at the work budget is still
// projected.
ScatterRelaxOutcome RelaxScatterCandidates(const ScatterInputs& inputs, ScatterCandidates& candidates,
                                           ScatterList<std::int32_t>& keep);

// Whether the settings ask for the relax step, and for its projection.
bool ScatterRelaxRuns(const ScatterSettings& settings);
bool ScatterRelaxProjects(const ScatterSettings& settings);

}  // namespace verdanix
