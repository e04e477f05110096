#include "material_export.h"

#include <set>

#include "engine_material_images.h"
#include "host/material.h"
#include "obj_writer.h"

namespace vxhost {
namespace {

// The colour a material without a colour setting shows.
constexpr host::Vector kNeutralColor{0.8, 0.8, 0.8};
// Standard material parameter: the strength of its bump channel in percent (100 is the image's heights
// as they are). The packs give 0.4 to 10; the MTL's "-bm" multiplies the heights, so it takes a
// hundredth: read as a multiplier, 5 would be five times the image's relief.
constexpr std::int32_t kBumpStrength = 1009;
constexpr double kBumpStrengthPerMultiplier = 100.0;

std::string ChannelImage(const host::BaseMaterial& material, std::int32_t channel) {
  host::BaseContainer data;
  return material.GetChannelData(channel, data) ? data.GetString(host::HOST_CHANNEL_TEXTURE_FILE) : std::string();
}

}  // namespace

std::map<std::uint64_t, std::string> MaterialExportNames(const host::BaseDocument& document) {
  std::map<std::uint64_t, std::string> names;
  std::set<std::string> taken = {kDefaultMaterialName};
  for (const auto& material : document.Materials()) {
    const std::string base = ObjSafeName(material->GetName(), "material");
    std::string name = base;
    for (int n = 2; taken.count(name) != 0; ++n) name = base + "_" + std::to_string(n);
    taken.insert(name);
    names[material->Serial()] = name;
  }
  return names;
}

std::vector<ExportedMaterial> CollectMaterials(const host::BaseDocument& document) {
  const std::map<std::uint64_t, std::string> names = MaterialExportNames(document);
  std::vector<ExportedMaterial> materials;
  for (const auto& material : document.Materials()) {
    ExportedMaterial out;
    out.name = names.at(material->Serial());
    out.color = material->Data().Contains(host::HOST_MATERIAL_COLOR)
                    ? material->Data().GetVector(host::HOST_MATERIAL_COLOR)
                    : kNeutralColor;
    if (material->GetType() == host::HOST_STANDARD_MATERIAL) {
      out.texture = ChannelImage(*material, host::HOST_CHANNEL_COLOR);
      out.alpha = ChannelImage(*material, host::HOST_CHANNEL_ALPHA);
      out.bump = ChannelImage(*material, host::HOST_CHANNEL_BUMP);
      if (!out.bump.empty() && material->Data().Contains(kBumpStrength)) {
        out.bumpStrength = material->Data().GetFloat(kBumpStrength) / kBumpStrengthPerMultiplier;
      }
    } else {
      MaterialImages images = EngineMaterialImages(*material, document);
      out.texture = std::move(images.colour);
      out.alpha = std::move(images.alpha);
      out.bump = std::move(images.bump);
      out.bumpStrength = images.bumpStrength;
    }
    materials.push_back(std::move(out));
  }
  return materials;
}

}  // namespace vxhost
