/*
 * Ties each flower part's polygon selection to a material slot and to a test of whether the built
 * flower has such polygons, and makes the texture tag that restricts a material to one selection.
 * Slots are shared between parts, so there are fewer materials than tags.
 */
#include "grass/flower_part_tags.h"

#include <memory>
#include <new>

#include "grass/grass.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace verdanix {
namespace {

// The leaf and filament rows also hold when only the branches have such polygons, whereas branch
// petals and stigmas have rows of their own.
constexpr FlowerPartTag kPartTags[] = {
    {"stem", kStemMaterial, [](const Grass& f) { return f.stemPolygonCount > 0; }},
    {"grass1", kGrassMaterial, [](const Grass& f) { return f.grassPolygonCount > 0; }},
    {"leaf", kLeafMaterial, [](const Grass& f) { return f.leafPolygonCount > 0 || f.branchLeafPolygonCount > 0; }},
    {"blade", kBladeMaterial, [](const Grass& f) { return f.bladePolygonCount > 0; }},
    {"sepal", kStemMaterial, [](const Grass& f) { return f.sepalPolygonCount > 0; }},
    {"petal", kPetalMaterial, [](const Grass& f) { return f.petalPolygonCount > 0; }},
    {"stigma", kStigmaMaterial, [](const Grass& f) { return f.stigmaPolygonCount > 0; }},
    {"filament", kStigmaMaterial,
     [](const Grass& f) { return f.filamentPolygonCount > 0 || f.branchFilamentPolygonCount > 0; }},
    {"branch", kStemMaterial, [](const Grass& f) { return f.branchPolygonCount > 0; }},
    {"branchPetal", kPetalMaterial, [](const Grass& f) { return f.branchPetalPolygonCount > 0; }},
    {"branchStigma", kStigmaMaterial, [](const Grass& f) { return f.branchStigmaPolygonCount > 0; }},
};

// By FlowerPartMaterial slot.
constexpr const char* kPartMaterialNames[kFlowerPartMaterialCount] = {
    "Qv_Stem", "Qv_Blade", "Qv_Leaf", "Qv_Grass", "Qv_Petal", "Qv_Stigma",
};

}  // namespace

std::span<const FlowerPartTag> FlowerPartTags() { return kPartTags; }

// The slot indexes the array directly, so it must be below kFlowerPartMaterialCount.
const char* FlowerPartMaterialName(FlowerPartMaterial material) { return kPartMaterialNames[material]; }

bool InsertPartTextureTag(host::BaseObject& op, const char* selection, const host::BaseMaterial* material) {
  std::unique_ptr<host::BaseTag> tag(new (std::nothrow) host::BaseTag(host::HOST_TEXTURE_TAG));
  // When memory runs out, the object is left without a new tag.
  if (!tag) return false;
  // Without a material the tag is still inserted, with its projection and selection set but no
  // link.
  if (material != nullptr) tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material->AsLink());
  tag->Data().SetInt32(host::HOST_TEXTURE_PROJECTION, host::HOST_PROJECTION_UVW);
  tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, selection);
  // Ownership of the tag passes to the object here, so its data is set beforehand.
  op.InsertTag(std::move(tag));
  return true;
}

}  // namespace verdanix
