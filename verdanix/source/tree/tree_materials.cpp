/*
 * Gives a tree its two starting materials with their texture tags, and puts preset images on
 * materials its tags link to. Both jobs hinge on three selection names: CreateTreeMaterials makes
 * one tag for each, and ApplyTreePresetTextures uses the same names to find the tags and to choose
 * between the bark and the leaf image. Both work through the object's document and do nothing when
 * it has none.
 */
#include "tree/tree_materials.h"

#include <array>
#include <memory>

#include "host/document.h"
#include "host/material.h"
#include "host/messages.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "module_state.h"
#include "shared/material_tags.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

constexpr const char* kTrunkSelection = "trunk";
constexpr const char* kBranchSelection = "branch";
constexpr const char* kLeafSelection = "leaf1";
constexpr const char* kTextureFolder = "res/textures/";

// Material parameters written with every texture (set to 0).
constexpr std::int32_t kMaterialTextureSettingA = 2009;
constexpr std::int32_t kMaterialTextureSettingB = 2004;

struct DefaultMaterial {
  const char* name;
  host::Vector color;
  // True makes InsertDefaultMaterial write the two settings above as 0; false leaves them as
  // allocated.
  bool writesTextureSettings;
};

constexpr DefaultMaterial kTrunkMaterial{"Trunk", {0.5, 0.5, 0.5}, true};
constexpr DefaultMaterial kLeafMaterial{"Leaf", {0.25, 0.33, 0.0}, false};

struct DefaultTextureTag {
  const char* restriction;
  // Serves as an identity too: CreateTreeMaterials compares this address with kTrunkMaterial and
  // takes the leaf material for any other, so a third material needs a change there as well.
  const DefaultMaterial* material;
};

constexpr std::array<DefaultTextureTag, 3> kDefaultTextureTags{{
    {kTrunkSelection, &kTrunkMaterial},
    {kBranchSelection, &kTrunkMaterial},
    {kLeafSelection, &kLeafMaterial},
}};

bool IsTreeSelection(const std::string& restriction) {
  return restriction == kTrunkSelection || restriction == kBranchSelection || restriction == kLeafSelection;
}

// The document takes ownership of the material; the returned pointer is only borrowed, and is null
// when none could be allocated.
host::BaseMaterial* InsertDefaultMaterial(host::BaseDocument& document, const DefaultMaterial& made) {
  std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
  if (!material) return nullptr;
  material->Data().SetVector(host::HOST_MATERIAL_COLOR, made.color);
  material->SetName(made.name);
  if (made.writesTextureSettings) {
    material->Data().SetInt32(kMaterialTextureSettingA, 0);
    material->Data().SetInt32(kMaterialTextureSettingB, 0);
  }
  return document.InsertMaterial(std::move(material));
}

}  // namespace

std::string TreeTextureImage(const std::string& image) { return kTextureFolder + image; }

std::string TreePresetImageForSelection(const std::string& barkImage, const std::string& leafImage,
                                        const std::string& selection) {
  if (selection == kLeafSelection) return leafImage;
  return selection == kTrunkSelection || selection == kBranchSelection ? barkImage : std::string();
}

void CreateTreeMaterials(Verdanix*, host::BaseObject* op) {
  // A texture tag already on one of the three selections stops the whole step, so a repeated call
  // does not add a second set.
  if (op == nullptr || HasTextureTagOnOwnSelection(*op, &IsTreeSelection)) return;
  host::BaseDocument* document = op->GetDocument();
  if (document == nullptr) return;
  host::BaseMaterial* trunk = InsertDefaultMaterial(*document, kTrunkMaterial);
  host::BaseMaterial* leaf = InsertDefaultMaterial(*document, kLeafMaterial);
  for (const DefaultTextureTag& made : kDefaultTextureTags) {
    const host::BaseMaterial* material = made.material == &kTrunkMaterial ? trunk : leaf;
    auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
    // Without a material the tag is still made, with an empty link, so its projection and
    // selection are in place.
    tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material != nullptr ? material->AsLink() : host::Link{});
    tag->Data().SetInt32(host::HOST_TEXTURE_PROJECTION, host::HOST_PROJECTION_UVW);
    tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, made.restriction);
    op->InsertTag(std::move(tag));
  }
}

void ApplyTreePresetTextures(Verdanix*, host::BaseObject* op, std::string barkImage, std::string leafImage) {
  if (op == nullptr || !op->Data().GetBool(TREE_PRESET_SETS_TEXTURES)) return;
  host::BaseDocument* document = op->GetDocument();
  if (document == nullptr) return;
  for (const auto& tag : op->Tags()) {
    if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
    const std::string restriction = tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION);
    if (!IsTreeSelection(restriction)) continue;
    // The restriction has passed IsTreeSelection, so the answer here is the bark or the leaf
    // image. A new selection name has to be added to both functions.
    const std::string image = TreePresetImageForSelection(barkImage, leafImage, restriction);
    host::BaseMaterial* material =
        document->ResolveMaterialLink(tag->Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
    // The link may resolve to nothing, and a material with a name of its own keeps its look.
    if (material == nullptr || !IsPlaceholderMaterialName(material->GetName())) continue;
    SetMaterialImage(*material, sdk::ModulePath(TreeTextureImage(image)));
  }
}

}  // namespace verdanix
