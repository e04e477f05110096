// The metaball object: a blobby surface around the points of its child splines.
//
// The metaball is a generator of the host itself; its child splines are its inputs. Every point of a
// child spline (in the metaball's space, through the child's matrix) carries the field
// (1 - d^2 / R^2)^2 within R = 2 x the hull value (setting 1000) and 0 beyond. The surface is where the
// summed field reaches 0.5625, the field of a lone point at one hull value: a lone point becomes a sphere
// whose radius is the hull value, and points closer than twice that merge into one body. The surface is
// sampled on a grid whose cells are the render subdivision (setting 1002) wide; this host has no viewport,
// so the editor subdivision (1001) is kept but not used. The grid and the work of filling it are capped:
// when a surface would need more, its cells are widened and a console line says so.
//
// The surface is a polygon object of quads (one point per grid cell the surface crosses, placed at the
// mean of the crossings on the cell's edges; one quad per grid edge the surface crosses), whose corners
// run so that the normal of the host's polygon rule points out of the body. It is the metaball's cache,
// in the metaball's space, and is rebuilt when the metaball or anything below it changes.
#pragma once

#include <cstdint>
#include <memory>

#include "host/objects.h"

namespace host {

constexpr std::int32_t HOST_METABALL_OBJECT = 5125;
// Float settings of the metaball.
constexpr std::int32_t HOST_METABALL_HULL = 1000;
constexpr std::int32_t HOST_METABALL_EDITOR_SUBDIVISION = 1001;
constexpr std::int32_t HOST_METABALL_RENDER_SUBDIVISION = 1002;

// Grid samples of one surface, at most, and field samples written by all points together, at most.
constexpr std::int64_t kMetaballMaxGridSamples = std::int64_t{1} << 24;
// A surface around a point further than this from the metaball's origin in any coordinate is not built
// (a console line names the metaball): no grid can span such points, and the sums of its positions would
// pass the range of numbers.
constexpr double kMetaballMaxCoordinate = 1e15;
constexpr std::int64_t kMetaballMaxFieldWork = std::int64_t{1} << 27;

// The surface of a metaball object from its settings and child splines; nullptr when there is nothing
// to enclose (no points, a hull value or subdivision that is not a positive number).
std::unique_ptr<PolygonObject> BuildMetaballSurface(const BaseObject& metaball);

// The evaluation's pass for a metaball: rebuilds its cache when it has none or the metaball or anything
// below it changed since. True when the cache was rebuilt.
bool EvaluateMetaball(BaseObject& metaball);

}  // namespace host
