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

inline std::string Restriction(const host::BaseTag& tag) {
  return tag.Data().GetString(host::HOST_TEXTURE_RESTRICTION);
}

// The object's texture tags, first to last.
inline std::vector<const host::BaseTag*> TextureTagsOf(const host::BaseObject& object) {
  std::vector<const host::BaseTag*> tags;
  for (const auto& tag : object.Tags()) {
    if (tag->GetType() == host::HOST_TEXTURE_TAG) tags.push_back(tag.get());
  }
  return tags;
}

}  // namespace sylvanset
