/*
 * Each pass yields a diffuse material and, with weights, a glossy one joined to it by a mix, put
 * on the object through a single texture tag. BuildOctanePasses hands BuildPasses a lambda that
 * does the work of one pass: allocate everything, name and feed the materials, link and tag them,
 * then insert them. The materials stay in unique_ptrs until the insert calls take them, so links
 * and tags are made before the moves.
 */
#include "octane_material.h"

#include <array>
#include <memory>
#include <vector>

#include "host/events.h"
#include "host/messages.h"
#include "host/render_engines.h"
#include "host/shader.h"
#include "material_parts.h"

namespace sylvanset {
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
  // The path is set while the array still owns the shader; the move on the next line leaves entry
  // n null. A number therefore serves once per pass, which is why the same colour file uses
  // texture 1 in the diffuse and 2 in the glossy material.
  textures[n]->Data().SetString(kTexturePath, path);
  material.Data().SetLink(slot, material.InsertShader(std::move(textures[n]))->AsLink());
}

void Refresh(const std::vector<host::BaseMaterial*>& made) {
  // All materials are updated before the first message goes out, so with weights the mix is
  // rebuilt before the diffuse material is told.
  for (host::BaseMaterial* material : made) material->Update(true, true);
  for (host::BaseMaterial* material : made) material->Message(host::HOST_MSG_UPDATE);
}

}  // namespace

void BuildOctanePasses(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                       const std::string& alphaName, const std::string& partName, bool weights,
                       const OctaneMaterialLook& look, std::string& outName) {
  const PassMaker makePass = [&](host::BaseDocument& document, std::int32_t pass, bool leaf) {
    // With image "oak", pass 2 of 3 reads textures/oak-2.jpg; a single pass reads
    // textures/oak.jpg.
    const std::string colour = TexturePath(imageName, count, pass);
    std::unique_ptr<host::BaseMaterial> diffuse = host::AllocMaterial(host::ID_OCTANE_MATERIAL);
    std::unique_ptr<host::BaseMaterial> glossy = host::AllocMaterial(host::ID_OCTANE_MATERIAL);
    std::unique_ptr<host::BaseMaterial> mix = host::AllocMaterial(host::ID_OCTANE_MIX_MATERIAL);
    Textures textures;
    bool allocated = diffuse && glossy && mix;
    // Counting starts at 1 so that indices match the texture numbers; entry 0 stays null.
    for (std::size_t n = 1; n < textures.size(); ++n) {
      textures[n] = host::AllocShader(host::ID_OCTANE_IMAGE_TEXTURE);
      allocated = allocated && textures[n] != nullptr;
    }
    // Nothing has been inserted yet, so a failed allocation leaves object and document untouched
    // by this pass; true lets the remaining passes run.
    if (!allocated) return true;
    const bool bump = !look.bumpName.empty();
    const std::string bumpPath = bump ? TexturePath(look.bumpName, count, pass) : std::string();

    diffuse->SetName(MaterialName("OctD-", imageName, count, pass, leaf));
    Feed(*diffuse, kSlotColour, textures, 1, colour);
    if (bump) Feed(*diffuse, kSlotBump, textures, 5, bumpPath);
    // Texture 7 goes under the diffuse material in any case; the look only decides whether the
    // slot links to it. The returned pointer is kept because the array entry is null after the
    // move.
    textures[7]->Data().SetString(kTexturePath, colour);
    host::BaseShader* second = diffuse->InsertShader(std::move(textures[7]));
    if (look.linkSecondInput) diffuse->Data().SetLink(kSlotSecond, second->AsLink());
    if (!alphaName.empty()) Feed(*diffuse, kSlotAlpha, textures, 3, AlphaPath(alphaName));
    std::string lastName = diffuse->GetName();

    const std::string restriction = PassRestriction(partName, leaf, pass);
    std::vector<host::BaseMaterial*> made;
    if (weights) {
      glossy->SetName(MaterialName("OctG-", imageName, count, pass, leaf));
      lastName = glossy->GetName();
      Feed(*glossy, kSlotColour, textures, 2, colour);
      glossy->Data().SetInt32(kGlossyKind, kGlossyKindValue);
      glossy->Data().SetFloat(kGlossyValue2523, look.glossy2523);
      glossy->Data().SetFloat(kGlossyValue2532, look.glossy2532);
      glossy->Data().SetFloat(kGlossyValue2551, 1.0);
      if (bump) Feed(*glossy, kSlotBump, textures, 6, bumpPath);
      if (!alphaName.empty()) Feed(*glossy, kSlotAlpha, textures, 4, AlphaPath(alphaName));
      mix->Data().SetLink(kMixFirst, diffuse->AsLink());
      mix->Data().SetLink(kMixSecond, glossy->AsLink());
      // The tag is made from the mix, so it must come before the moves below, which empty all
      // three pointers.
      InsertTag(document, *object, MakeTextureTag(*mix, restriction));
      made.push_back(InsertMaterial(document, std::move(diffuse)));
      made.push_back(InsertMaterial(document, std::move(glossy)));
      made.push_back(InsertMaterial(document, std::move(mix)));
    } else {
      InsertTag(document, *object, MakeTextureTag(*diffuse, restriction));
      made.push_back(InsertMaterial(document, std::move(diffuse)));
    }
    // Every completed pass overwrites this, so the caller ends up with the last one's glossy name
    // with weights, or its diffuse name without; the mix is never reported.
    outName = lastName;
    if (look.refreshMaterials) Refresh(made);
    host::PostUpdateEvent();
    return true;
  };
  const bool built = BuildPasses(object, host::RenderEngine::kOctane, partName, count, makePass);
  // The host refreshes once more after the last pass.
  if (built && look.refreshMaterials) host::PostUpdateEvent();
}

}  // namespace sylvanset
