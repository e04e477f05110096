#include "frame_snapshot.h"

namespace vxhost {

FrameSnapshot::FrameSnapshot(const std::vector<ExportedMesh>& meshes) : meshes_(meshes) {
  for (ExportedMesh& mesh : meshes_) {
    auto copy = std::make_unique<host::PolygonObject>(0, 0);
    copy->Points() = mesh.geometry->Points();
    copy->Polygons() = mesh.geometry->Polygons();
    mesh.geometry = geometry_.emplace_back(std::move(copy)).get();
    if (mesh.uvw != nullptr) mesh.uvw = static_cast<const host::UVWTag*>(tags_.emplace_back(mesh.uvw->Clone()).get());
    for (ExportedSelection& selection : mesh.selections) {
      selection.tag = static_cast<const host::SelectionTag*>(tags_.emplace_back(selection.tag->Clone()).get());
    }
  }
}

}  // namespace vxhost
