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

// Corona's parameters: the bitmap's file, and the material's switches, links and values.
constexpr std::int32_t kBitmapFile = 11520;
constexpr std::int32_t kColourOn = 4101;
constexpr std::int32_t kColourLink = 4301;
constexpr std::int32_t kSecondOn = 4102;
constexpr std::int32_t kSecondLink = 4401;
constexpr std::int32_t kWeightsOn = 4103;
constexpr std::int32_t kWeightsValue4511 = 4511;
constexpr std::int32_t kWeightsValue4502 = 4502;
constexpr std::int32_t kBumpOn = 4108;
constexpr std::int32_t kBumpLink = 4851;
constexpr std::int32_t kBumpValue = 4850;
constexpr std::int32_t kAlphaOn = 4109;
constexpr std::int32_t kAlphaLink = 4751;

enum Bitmap { kColour, kAlpha, kBump, kSecond, kBitmapCount };

}  // namespace

void BuildCoronaMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                         std::string partName, bool weights, bool secondInput, std::string& outName) {
  host::BaseDocument* document = sylvanset::StartMaterialBuild(object, host::ID_CORONA_PLUGIN, "Corona");
  if (document == nullptr) return;
  const bool leaf = sylvanset::IsLeafPart(partName);
  for (std::int32_t pass = 1; pass <= count; ++pass) {
    const std::string texture = sylvanset::TexturePath(imageName, count, pass);
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::ID_CORONA_MATERIAL);
    std::array<std::unique_ptr<host::BaseShader>, kBitmapCount> bitmaps;
    bool allocated = material != nullptr;
    for (auto& bitmap : bitmaps) {
      bitmap = host::AllocShader(host::ID_CORONA_BITMAP);
      allocated = allocated && bitmap != nullptr;
    }
    if (!allocated) continue;
    std::string name = sylvanset::PassName("COR-", imageName, count, pass);
    material->SetName(leaf ? name : sylvanset::WithTimeStamp(name));
    bitmaps[kColour]->Data().SetString(kBitmapFile, texture);
    bitmaps[kSecond]->Data().SetString(kBitmapFile, texture);
    bitmaps[kBump]->Data().SetString(kBitmapFile, texture);
    const host::Link colour = material->InsertShader(std::move(bitmaps[kColour]))->AsLink();
    const host::Link bump = material->InsertShader(std::move(bitmaps[kBump]))->AsLink();
    const host::Link second = material->InsertShader(std::move(bitmaps[kSecond]))->AsLink();
    host::BaseContainer& data = material->Data();
    data.SetBool(kColourOn, true);
    data.SetLink(kColourLink, colour);
    if (secondInput) {
      data.SetBool(kSecondOn, true);
      data.SetLink(kSecondLink, second);
    }
    if (weights) {
      data.SetBool(kWeightsOn, true);
      data.SetFloat(kWeightsValue4511, 0.57);
      data.SetFloat(kWeightsValue4502, 0.4);
    }
    data.SetBool(kBumpOn, true);
    data.SetLink(kBumpLink, bump);
    data.SetFloat(kBumpValue, 0.57);
    if (!alphaName.empty()) {
      data.SetBool(kAlphaOn, true);
      bitmaps[kAlpha]->Data().SetString(kBitmapFile, sylvanset::AlphaPath(alphaName));
      data.SetLink(kAlphaLink, material->InsertShader(std::move(bitmaps[kAlpha]))->AsLink());
    }
    const std::string finalName = material->GetName();
    std::unique_ptr<host::BaseTag> tag =
        sylvanset::MakeTextureTag(*material, sylvanset::PassRestriction(partName, leaf, pass));
    sylvanset::InsertTagAndMaterial(*document, *object, std::move(tag), std::move(material));
    outName = finalName;
  }
  host::EndUndo(*document);
  host::PostUpdateEvent();
}

}  // namespace sylvanset1
