// The meshes of an evaluated document as a writer sees them: one entry per polygon object that is part of
// the output, naming the geometry where the document keeps it (nothing is copied) and the matrix that
// places it in world space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/document.h"
#include "host/objects.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"
#include "material_export.h"
#include "object_names.h"
#include "vertex_normals.h"

namespace vxhost {

struct ExportedSelection {
  std::string name;
  const host::SelectionTag* tag = nullptr;  // its polygons; indices past the mesh's polygons are ignored
  std::string material;                     // export name of its material, empty for the mesh's own
};

struct ExportedMesh {
  // Its characters are kept by whoever named the mesh: the UniqueObjectNames of CollectMeshes, say.
  std::string_view name;
  const host::BaseObject* source = nullptr;       // the scene object the mesh belongs to (itself or its generator)
  const host::PolygonObject* geometry = nullptr;  // points in its own space, polygons and tags
  host::Matrix world;                             // places `geometry` in world space
  const host::UVWTag* uvw = nullptr;          // one entry per polygon of `geometry`, or nullptr: no texture coordinates
  std::vector<ExportedSelection> selections;  // in tag order
  std::string material;  // export name of the material of faces in no selection; empty: the default one
  // The colour of the instance clone this mesh was written for, when it has one and no texture tag gives
  // the mesh a material: `material` is then the colour material (ColourMaterialName).
  std::optional<host::Vector> cloneColor;
  Smoothing smoothing;  // from the phong tag of the geometry, else of `source`


  std::int64_t PointCount() const { return geometry->GetPointCount(); }
  std::int64_t PolygonCount() const { return geometry->GetPolygonCount(); }
};

// A mesh placed at `world`, its texture coordinates and selections read from its own tags, its smoothing
// from its phong tag or that of `source`. An instance
// is written this way too: its reference's geometry at the instance's matrix. `name` must outlive the entry.
ExportedMesh ExportPolygons(const host::PolygonObject& geometry, const host::Matrix& world, std::string_view name,
                            const host::BaseObject& source);

// Every mesh of the document's output, in hierarchy order: a generator contributes its cached output (and
// the generators inside it, by their own output), a polygon object itself; the children of a generator
// whose children are inputs are left out, as are disabled generators and objects hidden in renders (with
// everything below them). An instance object contributes its reference's meshes once per placement (a
// multi-instance once per matrix of its list), placed by the instance's matrix (times the list's matrix)
// instead of the reference's own, with the instance's colour. Materials come from texture tags, on
// the mesh first, then on the scene object it belongs to: the first tag restricted to a selection's name
// gives that selection its material, the first tag with no restriction the rest of the mesh. Names are
// made unique in the list by `namesInFile` (in list order), which keeps them. The entries stay valid while
// the document is neither evaluated again nor changed, and `namesInFile` lives.
std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document, UniqueObjectNames& namesInFile);
// The meshes of one top-level object of the document and everything below it, as CollectMeshes lists
// them, their names made unique among `namesInFile` (and added to it): the whole list is these of each
// top-level object in turn, taken with the same `namesInFile`.
std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document, const host::BaseObject& topLevel,
                                        UniqueObjectNames& namesInFile);

// The name of the colour material of a clone colour: "clone_" and the colour's 8-bit RGB in hex
// (components clamped to [0, 1], as the material's colour is).
std::string ColourMaterialName(const host::Vector& colour);
// The colour materials the meshes use, each once, in order of first use.
std::vector<ExportedMaterial> CloneColourMaterials(const std::vector<ExportedMesh>& meshes);

}  // namespace vxhost
