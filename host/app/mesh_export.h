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
  std::string material;                // export name of its material, empty for the mesh's own
};

struct ExportedMesh {
  std::string name;
  const host::BaseObject* source = nullptr;  // the scene object the mesh belongs to (itself or its generator)
  std::vector<host::Vector> points;          // world space
  std::vector<host::Polygon> polygons;
  std::vector<host::UVWPolygon> uvw;          // one per polygon, or empty when the mesh has no UVW tag
  std::vector<ExportedSelection> selections;  // in tag order
  std::string material;  // export name of the material of faces in no selection; empty: the default one
};

// Every mesh of the document's output, in hierarchy order: a generator contributes its cached output (and
// the generators inside it, by their own output), a polygon object itself; the children of a generator
// whose children are inputs are left out, as are disabled generators. Materials come from texture tags, on
// the mesh first, then on the scene object it belongs to: the first tag restricted to a selection's name
// gives that selection its material, the first tag with no restriction the rest of the mesh.
std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document);

}  // namespace vxhost
