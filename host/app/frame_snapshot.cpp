#include "frame_snapshot.h"

#include <map>

namespace vxhost {

FrameSnapshot::FrameSnapshot(const std::vector<ExportedMesh>& meshes) : meshes_(meshes) {
  // Instances share their reference's geometry and tags: each is copied once.
  std::map<const host::PolygonObject*, const host::PolygonObject*> geometryCopies;
  std::map<const host::BaseTag*, const host::BaseTag*> tagCopies;
  auto copyTag = [&](const host::BaseTag* tag) {
    const host::BaseTag*& copy = tagCopies[tag];
    if (copy == nullptr) copy = tags_.emplace_back(tag->Clone()).get();
    return copy;
  };
  for (ExportedMesh& mesh : meshes_) {
    const host::PolygonObject*& geometry = geometryCopies[mesh.geometry];
    if (geometry == nullptr) {
      auto copy = std::make_unique<host::PolygonObject>(0, 0);
      copy->Points() = mesh.geometry->Points();
      copy->Polygons() = mesh.geometry->Polygons();
      geometry = geometry_.emplace_back(std::move(copy)).get();
    }
    mesh.geometry = geometry;
    if (mesh.uvw != nullptr) mesh.uvw = static_cast<const host::UVWTag*>(copyTag(mesh.uvw));
    for (ExportedSelection& selection : mesh.selections) {
      selection.tag = static_cast<const host::SelectionTag*>(copyTag(selection.tag));
    }
  }
}

}  // namespace vxhost
