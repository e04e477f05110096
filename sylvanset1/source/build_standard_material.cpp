#include <memory>

#include "host/events.h"
#include "host/material.h"
#include "host/undo.h"
#include "material_parts.h"
#include "tree_materials.h"

namespace sylvanset1 {
namespace {

// Parameters of the host's standard material that the builder writes.
constexpr std::int32_t kParam2004 = 2004;
constexpr std::int32_t kParam2007 = 2007;
constexpr std::int32_t kParam2008 = 2008;
constexpr std::int32_t kParam2009 = 2009;
constexpr std::int32_t kParam1009 = 1009;
constexpr std::int32_t kParam32944 = 32944;
constexpr std::int32_t kParam32960 = 32960;

void SetChannelImage(host::BaseMaterial& material, std::int32_t channel, const std::string& path) {
  host::BaseContainer data;
  if (!material.GetChannelData(channel, data)) return;
  data.SetString(host::HOST_CHANNEL_TEXTURE_FILE, path);
  material.SetChannelData(channel, data);
}

void SetShading(host::BaseMaterial& material, bool weights) {
  host::BaseContainer& data = material.Data();
  data.SetInt32(kParam2007, 1);
  data.SetFloat(kParam1009, 0.4);
  if (weights) {
    data.SetInt32(kParam2004, 1);
    data.SetFloat(kParam32960, 0.35);
    data.SetFloat(kParam32944, 0.0);
  } else {
    data.SetInt32(kParam2009, 0);
    data.SetInt32(kParam2004, 0);
  }
}

}  // namespace

void BuildStandardMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string partName, bool weights, bool, std::string& outName) {
  host::BaseDocument* document = sylvanset::StartMaterialBuild(object, 0, "");
  if (document == nullptr) return;
  const bool leaf = sylvanset::IsLeafPart(partName);
  for (std::int32_t pass = 1; pass <= count; ++pass) {
    const std::string colour = sylvanset::TexturePath(imageName, count, pass);
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
    if (!material) continue;
    std::string name = sylvanset::PassName("", imageName, count, pass);
    if (!leaf) name = sylvanset::WithTimeStamp(name);
    material->SetName(name);
    outName = name;
    SetChannelImage(*material, host::HOST_CHANNEL_COLOR, colour);
    SetChannelImage(*material, host::HOST_CHANNEL_BUMP, colour);
    SetShading(*material, weights);
    if (!alphaName.empty()) {
      material->Data().SetInt32(kParam2008, 1);
      SetChannelImage(*material, host::HOST_CHANNEL_ALPHA, sylvanset::AlphaPath(alphaName));
    }
    std::unique_ptr<host::BaseTag> tag =
        sylvanset::MakeTextureTag(*material, sylvanset::PassRestriction(partName, leaf, pass));
    sylvanset::InsertTagAndMaterial(*document, *object, std::move(tag), std::move(material));
    host::PostUpdateEvent();
  }
  host::EndUndo(*document);
}

}  // namespace sylvanset1
