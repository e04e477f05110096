// Stand-in extension (docs/host.md), for the host's own sphere: the latitude and longitude texture
// coordinates the sphere gives the direction of each of its points (see host/sphere_primitive.h):
//   u = 0.5 + atan2(x, -z) / 2π,   v = atan2(sqrt(x² + z²), y) / π
// with the arc tangents of portable::Atan2.
#pragma once

#include <span>

#include "host/math.h"
#include "host/uvw_tag.h"

namespace host {

// The coordinates of one direction.
UVCoordinate DirectionTextureCoordinate(const Vector& direction);
// Its u alone.
double DirectionLongitudeU(const Vector& direction);

// The coordinates of every direction into `r_values` (as many as both spans hold): the bits of
// DirectionTextureCoordinate, several directions side by side in vector lanes where they run.
void DirectionTextureCoordinates(std::span<const Vector> directions, std::span<UVCoordinate> r_values);

}  // namespace host
