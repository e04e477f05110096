// Candidate points of a scatter build: places on the distribution mesh where a clone may go, in one of
// three modes (random points on the surface, the mesh points, the polygon centres), and the per-polygon
// data of the vertex-map and selection tests.
#pragma once

#include <cstdint>
#include <span>

#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/vertex_map_tag.h"
#include "scatter/scatter_build.h"

namespace verdanix {

// The surface sampling gives up after this many attempts per wanted candidate (at least
// kMinSurfaceAttempts, at most kMaxSurfaceAttempts: a second or two), keeping the candidates accepted so far.
inline constexpr std::int64_t kSurfaceAttemptsPerCandidate = 1000;
inline constexpr std::int64_t kMinSurfaceAttempts = 10'000'000;
inline constexpr std::int64_t kMaxSurfaceAttempts = 100'000'000;

// The weights and lists of the vertex map (when `map` is given) and of the selection (when `selection`
// is given) over the mesh's polygons.
ScatterPolygonData BuildScatterPolygonData(const ScatterSettings& settings, const host::PolygonObject& mesh,
                                           const host::VertexMapTag* map, const host::SelectionTag* selection);

// `count` random points on the surface, area-weighted over two triangles per polygon, drawn from one
// stream seeded with `seed`. `reference` holds one point per mesh point.
ScatterCandidates SampleScatterSurface(const host::PolygonObject& mesh, std::span<const host::Vector> reference,
                                       std::int64_t count, std::int32_t seed, bool byCount, double density);
// One candidate per polygon at the mean of its four corner entries.
ScatterCandidates ScatterPolygonCentres(const host::PolygonObject& mesh, std::span<const host::Vector> reference);
// One candidate per mesh point with its vertex normal and the highest polygon that uses it.
ScatterCandidates ScatterMeshPoints(const host::PolygonObject& mesh, std::span<const host::Vector> reference);

// The candidates of the settings' distribution mode; none for an unknown mode.
ScatterCandidates BuildScatterCandidates(const ScatterInputs& inputs);

}  // namespace verdanix
