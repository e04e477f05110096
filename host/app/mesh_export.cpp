#include "mesh_export.h"

#include <map>

#include "host/evaluation.h"
#include "host/material.h"
#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "material_export.h"

namespace vxhost {

ExportedMesh ExportPolygons(const host::PolygonObject& geometry, const host::Matrix& world, const std::string& name,
                            const host::BaseObject& source) {
  ExportedMesh out;
  out.name = name;
  out.source = &source;
  out.geometry = &geometry;
  out.world = world;
  for (const auto& tag : geometry.Tags()) {
    if (const auto* uvw = dynamic_cast<const host::UVWTag*>(tag.get())) {
      if (out.uvw == nullptr && uvw->GetPolygonCount() == geometry.GetPolygonCount()) out.uvw = uvw;
    } else if (const auto* selection = dynamic_cast<const host::SelectionTag*>(tag.get())) {
      out.selections.push_back({selection->GetName(), selection, {}});
    }
  }
  return out;
}

namespace {

class Collector {
 public:
  explicit Collector(const host::BaseDocument& document)
      : document_(document), materialNames_(MaterialExportNames(document)) {}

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
      // A generator's output objects may carry no name of their own (the tree's trunk); they are then
      // written under the name of the scene object they belong to.
      const std::string& name = object.GetName().empty() ? owner.GetName() : object.GetName();
      meshes.push_back(ExportPolygons(*mesh, world, name, owner));
      AssignMaterials(meshes.back(), {&object, &owner});
    }
    for (const auto& child : object.Children()) Visit(*child, world, source, depth);
  }

 private:
  // The export name of the material a texture tag links, or empty.
  std::string MaterialOf(const host::BaseTag& tag) const {
    const host::BaseMaterial* material =
        document_.ResolveMaterialLink(tag.Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
    if (material == nullptr) return {};
    const auto it = materialNames_.find(material->Serial());
    return it != materialNames_.end() ? it->second : std::string();
  }

  void AssignMaterials(ExportedMesh& mesh, std::initializer_list<const host::BaseObject*> tagHolders) const {
    for (const host::BaseObject* holder : tagHolders) {
      for (const auto& tag : holder->Tags()) {
        if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
        const std::string material = MaterialOf(*tag);
        if (material.empty()) continue;
        const std::string restriction = tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION);
        if (restriction.empty() && mesh.material.empty()) mesh.material = material;
        for (ExportedSelection& selection : mesh.selections) {
          if (selection.name == restriction && selection.material.empty()) selection.material = material;
        }
      }
    }
  }

  const host::BaseDocument& document_;
  std::map<std::uint64_t, std::string> materialNames_;
};

}  // namespace

std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document) {
  Collector collector(document);
  for (const auto& object : document.Objects()) collector.Visit(*object, host::Matrix{}, nullptr, 0);
  return collector.meshes;
}

}  // namespace vxhost
