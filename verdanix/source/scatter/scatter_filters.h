// The keep tests and scale falloffs of a scatter build's candidates, and their hue jitter.
#pragma once

#include <vector>

#include "host/math.h"
#include "scatter/scatter_build.h"

namespace verdanix {

// keep = 1, scale = 1 and one hue-jitter draw per candidate from a stream seeded with the scatter seed.
ScatterKeepData StartScatterKeepData(std::size_t count, std::int32_t seed);

// Runs every enabled test on every candidate (no early exit) and stores |scale|.
void ApplyScatterFilters(const ScatterInputs& inputs, const ScatterCandidates& candidates,
                         const ScatterPolygonData& polygons, ScatterKeepData& keep);

// The names of the keep tests ApplyScatterFilters runs with these inputs, in the order it runs them.
std::vector<const char*> ScatterKeepTestNames(const ScatterInputs& inputs, const ScatterPolygonData& polygons);

// The view test of a point at world position `w` against a view source at `sourcePosition` turned by the
// rotation vector `sourceRotation`: false when the point is dropped.
bool PassesScatterViewTest(const host::Vector& w, const host::Vector& sourcePosition,
                           const host::Vector& sourceRotation, double threshold);

}  // namespace verdanix
