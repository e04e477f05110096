/*
 * Links the polygon selections of a built flower to the materials they wear. Each row pairs a
 * selection name with a material slot and a test that reads the polygon counts of the latest
 * build, so a caller can walk the rows, skip parts that came out empty and pass the rest to
 * InsertPartTextureTag.
 */
#include "flower/flower_part_tags.h"

#include <memory>
#include <new>

#include "flower/grass.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace verdanix {
namespace {

using flower::Part;

// Answers from lastBuild, not from the current settings, so the result is only as fresh as the
// last build.
bool Built(const Grass& flower, Part part) { return flower.lastBuild.PolygonsOf(part) > 0; }

// The names must match those MakeFlowerSelections gives its tags, since a texture tag finds its
// polygons by selection name. Leaf and filament test two parts because the branch runs share those
// selections.
constexpr FlowerPartTag kPartTags[] = {
    {"stem", kStemMaterial, [](const Grass& f) { return Built(f, Part::kStem); }},
    {"grass1", kGrassMaterial, [](const Grass& f) { return Built(f, Part::kGrass); }},
    {"leaf", kLeafMaterial, [](const Grass& f) { return Built(f, Part::kLeaf) || Built(f, Part::kBranchLeaf); }},
    {"blade", kBladeMaterial, [](const Grass& f) { return Built(f, Part::kBlade); }},
    {"sepal", kStemMaterial, [](const Grass& f) { return Built(f, Part::kSepal); }},
    {"petal", kPetalMaterial, [](const Grass& f) { return Built(f, Part::kPetal); }},
    {"stigma", kStigmaMaterial, [](const Grass& f) { return Built(f, Part::kStigma); }},
    {"filament", kStigmaMaterial,
     [](const Grass& f) { return Built(f, Part::kFilament) || Built(f, Part::kBranchFilament); }},
    {"branch", kStemMaterial, [](const Grass& f) { return Built(f, Part::kBranch); }},
    {"branchPetal", kPetalMaterial, [](const Grass& f) { return Built(f, Part::kBranchPetal); }},
    {"branchStigma", kStigmaMaterial, [](const Grass& f) { return Built(f, Part::kBranchStigma); }},
};

// By FlowerPartMaterial slot.
constexpr const char* kPartMaterialNames[kFlowerPartMaterialCount] = {
    "Qv_Stem", "Qv_Blade", "Qv_Leaf", "Qv_Grass", "Qv_Petal", "Qv_Stigma",
};

}  // namespace

std::span<const FlowerPartTag> FlowerPartTags() { return kPartTags; }

// Indexes without a range check, so the name list must follow the enum's order.
const char* FlowerPartMaterialName(FlowerPartMaterial material) { return kPartMaterialNames[material]; }

// A failed allocation returns before the object is touched. A null material still yields a tag,
// just without a link.
bool InsertPartTextureTag(host::BaseObject& op, const char* selection, const host::BaseMaterial* material) {
  std::unique_ptr<host::BaseTag> tag(new (std::nothrow) host::BaseTag(host::HOST_TEXTURE_TAG));
  if (!tag) return false;
  if (material != nullptr) tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material->AsLink());
  tag->Data().SetInt32(host::HOST_TEXTURE_PROJECTION, host::HOST_PROJECTION_UVW);
  tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, selection);
  op.InsertTag(std::move(tag));
  return true;
}

}  // namespace verdanix
