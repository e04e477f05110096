/*
 * Builds V-Ray materials for one part through a callback that BuildPasses runs per pass. A pass
 * first allocates both materials and all its bitmap shaders, then moves the shaders it needs into
 * the main material and links them there by pointer. With the second-input flag a two-sided
 * material links to the main one and carries the tag, and otherwise the main material does.
 * Ownership moves from shader to material to document, so names and links are taken before each
 * move and the shaders are messaged last.
 */
#include "vray_materials.h"

#include <array>
#include <memory>

#include "host/events.h"
#include "host/render_engines.h"
#include "host/shader.h"

namespace sylvanset {
namespace {

// V-Ray's parameters: the bitmap's file, the material's links and values, the two-sided material's.
constexpr std::int32_t kBitmapFile = 824467988;
constexpr std::int32_t kTextureLink = 605015197;
constexpr std::int32_t kWeightsValue = 451657623;
constexpr std::int32_t kWeightsColour = 2035585782;
constexpr std::int32_t kBumpOn = 2004;
constexpr std::int32_t kBumpLink = 4109;
constexpr std::int32_t kThirdLink = 1668198367;
constexpr std::int32_t kThirdAmount = 959928724;
constexpr std::int32_t kAlphaLink = 1547479758;
constexpr std::int32_t kTwoSidedColour = 702685587;
constexpr std::int32_t kTwoSidedFront = 830510211;
constexpr std::int32_t kTwoSidedBack = 1753054020;
// Sent to each bitmap kept at the end of a pass.
constexpr std::int32_t kBitmapSetUpMessage = 7;

// Indexes into the pass's bitmap array; kBitmapCount must stay last because it gives the array its
// size.
enum Bitmap { kTexture, kAlpha, kThird, kBitmapCount };

// Puts the third bitmap into the material and links it: the colour image again, or the own bump image.
// nullptr when there is no bump image (the bitmap is then dropped).
host::BaseShader* InsertThirdBitmap(host::BaseMaterial& material, std::unique_ptr<host::BaseShader> bitmap,
                                    const BumpImage& bump, const std::string& texture, double amount) {
  // Returning here frees the bitmap with the parameter that owns it, and leaves the bump
  // parameters and the third link unwritten.
  if (bump.source == BumpImage::Source::kNone) return nullptr;
  const bool own = bump.source == BumpImage::Source::kOwnImage;
  bitmap->Data().SetString(kBitmapFile, own ? BumpPath(bump.name) : texture);
  host::BaseShader* shader = material.InsertShader(std::move(bitmap));
  host::BaseContainer& data = material.Data();
  // Only an own bump image switches on 2004 and fills 4109; a reused colour image is linked at the
  // third link alone.
  if (own) {
    data.SetBool(kBumpOn, true);
    data.SetLink(kBumpLink, shader->AsLink());
  }
  data.SetLink(kThirdLink, shader->AsLink());
  data.SetFloat(kThirdAmount, amount);
  return shader;
}

}  // namespace

void BuildVRayMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                        const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                        const VRayLook& look, std::string& outName) {
  const PassMaker makePass = [&](host::BaseDocument& document, std::int32_t pass, bool leaf) {
    const std::string texture = TexturePath(imageName, count, pass);
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::ID_VRAY_MATERIAL);
    std::unique_ptr<host::BaseMaterial> twoSided = host::AllocMaterial(host::ID_VRAY_TWO_SIDED_MATERIAL);
    std::array<std::unique_ptr<host::BaseShader>, kBitmapCount> bitmaps;
    bool allocated = material && twoSided;
    // All the shaders are requested even when a pass has no alpha or bump image; those not moved
    // into the material are freed when the pass ends.
    for (auto& bitmap : bitmaps) {
      bitmap = host::AllocShader(host::ID_VRAY_BITMAP);
      allocated = allocated && bitmap != nullptr;
    }
    // Nothing has reached the document or outName yet, so a failed allocation leaves no half-built
    // material, and the unique pointers release whatever was obtained.
    if (!allocated) return true;
    bitmaps[kTexture]->Data().SetString(kBitmapFile, texture);
    // The move empties the array slot, so the returned pointer is the only handle left for linking
    // and for the message at the end.
    host::BaseShader* textureShader = material->InsertShader(std::move(bitmaps[kTexture]));
    material->SetName(MaterialName("VA-", imageName, count, pass, leaf));
    host::BaseContainer& data = material->Data();
    data.SetLink(kTextureLink, textureShader->AsLink());
    if (weights) {
      data.SetFloat(kWeightsValue, look.weight);
      data.SetVector(kWeightsColour, look.weightColour);
    }
    host::BaseShader* thirdShader =
        InsertThirdBitmap(*material, std::move(bitmaps[kThird]), look.bump, texture, look.bumpAmount);
    host::BaseShader* alphaShader = nullptr;
    if (!alphaName.empty()) {
      bitmaps[kAlpha]->Data().SetString(kBitmapFile, AlphaPath(alphaName));
      alphaShader = material->InsertShader(std::move(bitmaps[kAlpha]));
      data.SetLink(kAlphaLink, alphaShader->AsLink());
    }
    // Copied now because both branches below move the material away before outName is set.
    const std::string finalName = material->GetName();
    if (secondInput) {
      twoSided->SetName(PassName("V2S-", imageName, count, pass));
      twoSided->Data().SetVector(kTwoSidedColour, {0.25, 0.25, 0.25});
      // One link to the main material serves both sides, and it must be taken before that material
      // is moved into the document.
      const host::Link link = material->AsLink();
      twoSided->Data().SetLink(kTwoSidedFront, link);
      twoSided->Data().SetLink(kTwoSidedBack, link);
      InsertTag(document, *object, MakeTextureTag(*twoSided, PassRestriction(partName, leaf, pass)));
      InsertMaterial(document, std::move(material));
      InsertMaterial(document, std::move(twoSided));
    } else {
      InsertTag(document, *object, MakeTextureTag(*material, partName));
      InsertMaterial(document, std::move(material));
    }
    outName = finalName;
    // The third pointer is null without a bump image and the alpha pointer without an alpha name.
    // The others point to shaders held by the material, which the document has taken over by now.
    for (host::BaseShader* shader : {textureShader, thirdShader, alphaShader}) {
      if (shader != nullptr) shader->Message(kBitmapSetUpMessage);
    }
    return true;
  };
  // The update event is posted once after all passes, and only when BuildPasses returns true.
  if (BuildPasses(object, host::RenderEngine::kVRay, partName, count, makePass)) host::PostUpdateEvent();
}

}  // namespace sylvanset
