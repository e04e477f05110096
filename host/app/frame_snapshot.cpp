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
  // The names are copied into one run of characters, made in full before any name is pointed into it.
  std::size_t nameCharacters = 0;
  for (const ExportedMesh& mesh : meshes_) nameCharacters += mesh.name.size();
  names_.reserve(nameCharacters);
  for (const ExportedMesh& mesh : meshes_) names_ += mesh.name;
  std::size_t nameAt = 0;
  for (ExportedMesh& mesh : meshes_) {
    mesh.name = std::string_view(names_).substr(nameAt, mesh.name.size());
    nameAt += mesh.name.size();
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
