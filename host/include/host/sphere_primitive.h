// The sphere primitive object and its polygon form.
//
// This host builds only the hexahedron sphere: a cube whose faces are split into `segments` x `segments`
// quads, every lattice point pushed out onto the sphere by normalising it and scaling by the radius. Points
// on the cube's edges and corners are shared by the faces that meet there, so the mesh is closed and
// welded: 6·s² quads over 6·s² + 2 points. Quads wind counter-clockwise seen from outside, so the normals
// of the geometry library point outward. The other sphere types of the real host are not built here; a
// sphere of another type polygonises like the hexahedron sphere.
//
// The polygon form carries texture coordinates in a UVW tag, as the real host's sphere does. The real
// host's mapping of its hexahedron sphere is not known; this host maps latitude and longitude of each
// point's direction from the centre, whatever the radius:
//   u = 0.5 + atan2(x, -z) / 2π   0.5 facing -z, 0.75 at +x, 0.25 at -x, the seam (0 and 1) facing +z
//   v = acos(y / |p|) / π          0 at the top pole (+y), 1 at the bottom pole
//   w = 0
// so an image wraps once around the sphere and reads left to right seen from outside. Each quad's corners
// are moved by whole turns to lie within half a turn of the quad's own longitude: quads along the seam
// reach a little below 0 or beyond 1 instead of spanning the whole image. A corner on a pole takes the
// quad's longitude; a quad centred on a pole (odd segment counts) takes its first corner's.
#pragma once

#include <cstdint>
#include <memory>

#include "host/objects.h"

namespace host {

constexpr std::int32_t HOST_SPHERE_PRIMITIVE = 5160;
// Parameters (int32 each, as its callers write them).
constexpr std::int32_t HOST_SPHERE_RADIUS = 1110;
constexpr std::int32_t HOST_SPHERE_SEGMENTS = 1111;
constexpr std::int32_t HOST_SPHERE_TYPE = 1112;
// Values of HOST_SPHERE_TYPE.
constexpr std::int32_t HOST_SPHERE_TYPE_HEXAHEDRON = 2;
// The segment count is held to [1, HOST_SPHERE_MAX_SEGMENTS]: 1000 segments are 6,000,002 points.
constexpr std::int32_t HOST_SPHERE_MAX_SEGMENTS = 1000;

// A new sphere primitive: radius 100, 24 segments, hexahedron type.
std::unique_ptr<BaseObject> AllocSpherePrimitive();

// The polygon form of a sphere primitive, named like it, with its UVW tag; nullptr when `sphere` is no
// sphere primitive or memory fails (without memory for the tag alone, the sphere comes without it).
std::unique_ptr<PolygonObject> PolygonizeSphere(const BaseObject& sphere);

}  // namespace host
