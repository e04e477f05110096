// The clone transforms of a scatter build: the grow ramp over the candidates and the matrix of every
// kept candidate, with its child and colour.
#pragma once

#include <cstdint>
#include <vector>

#include "host/math.h"
#include "scatter/scatter_build.h"
#include "scatter/scatter_clones.h"

namespace verdanix {

// One grow factor per index: the power ramp when `ramp` is on, else the segment fractions. Without the
// geometry library (no values) every factor is 1.
ScatterList<double> ScatterGrowRamp(const ScatterSettings& settings, std::int64_t count);

// The reference vector that fixes a frame's turn about its up direction, by align axis 0, 1 or 2.
host::Vector ScatterAlignReference(std::int32_t axis);

// `frame` turned about its own X, Y and Z axes by `angles` (degrees; a vector turns about Z first).
host::Matrix ScatterTurnFrame(const host::Matrix& frame, const host::Vector& angles);

// A clone for every kept candidate, in candidate order (normals are turned in place when the normals
// are global). Stops at the first clone the clone arrays refuse, and then gives those before it, not
// complete.
ScatterClones PlaceScatterClones(const ScatterInputs& inputs, ScatterCandidates& candidates,
                                 const ScatterKeepData& keep, const ScatterList<double>& grow);

}  // namespace verdanix
