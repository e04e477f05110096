#include "mesh_export.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "host/evaluation.h"
#include "host/instance.h"
#include "host/material.h"
#include "host/selection_tag.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "material_export.h"

namespace vxhost {

ExportedMesh ExportPolygons(const host::PolygonObject& geometry, const host::Matrix& world, std::string_view name,
                            const host::BaseObject& source) {
  ExportedMesh out;
  out.name = name;
  out.source = &source;
  out.geometry = &geometry;
  out.world = world;
  out.smoothing = SmoothingOf(geometry, &source);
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

// Where an object stands: in the scene itself, first in a generator's output, or further in it.
enum class Place { kScene, kOutputRoot, kOutput };

class Collector {
 public:
  // The meshes' names are made unique by `namesInFile` as they are collected.
  Collector(const host::BaseDocument& document, UniqueObjectNames& namesInFile)
      : document_(document), namesInFile_(namesInFile), materialNames_(MaterialExportNames(document)) {}

  std::vector<ExportedMesh> meshes;

  // `parentWorld` places `object`; `source` is the scene object the output belongs to.
  // `cloneColor` and `cloneSuffix` mark the meshes of an instance's clone (see VisitInstance); `place`
  // says whether `object` is part of a generator's output.
  void Visit(const host::BaseObject& object, const host::Matrix& parentWorld, const host::BaseObject* source, int depth,
             const std::optional<host::Vector>& cloneColor = {}, const std::string& cloneSuffix = {},
             Place place = Place::kScene) {
    VisitPlaced(object, parentWorld * object.GetMl(), source, depth, cloneColor, cloneSuffix, place);
  }

 private:
  // The name a mesh is written under, before it is made unique: a scene object's own name; the object a
  // generator's output starts with takes the generator's name, the parts below it the generator's name
  // and their own ("Oak/Branches"), so that two trees' parts stay apart. Goes into `name`.
  static void MeshName(const host::BaseObject& object, const host::BaseObject& owner, Place place, std::string& name) {
    const std::string& own = object.GetName();
    const std::string& ownerName = owner.GetName();
    const bool ownersOnly = place == Place::kOutputRoot || own.empty() || own == ownerName;
    const bool both = place != Place::kScene && !ownersOnly && !ownerName.empty();
    name = place == Place::kScene || (!ownersOnly && ownerName.empty()) ? own : ownerName;
    if (both) {
      name += '/';
      name += own;
    }
  }

  // The mesh's name (MeshName) ending in `cloneSuffix` for a clone, made unique in the file ("_2", "_3",
  // ... after the later ones), in the order the meshes are listed.
  std::string_view TakeMeshName(const host::BaseObject& object, const host::BaseObject& owner, Place place,
                                const std::string& cloneSuffix) {
    MeshName(object, owner, place, nameBeingMade_);
    nameBeingMade_ += cloneSuffix;
    return namesInFile_.Take(nameBeingMade_);
  }

  // Whether `object` at `depth` is written at all, with what lies below it.
  static bool IsWritten(const host::BaseObject& object, int depth) {
    return depth <= host::kMaxEvaluationDepth && object.GetRenderMode() != host::HOST_MODE_OFF;
  }

  // `world` places `object` itself (an instance's reference is placed by the instance, not by its own
  // matrix).
  void VisitPlaced(const host::BaseObject& object, const host::Matrix& world, const host::BaseObject* source, int depth,
                   const std::optional<host::Vector>& cloneColor, const std::string& cloneSuffix, Place place) {
    if (!IsWritten(object, depth)) return;
    const host::BaseObject& owner = source != nullptr ? *source : object;
    if (host::IsGenerator(object)) {
      if (!object.IsEnabled()) return;
      if (const host::BaseObject* cache = object.GetCache()) {
        Visit(*cache, world, &owner, depth + 1, cloneColor, cloneSuffix,
              place == Place::kScene ? Place::kOutputRoot : Place::kOutput);
      }
      if (host::ChildrenAreInputs(object)) return;
    } else if (const auto* instance = dynamic_cast<const host::InstanceObject*>(&object)) {
      VisitInstance(*instance, world, owner, depth, place);
    } else if (const auto* mesh = dynamic_cast<const host::PolygonObject*>(&object)) {
      // A clone is named after its reference, however it is placed.
      const Place named = place == Place::kOutputRoot && !cloneSuffix.empty() ? Place::kOutput : place;
      meshes.push_back(ExportPolygons(*mesh, world, TakeMeshName(object, owner, named, cloneSuffix), owner));
      AssignMaterials(meshes.back(), {&object, &owner});
      if (cloneColor && meshes.back().material.empty()) GiveCloneColour(meshes.back(), *cloneColor);
    }
    for (const auto& child : object.Children()) {
      Visit(*child, world, source, depth, cloneColor, cloneSuffix, place == Place::kScene ? place : Place::kOutput);
    }
  }

  void VisitInstance(const host::InstanceObject& instance, const host::Matrix& world, const host::BaseObject& owner,
                     int depth, Place place) {
    const host::BaseObject* reference = instance.GetReferenceObject();
    if (reference == nullptr) return;
    const std::span<const host::Matrix> placements = instance.Placements();
    const host::InstanceColourList& colours = instance.InstanceColors();
    const bool multi = instance.Data().GetInt32(host::HOST_INSTANCE_MODE) == host::HOST_INSTANCE_MODE_MULTI;
    std::optional<host::Vector> colour;
    if (instance.GetColorProperties().usage == host::HOST_COLOR_USAGE_OWN) colour = instance.GetColorProperties().color;
    const Place clonePlace = place == Place::kScene ? place : Place::kOutput;
    const auto* single = SingleMesh(*reference, depth + 1);
    meshes.reserve(meshes.size() + placements.size());
    // A reference that is one mesh gives every clone the same mesh but for its matrix, name and colour:
    // it is exported once (as VisitPlaced would each time) and copied.
    std::optional<ExportedMesh> shared;
    std::size_t cloneNameStart = 0;  // where the clone's suffix goes in cloneName_
    if (single != nullptr) {
      shared = ExportPolygons(*single, host::Matrix{}, {}, owner);
      AssignMaterials(*shared, {single, &owner});
      MeshName(*single, owner, clonePlace, cloneName_);
      cloneNameStart = cloneName_.size();
    }
    // Counts on through the clones of instances inside the reference that belong to the same object.
    std::int64_t& cloneNumber = cloneNumbers_[&owner];
    std::string suffix;
    for (std::size_t p = 0; p < placements.size(); ++p) {
      if (multi) colour = p < colours.size() ? std::optional<host::Vector>(colours[p]) : std::nullopt;
      // Each clone is an object of its own in the file: its meshes carry the clone's number.
      char digits[24];
      suffix.assign(1, '_');
      suffix.append(digits, std::to_chars(digits, digits + sizeof digits, ++cloneNumber).ptr);
      if (!shared) {
        VisitPlaced(*reference, world * placements[p], &owner, depth + 1, colour, suffix, clonePlace);
        continue;
      }
      ExportedMesh& mesh = meshes.emplace_back(*shared);
      mesh.world = world * placements[p];
      cloneName_.resize(cloneNameStart);
      cloneName_ += suffix;
      mesh.name = namesInFile_.Take(cloneName_);
      if (colour && mesh.material.empty()) GiveCloneColour(mesh, *colour);
    }
  }

  // The reference as the one mesh it is written as, or nullptr: what VisitPlaced makes of a polygon
  // object at `depth` with nothing below it.
  static const host::PolygonObject* SingleMesh(const host::BaseObject& reference, int depth) {
    if (!reference.Children().empty() || host::IsGenerator(reference) ||
        dynamic_cast<const host::InstanceObject*>(&reference) != nullptr) {
      return nullptr;
    }
    if (!IsWritten(reference, depth)) return nullptr;
    return dynamic_cast<const host::PolygonObject*>(&reference);
  }

  // Gives a clone's mesh, which no texture tag gives a material, the material of its colour.
  void GiveCloneColour(ExportedMesh& mesh, const host::Vector& colour) {
    // Clones in a row mostly share their colour.
    if (!lastColour_ || !(*lastColour_ == colour)) {
      lastColour_ = colour;
      lastColourName_ = ColourMaterialName(colour);
    }
    mesh.cloneColor = colour;
    mesh.material = lastColourName_;
  }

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
  UniqueObjectNames& namesInFile_;
  std::string nameBeingMade_;  // kept from one mesh to the next: a scatter names each of its clones
  std::string cloneName_;      // the same for the clones of a reference that is one mesh
  std::optional<host::Vector> lastColour_;  // the colour last given a clone, and the name of its material
  std::string lastColourName_;
  std::map<std::uint64_t, std::string> materialNames_;
  std::map<const host::BaseObject*, std::int64_t> cloneNumbers_;  // clones written so far per scene object
};

}  // namespace

std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document, UniqueObjectNames& namesInFile) {
  Collector collector(document, namesInFile);
  for (const auto& object : document.Objects()) collector.Visit(*object, host::Matrix{}, nullptr, 0);
  return std::move(collector.meshes);
}

