// The meshes of an evaluated document as a writer sees them: world-space points, polygons, texture
// coordinates and named polygon selections, one entry per polygon object that is part of the output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/objects.h"
#include "host/uvw_tag.h"

namespace vxhost {

struct ExportedSelection {
  std::string name;
  std::vector<std::int32_t> polygons;  // ascending
};

struct ExportedMesh {
  std::string name;
  const host::BaseObject* source = nullptr;  // the scene object the mesh belongs to (itself or its generator)
  std::vector<host::Vector> points;          // world space
  std::vector<host::Polygon> polygons;
  std::vector<host::UVWPolygon> uvw;          // one per polygon, or empty when the mesh has no UVW tag
  std::vector<ExportedSelection> selections;  // in tag order
};

// Every mesh of the document's output, in hierarchy order: a generator contributes its cached output (and
// the generators inside it, by their own output), a polygon object itself; the children of a generator
// whose children are inputs are left out, as are disabled generators.
std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document);

}  // namespace vxhost
