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

// V-Ray's parameters: the bitmap's file, the material's links and values, the two-sided material's.
constexpr std::int32_t kBitmapFile = 824467988;
constexpr std::int32_t kTextureLink = 605015197;
constexpr std::int32_t kWeightsValue = 451657623;
constexpr std::int32_t kWeightsColour = 2035585782;
constexpr std::int32_t kSecondLink = 1668198367;
constexpr std::int32_t kValue959928724 = 959928724;
constexpr std::int32_t kAlphaLink = 1547479758;
constexpr std::int32_t kTwoSidedColour = 702685587;
constexpr std::int32_t kTwoSidedFront = 830510211;
constexpr std::int32_t kTwoSidedBack = 1753054020;
// Sent to each bitmap kept at the end of a pass.
constexpr std::int32_t kBitmapSetUpMessage = 7;

enum Bitmap { kTexture, kAlpha, kSecond, kBitmapCount };

}  // namespace

void BuildVRayMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                       std::string partName, bool weights, bool secondInput, std::string& outName) {
  host::BaseDocument* document = sylvanset::StartMaterialBuild(object, host::ID_VRAY_PLUGIN, "VRay");
  if (document == nullptr) return;
  const bool leaf = sylvanset::IsLeafPart(partName);
  for (std::int32_t pass = 1; pass <= count; ++pass) {
    const std::string texture = sylvanset::TexturePath(imageName, count, pass);
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::ID_VRAY_MATERIAL);
    std::unique_ptr<host::BaseMaterial> twoSided = host::AllocMaterial(host::ID_VRAY_TWO_SIDED_MATERIAL);
    std::array<std::unique_ptr<host::BaseShader>, kBitmapCount> bitmaps;
    bool allocated = material && twoSided;
    for (auto& bitmap : bitmaps) {
      bitmap = host::AllocShader(host::ID_VRAY_BITMAP);
      allocated = allocated && bitmap != nullptr;
    }
    if (!allocated) continue;
    bitmaps[kTexture]->Data().SetString(kBitmapFile, texture);
    bitmaps[kSecond]->Data().SetString(kBitmapFile, texture);
    host::BaseShader* textureShader = material->InsertShader(std::move(bitmaps[kTexture]));
    host::BaseShader* secondShader = material->InsertShader(std::move(bitmaps[kSecond]));
    const std::string name = sylvanset::PassName("VA-", imageName, count, pass);
    material->SetName(leaf ? name : sylvanset::WithTimeStamp(name));
    host::BaseContainer& data = material->Data();
    data.SetLink(kTextureLink, textureShader->AsLink());
    if (weights) {
      data.SetFloat(kWeightsValue, 0.6);
      data.SetVector(kWeightsColour, {0.6, 0.6, 0.6});
    }
    data.SetLink(kSecondLink, secondShader->AsLink());
    data.SetFloat(kValue959928724, 1.0);
    host::BaseShader* alphaShader = nullptr;
    if (!alphaName.empty()) {
      bitmaps[kAlpha]->Data().SetString(kBitmapFile, sylvanset::AlphaPath(alphaName));
      alphaShader = material->InsertShader(std::move(bitmaps[kAlpha]));
      data.SetLink(kAlphaLink, alphaShader->AsLink());
    }
    const std::string finalName = material->GetName();
    if (secondInput) {
      twoSided->SetName(sylvanset::PassName("V2S-", imageName, count, pass));
      twoSided->Data().SetVector(kTwoSidedColour, {0.25, 0.25, 0.25});
      const host::Link link = material->AsLink();
      twoSided->Data().SetLink(kTwoSidedFront, link);
      twoSided->Data().SetLink(kTwoSidedBack, link);
      std::unique_ptr<host::BaseTag> tag =
          sylvanset::MakeTextureTag(*twoSided, sylvanset::PassRestriction(partName, leaf, pass));
      sylvanset::InsertTag(*document, *object, std::move(tag));
      sylvanset::InsertMaterial(*document, std::move(material));
      sylvanset::InsertMaterial(*document, std::move(twoSided));
    } else {
      sylvanset::InsertTag(*document, *object, sylvanset::MakeTextureTag(*material, partName));
      sylvanset::InsertMaterial(*document, std::move(material));
    }
    outName = finalName;
    for (host::BaseShader* shader : {textureShader, secondShader, alphaShader}) {
      if (shader != nullptr) shader->Message(kBitmapSetUpMessage);
    }
  }
  host::EndUndo(*document);
  host::PostUpdateEvent();
}

}  // namespace sylvanset1