std::vector<ExportedMesh> CollectMeshes(const host::BaseDocument& document, const host::BaseObject& topLevel,
                                        UniqueObjectNames& namesInFile) {
  // Clones are numbered per scene object, and every scene object an object's meshes belong to is below it.
  Collector collector(document, namesInFile);
  collector.Visit(topLevel, host::Matrix{}, nullptr, 0);
  return std::move(collector.meshes);
}

std::string ColourMaterialName(const host::Vector& colour) {
  // Written by hand rather than by printf: a scatter names a material for each of its clones.
  constexpr char kDigits[] = "0123456789abcdef";
  std::string name = "clone_000000";
  std::size_t at = 6;
  for (const double component : {colour.x, colour.y, colour.z}) {
    const auto byte = static_cast<unsigned>(std::clamp(component, 0.0, 1.0) * 255.0 + 0.5);
    name[at++] = kDigits[(byte >> 4) & 0xf];  // a colour that is not a number is refused later, by the MTL
    name[at++] = kDigits[byte & 0xf];
  }
  return name;
}

std::vector<ExportedMaterial> CloneColourMaterials(const std::vector<ExportedMesh>& meshes) {
  std::vector<ExportedMaterial> materials;
  std::set<std::string> listed;
  const std::string* previous = nullptr;  // clones in a row mostly share their colour
  for (const ExportedMesh& mesh : meshes) {
    if (!mesh.cloneColor) continue;
    // A clone's colour material is its mesh's material (see VisitPlaced).
    if (previous != nullptr && *previous == mesh.material) continue;
    previous = &mesh.material;
    const host::Vector& c = *mesh.cloneColor;
    const host::Vector clamped{std::clamp(c.x, 0.0, 1.0), std::clamp(c.y, 0.0, 1.0), std::clamp(c.z, 0.0, 1.0)};
    if (listed.insert(mesh.material).second) materials.push_back({mesh.material, clamped, {}, {}, {}, std::nullopt});
  }
  return materials;
}

}  // namespace vxhost
