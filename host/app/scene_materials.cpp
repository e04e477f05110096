/*
 * Turns a scene's JSON lists of materials and textures into host materials and texture tags.
 * ReadSceneMaterials has to run first, because it fills the name map in which ReadSceneTextureTags
 * looks up materials given by name. Both make new materials through MakeMaterial, which hands
 * ownership to the document, so the map and the tags only refer to them. The first fault ends a
 * call with an error naming its place in the JSON; entries handled before it stay in the document.
 */
#include "scene_materials.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "host/objects.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "image_content.h"
#include "nearest_names.h"
#include "quoted_input.h"

namespace vxhost {
namespace {

using json = nlohmann::json;

// Fails on a misspelt key rather than ignoring it, so "imge" is reported with the nearest allowed
// keys. The object test comes first, and callers rely on it before they use contains() or [] on
// the node.
AppError CheckEntryKeys(const json& node, const std::vector<std::string>& allowed, const std::string& where) {
  if (!node.is_object()) return Fail(kExitScene, where + ": expected an object {...}");
  for (const auto& [key, value] : node.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      return Fail(kExitScene,
                  where + ": unknown key " + QuotedInput(key) + " (nearest: " + NearestNames(key, allowed) + ")");
    }
  }
  return {};
}

// The key must be present: [] on a const JSON object does not add a missing key, and reading one
// is undefined. Callers therefore test contains() first. `r_text` is left alone on failure.
AppError ReadText(const json& node, const char* key, const std::string& where, std::string& r_text) {
  if (!node[key].is_string() || node[key].get<std::string>().empty()) {
    return Fail(kExitScene, where + "." + key + ": needs text");
  }
  r_text = node[key].get<std::string>();
  return {};
}

// Refuses an image of the material `name` that is on disk and no image the host takes by what it holds, so
// that no other file of the user's is copied beside the output; an image not on disk is left to the export's
// warning. The export reads and judges it again, as the bytes it copies.
AppError CheckImageContent(const std::string& path, const std::string& name, const std::string& where) {
  // The error_code form returns false instead of throwing, so a path that cannot be looked up is
  // treated like an image not on disk.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::string bytes;
  std::string fault;
  // There are two ways to fail: an error from the read keeps its own exit code, while `fault`
  // describes content that is refused and becomes a scene error below.
  if (AppError e = ReadImageFile(path, bytes, fault); e.Failed()) {
    return Fail(e.exitCode, where + ": the material " + QuotedInput(name) + ": " + e.message);
  }
  if (fault.empty()) return {};
  return Fail(kExitScene, where + ": the material " + QuotedInput(name) + " names '" + path + "', " + fault);
}

// Makes the material `node` describes ({"name": ..., "image": ...}) in `document`.
AppError MakeMaterial(const json& node, const std::string& folder, host::BaseDocument& document, const std::string& at,
                      host::BaseMaterial*& r_material) {
  if (AppError e = CheckEntryKeys(node, {"name", "image"}, at); e.Failed()) return e;
  if (!node.contains("name")) return Fail(kExitScene, at + ": needs a \"name\"");
  std::string name;
  if (AppError e = ReadText(node, "name", at, name); e.Failed()) return e;
  std::unique_ptr<host::BaseMaterial> material = host::AllocMaterial(host::HOST_STANDARD_MATERIAL);
  if (!material) return Fail(kExitRuntime, at + ": the material cannot be made");
  material->SetName(name);
  if (node.contains("image")) {
    std::string image;
    if (AppError e = ReadText(node, "image", at, image); e.Failed()) return e;
    // With the folder "scenes", "textures/bark.jpg" becomes "scenes/textures/bark.jpg"; an
    // absolute image path replaces the folder altogether.
    const std::string path = (std::filesystem::path(folder) / image).string();
    if (AppError e = CheckImageContent(path, name, at + ".image"); e.Failed()) return e;
    host::BaseContainer channel;
    // The channel is read, changed in one place and written back whole, so that its other settings
    // are kept.
    material->GetChannelData(host::HOST_CHANNEL_COLOR, channel);
    channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, path);
    material->SetChannelData(host::HOST_CHANNEL_COLOR, channel);
  }
  // Inserted only after every check has passed: on an earlier return the unique_ptr frees the
  // material and the document never sees it. The document owns it from here on.
  r_material = document.InsertMaterial(std::move(material));
  return {};
}

}  // namespace

AppError ReadSceneMaterials(const json& materials, const std::string& folder, host::BaseDocument& document,
                            const std::string& where, SceneMaterials& r_byName) {
  if (!materials.is_array()) return Fail(kExitScene, where + ": expected a list [...]");
  for (std::size_t i = 0; i < materials.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const json& node = materials[i];
    // Tested before MakeMaterial, so a second "Bark" is refused without entering the document. A
    // malformed node fails these conditions quietly and gets its message from MakeMaterial.
    if (node.is_object() && node.contains("name") && node["name"].is_string() &&
        r_byName.count(node["name"].get<std::string>()) != 0) {
      return Fail(kExitScene,
                  at + ".name: another material is already named " + QuotedInput(node["name"].get<std::string>()));
    }
    host::BaseMaterial* material = nullptr;
    if (AppError e = MakeMaterial(node, folder, document, at, material); e.Failed()) return e;
    r_byName[material->GetName()] = material;
  }
  return {};
}

AppError ReadSceneTextureTags(const json& textures, const SceneMaterials& materials, const std::string& folder,
                              host::BaseDocument& document, host::BaseObject& object, const std::string& where) {
  if (!textures.is_array()) return Fail(kExitScene, where + ": expected a list [...]");
  std::vector<std::string> names;
  for (const auto& [name, material] : materials) names.push_back(name);
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const json& node = textures[i];
    if (AppError e = CheckEntryKeys(node, {"material", "selection"}, at); e.Failed()) return e;
    if (!node.contains("material")) return Fail(kExitScene, at + ": needs a \"material\"");
    host::BaseMaterial* material = nullptr;
    // A material written in place is not added to `materials`: its name may repeat one from the
    // list, and other tags cannot refer to it by that name.
    if (node["material"].is_object()) {
      if (AppError e = MakeMaterial(node["material"], folder, document, at + ".material", material); e.Failed()) {
        return e;
      }
    } else {
      std::string name;
      if (AppError e = ReadText(node, "material", at, name); e.Failed()) return e;
      const auto found = materials.find(name);
      if (found == materials.end()) {
        return Fail(kExitScene, at + ".material: no material is named " + QuotedInput(name) +
                                    (names.empty() ? std::string(" (the scene makes none)")
                                                   : " (nearest: " + NearestNames(name, names) + ")"));
      }
      material = found->second;
    }
    std::string selection;
    // A missing selection leaves the text empty, which makes a tag without a restriction; one that
    // is given must have text.
    if (node.contains("selection")) {
      if (AppError e = ReadText(node, "selection", at, selection); e.Failed()) return e;
    }
    auto tag = std::make_unique<host::BaseTag>(host::HOST_TEXTURE_TAG);
    tag->Data().SetLink(host::HOST_TEXTURE_MATERIAL, material->AsLink());
    tag->Data().SetInt32(host::HOST_TEXTURE_PROJECTION, host::HOST_PROJECTION_UVW);
    tag->Data().SetString(host::HOST_TEXTURE_RESTRICTION, selection);
    object.InsertTag(std::move(tag));
  }
  return {};
}

}  // namespace vxhost
