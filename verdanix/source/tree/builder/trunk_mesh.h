// The trunk tube: a ring around every trunk point (optionally a custom cross-section, ribs, twist), bark
// noise and node bulges pushed outwards, optional caps at both ends, and its texture coordinates. The
// tube becomes the root polygon object of the tree.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "host/array.h"
#include "host/objects.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/mesh_settings.h"
#include "tree/builder/trunk_skeleton.h"

namespace verdanix {

struct TrunkMesh {
  std::unique_ptr<host::PolygonObject> object;  // nullptr when the host could not make it
  std::int32_t quadCount = 0;                   // (R - 1) x S
  std::int32_t capCount = 0;
  host::VectorArray baseRing;  // the first S tube points, unscaled
  host::VectorArray topRing;   // the tube points of the last ring, unscaled
  bool outOfMemory = false;    // the host had no memory for the skeleton, the tube or the object
};

// Cap polygons of a trunk of `sides` sides: 0 without caps or with fewer than three sides.
std::int32_t TrunkCapCount(bool caps, std::int32_t sides);

// Writes the TrunkCapCount(true, sides) cap polygons: each base polygon followed by its top twin, whose
// corners are `topRingStart` further on.
void WriteCapPolygons(std::int32_t sides, std::int32_t topRingStart, std::span<host::Polygon> r_polygons);

// The bulge of a node on ring `ring` with a node every `spacing` rings (a spacing below 1 counts as 1):
// 0.5 on a node ring, 0 half way between two nodes.
double NodeBulge(std::int32_t ring, std::int32_t spacing);

// The custom cross-section: S points of the shape spline (evenly along its length when resampled, else at
// t = i/S of its first segment), reversed when asked. Empty when the cross-section is not in use.
host::VectorArray TrunkShapePoints(const TrunkMeshSettings& settings, std::int32_t sides);

// Pushes every tube point outwards from its trunk point by the bark noise (sampled on `plainTube`) and
// the node bulges, fading towards the top.
void DisplaceTrunkTube(const TrunkMeshSettings& settings, std::span<const host::Vector> trunkPoints,
                       std::span<const host::Vector> plainTube, std::int32_t sides, std::span<host::Vector> r_tube);

// The trunk object with its polygons and UVW tag; the scaled points extend `r_extentsMin`/`r_extentsMax`.
TrunkMesh BuildTrunkMesh(const BuilderSettings& settings, const MeshSettings& mesh, const BuildStart& start,
                         const TrunkSkeleton& trunk, host::Vector& r_extentsMin, host::Vector& r_extentsMax);

// Extends the extents by extents taken over further points, starting from +infinity and -infinity. The
// result is the one extending point by point over those points gives, to the bit: of equal values either
// way the first one met stays.
inline void MergeExtents(const host::Vector& min, const host::Vector& max, host::Vector& r_min, host::Vector& r_max) {
  r_min.x = std::min(r_min.x, min.x);
  r_min.y = std::min(r_min.y, min.y);
  r_min.z = std::min(r_min.z, min.z);
  r_max.x = std::max(r_max.x, max.x);
  r_max.y = std::max(r_max.y, max.y);
  r_max.z = std::max(r_max.z, max.z);
}

// Lowers `r_min` and raises `r_max` to contain `p`, component by component: a point is its own extents.
inline void ExtendExtents(const host::Vector& p, host::Vector& r_min, host::Vector& r_max) {
  MergeExtents(p, p, r_min, r_max);
}

}  // namespace verdanix
