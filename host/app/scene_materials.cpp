#include "scene_materials.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/objects.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "nearest_names.h"

namespace vxhost {
namespace {

using json = nlohmann::json;

AppError CheckEntryKeys(const json& node, const std::vector<std::string>& allowed, const std::string& where) {
  if (!node.is_object()) return Fail(kExitScene, where + ": expected an object {...}");
  for (const auto& [key, value] : node.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      return Fail(kExitScene, where + ": unknown key '" + key + "' (nearest: " + NearestNames(key, allowed) + ")");
    }
  }
  return {};
}

AppError ReadText(const json& node, const char* key, const std::string& where, std::string& r_text) {
  if (!node[key].is_string() || node[key].get<std::string>().empty()) {
    return Fail(kExitScene, where + "." + key + ": needs text");
  }
  r_text = node[key].get<std::string>();
  return {};
}

}  // namespace

AppError ReadSceneMaterials(const json& materials, const std::string& folder, host::BaseDocument& document,
                            const std::string& where, SceneMaterials& r_byName) {
  if (!materials.is_array()) return Fail(kExitScene, where + ": expected a list [...]");
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const json& node = materials[i];
    if (AppError e = CheckEntryKeys(node, {"name", "image"}, at); e.Failed()) return e;
    if (!node.contains("name")) return Fail(kExitScene, at + ": needs a \"name\"");
    std::string name;
    if (AppError e = ReadText(node, "name", at, name); e.Failed()) return e;
    if (r_byName.count(name) != 0) return Fail(kExitScene, at + ".name: another material is already named '" + name + "'");
    std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
    if (!material) return Fail(kExitRuntime, at + ": the material cannot be made");
    material->SetName(name);
    if (node.contains("image")) {
      std::string image;
      if (AppError e = ReadText(node, "image", at, image); e.Failed()) return e;
      host::BaseContainer channel;
      material->GetChannelData(host::HOST_CHANNEL_COLOR, channel);
      channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, (std::filesystem::path(folder) / image).string());
      material->SetChannelData(host::HOST_CHANNEL_COLOR, channel);
    }
    r_byName[name] = document.InsertMaterial(std::move(material));
  }
  return {};
}

AppError ReadSceneTextureTags(const json& textures, const SceneMaterials& materials, host::BaseObject& object,
                              const std::string& where) {
  if (!textures.is_array()) return Fail(kExitScene, where + ": expected a list [...]");
  std::vector<std::string> names;
  for (const auto& [name, material] : materials) names.push_back(name);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const json& node = textures[i];
    if (AppError e = CheckEntryKeys(node, {"material", "selection"}, at); e.Failed()) return e;
    if (!node.contains("material")) return Fail(kExitScene, at + ": needs a \"material\"");
    std::string name;
    if (AppError e = ReadText(node, "material", at, name); e.Failed()) return e;
    const auto found = materials.find(name);
    if (found == materials.end()) {
      return Fail(kExitScene, at + ".material: no material is named '" + name + "'" +
                                  (names.empty() ? std::string(" (the scene makes none)")
                                                 : " (nearest: " + NearestNames(name, names) + ")"));
    }
    std::string selection;
    if (node.contains("selection")) {
      if (AppError e = ReadText(node, "selection", at, selection); e.Failed()) return e;
    }
    auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
    tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, found->second->AsLink());
    tag->Data().SetInt32(host::HOST_TEXTURE_PROJECTION, host::HOST_PROJECTION_UVW);
    tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, selection);
    object.InsertTag(std::move(tag));
  }
  return {};
}

}  // namespace vxhost
