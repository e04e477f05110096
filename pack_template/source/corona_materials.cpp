/*
 * Builds Corona materials by handing BuildPasses a function that makes one pass. Each pass
 * allocates its material and bitmap shaders first, fills in the file names, moves the shaders into
 * the material and links them to its parameters. The finished material then goes into the document
 * together with a texture tag on the object. Ownership moves along this path, so names, links and
 * file settings are taken before the move that empties their pointer.
 */
#include "corona_materials.h"

#include <array>
#include <memory>

#include "host/events.h"
#include "host/render_engines.h"
#include "host/shader.h"

namespace sylvanset {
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

// Indexes the array of bitmap shaders in a pass; kBitmapCount must stay last because it is the
// array's size.
enum Bitmap { kColour, kAlpha, kBump, kSecond, kBitmapCount };

// The file the bump shader reads in a pass whose colour image is `texture`; empty for none.
std::string BumpFile(const BumpImage& bump, const std::string& texture) {
  switch (bump.source) {
    case BumpImage::Source::kColourImage: return texture;
    case BumpImage::Source::kOwnImage: return BumpPath(bump.name);
    case BumpImage::Source::kNone: break;
  }
  return {};
}

}  // namespace

void BuildCoronaMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                          const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                          const CoronaLook& look, std::string& outName) {
  // Captures everything by reference, which holds because BuildPasses runs the function before
  // this call returns.
  const PassMaker makePass = [&](host::BaseDocument& document, std::int32_t pass, bool leaf) {
    const std::string texture = TexturePath(imageName, count, pass);
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::ID_CORONA_MATERIAL);
    std::array<std::unique_ptr<host::BaseShader>, kBitmapCount> bitmaps;
    bool allocated = material != nullptr;
    for (auto& bitmap : bitmaps) {
      bitmap = host::AllocShader(host::ID_CORONA_BITMAP);
      // Accumulates over all shaders, so a single failed allocation drops the pass before the
      // document is touched.
      allocated = allocated && bitmap != nullptr;
    }
    // True means go on with the next pass; false would make BuildPasses stop the loop.
    if (!allocated) return true;
    material->SetName(MaterialName("COR-", imageName, count, pass, leaf));
    const std::string bumpFile = BumpFile(look.bump, texture);
    bitmaps[kColour]->Data().SetString(kBitmapFile, texture);
    bitmaps[kSecond]->Data().SetString(kBitmapFile, texture);
    if (!bumpFile.empty()) bitmaps[kBump]->Data().SetString(kBitmapFile, bumpFile);
    // InsertShader takes ownership and leaves the array slot empty, so the link is taken from the
    // pointer it returns and the file name had to be set above.
    const host::Link colour = material->InsertShader(std::move(bitmaps[kColour]))->AsLink();
    const host::Link bump = material->InsertShader(std::move(bitmaps[kBump]))->AsLink();
    const host::Link second = material->InsertShader(std::move(bitmaps[kSecond]))->AsLink();
    host::BaseContainer& data = material->Data();
    data.SetBool(kColourOn, true);
    data.SetLink(kColourLink, colour);
    // The second shader is already in the material by now; the flag and the look together decide
    // only whether it is switched on and linked.
    if (secondInput && look.secondInputUsed) {
      data.SetBool(kSecondOn, true);
      data.SetLink(kSecondLink, second);
    }
    if (weights) {
      data.SetBool(kWeightsOn, true);
      data.SetFloat(kWeightsValue4511, look.weight4511);
      data.SetFloat(kWeightsValue4502, look.weight4502);
    }
    if (!bumpFile.empty()) {
      data.SetBool(kBumpOn, true);
      data.SetLink(kBumpLink, bump);
      data.SetFloat(kBumpValue, look.bumpStrength);
    }
    if (!alphaName.empty()) {
      data.SetBool(kAlphaOn, true);
      // Unlike the other three, the alpha shader is inserted only when it has a name. Otherwise
      // the array still owns it and frees it at the end of the pass.
      bitmaps[kAlpha]->Data().SetString(kBitmapFile, AlphaPath(alphaName));
      data.SetLink(kAlphaLink, material->InsertShader(std::move(bitmaps[kAlpha]))->AsLink());
    }
    const std::string finalName = material->GetName();
    // The tag takes its link from the material, so it must be made before the material is moved
    // into the document.
    std::unique_ptr<host::BaseTag> tag = MakeTextureTag(*material, PassRestriction(partName, leaf, pass));
    host::BaseMaterial* inserted = InsertTagAndMaterial(document, *object, std::move(tag), std::move(material));
    outName = finalName;
    // Uses the pointer returned by the insertion, because `material` is empty after the move.
    if (look.updateMaterial) UpdateMaterial(*inserted);
    return true;
  };
  // One event covers all passes; none is posted when no build was started.
  if (BuildPasses(object, host::RenderEngine::kCorona, partName, count, makePass)) host::PostUpdateEvent();
}

}  // namespace sylvanset
