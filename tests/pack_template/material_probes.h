// Reading back what the packs' material builders and commands leave on an object and in a document.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/material.h"
#include "host/objects.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace sylvanset {

// The image path in a material's channel; "" when there is none.
inline std::string ChannelImage(const host::BaseMaterial& material, std::int32_t channel) {
  host::BaseContainer data;
  material.GetChannelData(channel, data);
  return data.GetString(host::HOST_CHANNEL_TEXTURE_FILE);
}

// The object's texture tags, first to last.
inline std::vector<const host::BaseTag*> TextureTagsOf(const host::BaseObject& object) {
  std::vector<const host::BaseTag*> tags;
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == host::HOST_TEXTURE_TAG) tags.push_back(tag.get());
  }
  return tags;
}

inline std::string Restriction(const host::BaseTag& tag) {
  return tag.Data().GetString(host::HOST_TEXTURE_RESTRICTION);
}

// The material a texture tag carries, or nullptr.
inline host::BaseMaterial* TaggedMaterial(const host::BaseDocument& document, const host::BaseTag& tag) {
  return document.ResolveMaterialLink(tag.Data().GetLink(host::HOST_TEXTURE_MATERIAL), host::HOST_BASE_MATERIAL);
}

// The file parameter of the shader linked at `link` of the material; "<none>" when nothing is linked there.
inline std::string LinkedFile(const host::BaseMaterial& material, std::int32_t link, std::int32_t fileParameter) {
  const host::BaseShader* shader = material.ResolveShaderLink(material.Data().GetLink(link));
  return shader != nullptr ? shader->Data().GetString(fileParameter) : "<none>";
}

}  // namespace sylvanset
