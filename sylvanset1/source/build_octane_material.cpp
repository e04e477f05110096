#include <array>
#include <memory>

#include "host/events.h"
#include "host/render_engines.h"
#include "host/shader.h"
#include "host/undo.h"
#include "material_parts.h"
#include "tree_materials.h"

namespace sylvanset1 {
namespace {

// Octane's parameters: the image texture's path, the mix material's two links, and the material's image
// slots and values.
constexpr std::int32_t kTexturePath = 1100;
constexpr std::int32_t kMixFirst = 1271;
constexpr std::int32_t kMixSecond = 1272;
constexpr std::int32_t kSlotColour = 2517;
constexpr std::int32_t kSlotBump = 2539;
constexpr std::int32_t kSlotAlpha = 2545;
constexpr std::int32_t kSlotSecond = 2555;
constexpr std::int32_t kGlossyKind = 2509;
constexpr std::int32_t kGlossyKindValue = 2511;
constexpr std::int32_t kGlossyValue2523 = 2523;
constexpr std::int32_t kGlossyValue2532 = 2532;
constexpr std::int32_t kGlossyValue2551 = 2551;

// The seven image textures of a pass, by number 1 to 7.
using Textures = std::array<std::unique_ptr<host::BaseShader>, 8>;

// Puts texture `n` showing `path` under `material` and links it from `slot`.
void Feed(host::BaseMaterial& material, std::int32_t slot, Textures& textures, std::size_t n, const std::string& path) {
  textures[n]->Data().SetString(kTexturePath, path);
  material.Data().SetLink(slot, material.InsertShader(std::move(textures[n]))->AsLink());
}

std::string NameOf(const std::string& prefix, const std::string& imageName, std::int32_t count, std::int32_t pass,
                   bool leaf) {
  const std::string name = sylvanset::PassName(prefix, imageName, count, pass);
  return leaf ? name : sylvanset::WithTimeStamp(name);
}

}  // namespace

void BuildOctaneMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName) {
  host::BaseDocument* document = sylvanset::StartMaterialBuild(object, host::ID_OCTANE_PLUGIN, "Octane");
  if (document == nullptr) return;
  const bool leaf = sylvanset::IsLeafPart(partName);
  for (std::int32_t pass = 1; pass <= count; ++pass) {
    const std::string colour = sylvanset::TexturePath(imageName, count, pass);
    std::unique_ptr<host::BaseMaterial> diffuse = host::AllocMaterial(host::ID_OCTANE_MATERIAL);
    std::unique_ptr<host::BaseMaterial> glossy = host::AllocMaterial(host::ID_OCTANE_MATERIAL);
    std::unique_ptr<host::BaseMaterial> mix = host::AllocMaterial(host::ID_OCTANE_MIX_MATERIAL);
    Textures textures;
    bool allocated = diffuse && glossy && mix;
    for (std::size_t n = 1; n < textures.size(); ++n) {
      textures[n] = host::AllocShader(host::ID_OCTANE_IMAGE_TEXTURE);
      allocated = allocated && textures[n] != nullptr;
    }
    if (!allocated) continue;

    diffuse->SetName(NameOf("OctD-", imageName, count, pass, leaf));
    Feed(*diffuse, kSlotColour, textures, 1, colour);
    Feed(*diffuse, kSlotBump, textures, 5, colour);
    textures[7]->Data().SetString(kTexturePath, colour);
    host::BaseShader* second = diffuse->InsertShader(std::move(textures[7]));
    if (secondInput) diffuse->Data().SetLink(kSlotSecond, second->AsLink());
    if (!alphaName.empty()) Feed(*diffuse, kSlotAlpha, textures, 3, sylvanset::AlphaPath(alphaName));
    std::string lastName = diffuse->GetName();

    const std::string restriction = sylvanset::PassRestriction(partName, leaf, pass);
    if (weights) {
      glossy->SetName(NameOf("OctG-", imageName, count, pass, leaf));
      lastName = glossy->GetName();
      Feed(*glossy, kSlotColour, textures, 2, colour);
      glossy->Data().SetInt32(kGlossyKind, kGlossyKindValue);
      glossy->Data().SetFloat(kGlossyValue2523, 0.15);
      glossy->Data().SetFloat(kGlossyValue2532, 0.5);
      glossy->Data().SetFloat(kGlossyValue2551, 1.0);
      Feed(*glossy, kSlotBump, textures, 6, colour);
      if (!alphaName.empty()) Feed(*glossy, kSlotAlpha, textures, 4, sylvanset::AlphaPath(alphaName));
      mix->Data().SetLink(kMixFirst, diffuse->AsLink());
      mix->Data().SetLink(kMixSecond, glossy->AsLink());
      sylvanset::InsertTag(*document, *object, sylvanset::MakeTextureTag(*mix, restriction));
      sylvanset::InsertMaterial(*document, std::move(diffuse));
      sylvanset::InsertMaterial(*document, std::move(glossy));
      sylvanset::InsertMaterial(*document, std::move(mix));
    } else {
      sylvanset::InsertTag(*document, *object, sylvanset::MakeTextureTag(*diffuse, restriction));
      sylvanset::InsertMaterial(*document, std::move(diffuse));
    }
    outName = lastName;
    host::PostUpdateEvent();
  }
  host::EndUndo(*document);
}

}  // namespace sylvanset1
