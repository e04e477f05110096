/*
 * Builds the host's standard materials for one part by handing BuildPasses a callback that makes a
 * single material per call. Each call allocates the material, names it, fills its channels and
 * parameters from the image names and the look, then tags the object and gives the material to the
 * document. The helpers above the builder write only to the material, so document changes come
 * last in a pass.
 */
#include "standard_material.h"

#include <memory>

#include "host/events.h"
#include "host/material.h"
#include "host/messages.h"
#include "material_parts.h"

namespace sylvanset {
namespace {

// Parameters of the host's standard material that the builder writes.
constexpr std::int32_t kParam2004 = 2004;
constexpr std::int32_t kParam2007 = 2007;
constexpr std::int32_t kParam2008 = 2008;
constexpr std::int32_t kParam2009 = 2009;
constexpr std::int32_t kParam1009 = 1009;
constexpr std::int32_t kParam32944 = 32944;
constexpr std::int32_t kParam32960 = 32960;

// Reads the channel's container, changes the file and writes it back, so its other settings
// survive; a channel that can't be read stays untouched.
void SetChannelImage(host::BaseMaterial& material, std::int32_t channel, const std::string& path) {
  host::BaseContainer data;
  if (!material.GetChannelData(channel, data)) return;
  data.SetString(host::HOST_CHANNEL_TEXTURE_FILE, path);
  material.SetChannelData(channel, data);
}

void SetBump(host::BaseMaterial& material, const StandardMaterialLook& look, std::int32_t count, std::int32_t pass) {
  if (look.bumpName.empty()) return;
  // Without bumpPerPass the count goes in as 1, so pass 2 of 3 gets the path of a single-pass
  // image.
  SetChannelImage(material, host::HOST_CHANNEL_BUMP, TexturePath(look.bumpName, look.bumpPerPass ? count : 1, pass));
  material.Data().SetInt32(kParam2007, 1);
  material.Data().SetFloat(kParam1009, look.bumpStrength);
}

void SetShading(host::BaseMaterial& material, bool weights, double reflection) {
  host::BaseContainer& data = material.Data();
  if (weights) {
    data.SetInt32(kParam2004, 1);
    data.SetFloat(kParam32960, reflection);
    data.SetFloat(kParam32944, 0.0);
  } else {
    data.SetInt32(kParam2009, 0);
    data.SetInt32(kParam2004, 0);
  }
}

}  // namespace

void BuildStandardPasses(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                         const std::string& alphaName, const std::string& partName, bool weights,
                         const StandardMaterialLook& look, std::string& outName) {
  const PassMaker makePass = [&](host::BaseDocument& document, std::int32_t pass, bool leaf) {
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
    // This ends the pass before outName is written, so the name from an earlier pass stays.
    if (!material) return true;
    outName = MaterialName("", imageName, count, pass, leaf);
    material->SetName(outName);
    SetChannelImage(*material, host::HOST_CHANNEL_COLOR, TexturePath(imageName, count, pass));
    SetBump(*material, look, count, pass);
    SetShading(*material, weights, look.reflection);
    if (!alphaName.empty()) {
      material->Data().SetInt32(kParam2008, 1);
      SetChannelImage(*material, host::HOST_CHANNEL_ALPHA, AlphaPath(alphaName));
    }
    // The tag needs the material while this scope still owns it; after the move only the returned
    // pointer may be used.
    InsertTag(document, *object, MakeTextureTag(*material, PassRestriction(partName, leaf, pass)));
    host::BaseMaterial* inserted = InsertMaterial(document, std::move(material));
    if (look.refreshMaterials) {
      inserted->Update(true, true);
      inserted->Message(host::HOST_MSG_UPDATE);
    }
    host::PostUpdateEvent();
    return true;
  };
  BuildPasses(object, host::RenderEngine::kStandard, partName, count, makePass);
}

}  // namespace sylvanset
