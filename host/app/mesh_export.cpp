#include "mesh_export.h"

#include "host/evaluation.h"
#include "host/selection_tag.h"

namespace vxhost {
namespace {

ExportedMesh ExportPolygons(const host::PolygonObject& mesh, const host::Matrix& world, const std::string& name,
                            const host::BaseObject& source) {
  ExportedMesh out;
  out.name = name;
  out.source = &source;
  out.points.reserve(mesh.Points().size());
  for (const host::Vector& p : mesh.Points()) out.points.push_back(world * p);
  out.polygons = mesh.Polygons();
  for (const auto& tag : mesh.Tags()) {
    if (const auto* uvw = dynamic_cast<const host::UVWTag*>(tag.get())) {
      if (!out.uvw.empty() || uvw->GetPolygonCount() != mesh.GetPolygonCount()) continue;
      for (std::int32_t i = 0; i < uvw->GetPolygonCount(); ++i) out.uvw.push_back(uvw->Get(i));
    } else if (const auto* selection = dynamic_cast<const host::SelectionTag*>(tag.get())) {
      ExportedSelection s{selection->GetName(), {}};
      for (std::int32_t index : selection->Selected()) {
        if (index < mesh.GetPolygonCount()) s.polygons.push_back(index);
      }
      out.selections.push_back(std::move(s));
    }
  }
  return out;
}

class Collector {
 public:
  std::vector<ExportedMesh> meshes;

  // `parentWorld` places `object`; `source` is the scene object the output belongs to.
  void Visit(const host::BaseObject& object, const host::Matrix& parentWorld, const host::BaseObject* source,
             int depth) {
    if (depth > host::HOST_MAX_EVALUATION_DEPTH) return;
    const host::Matrix world = parentWorld * object.GetMl();
    const host::BaseObject& owner = source != nullptr ? *source : object;
    if (host::IsGenerator(object)) {
      if (!object.IsEnabled()) return;
      if (const host::BaseObject* cache = object.GetCache()) Visit(*cache, world, &owner, depth + 1);
      if (host::ChildrenAreInputs(object)) return;
    } else if (const auto* mesh = dynamic_cast<const host::PolygonObject*>(&object)) {
      meshes.push_back(ExportPolygons(*mesh, world, object.GetName(), owner));
    }
    for (const auto& child : object.Children()) Visit(*child, world, source, depth);
  }
};

}  // namespace

std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document) {
  Collector collector;
  for (const auto& object : document.Objects()) collector.Visit(*object, host::Matrix{}, nullptr, 0);
  return collector.meshes;
}

}  // namespace vxhost
