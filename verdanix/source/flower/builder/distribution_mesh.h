// The distribution mesh of a flower build: the linked object converted to its current state, its
// triangles with their area weights and the polygon selection that filters the plants.
#pragma once

#include <cstdint>

#include "flower/builder/flower_settings.h"
#include "host/array.h"
#include "host/document.h"
#include "host/math.h"
#include "host/objects.h"

namespace verdanix::flower {

inline constexpr char kNotAPolygonMeshError[] =
    "Bloomweave Error: Please select a polygon mesh as a distribution geometry!";

// One triangle of the mesh: corner point indices and its share of the mesh's whole area (not a number
// when every triangle has zero area).
struct MeshTriangle {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  double weight = 0.0;
};

struct DistributionMesh {
  host::Matrix matrix;  // the converted object's matrix
  host::VectorArray points;
  // Triangle 2k is (a, b, c) and triangle 2k + 1 is (c, d, a) of polygon k.
  host::HostArray<MeshTriangle> triangles;
  std::int32_t polygonCount = 0;
  // With a selection filter: per polygon, 1 when the plants standing on it pass.
  bool filtersBySelection = false;
  host::HostArray<std::uint8_t> passesSelection;
};

enum class DistributionMode : std::uint8_t {
  kDisc,          // no usable link: the plants stand on two golden-angle discs
  kMesh,          // the mesh is ready
  kNotPolygon,    // the converted object is no polygon mesh (reported on the console)
  kTooFewPoints,  // it has fewer than three points (the build ends without a word)
};

// The triangles of `polygons` over `points`, weighted by the areas measured on `areaPoints` (the same
// indices). Polygons whose corners fall outside `areaPoints` or `points` add triangles of zero area.
host::HostArray<MeshTriangle> TriangulateWeighted(std::span<const host::Polygon> polygons,
                                                  std::span<const host::Vector> areaPoints, std::int32_t pointCount);

// Prepares the mesh of the build: mesh mode needs the distribution object on and a linked object in
// `document`. The object is copied into a temporary document and converted to its current state twice,
// there (result A, whose points weigh the triangles) and in `document` (result B, whose points and
// polygons carry the plants). Areas are measured on B when A is not a polygon object with B's points.
DistributionMode PrepareDistribution(const DistributionSettings& settings, const host::BaseContainer& data,
                                     host::BaseDocument& document, DistributionMesh& r_mesh);

}  // namespace verdanix::flower
