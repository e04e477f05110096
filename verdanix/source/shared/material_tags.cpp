/*
 * Works on texture tags and materials for the generators' texture buttons. The tag functions look
 * at texture tags and pass over other kinds, and the material functions recognise a placeholder
 * name and install an image.
 */
#include "shared/material_tags.h"

#include <array>

#include "host/messages.h"
#include "host/tags.h"
#include "host/texture_tag.h"

namespace verdanix {
namespace {

constexpr std::array<const char*, 3> kPlaceholderMaterialNames{"Mat", "Mat.", "Nuovo"};

// Material parameters written with every texture (set to 0).
constexpr std::int32_t kMaterialTextureSettingA = 2009;
constexpr std::int32_t kMaterialTextureSettingB = 2004;

}  // namespace

void RemoveTextureTags(host::BaseObject& op) {
  const std::int32_t count = host::CountTags(op, host::HOST_TEXTURE_TAG);
  // The count is taken before the loop, and index 0 is deleted each time because the remaining
  // tags move up: three tags mean three deletions at 0.
  for (std::int32_t i = 0; i < count; ++i) host::DeleteTag(op, host::HOST_TEXTURE_TAG, 0);
}

bool HasTextureTagOnOwnSelection(const host::BaseObject& op, bool (*isOwnSelection)(const std::string&)) {
  for (const auto& tag : op.Tags()) {
    if (tag->GetType() != host::HOST_TEXTURE_TAG) continue;
    // One match is enough; texture tags restricted to foreign selections do not count.
    if (isOwnSelection(tag->Data().GetString(host::HOST_TEXTURE_RESTRICTION))) return true;
  }
  return false;
}

bool IsPlaceholderMaterialName(const std::string& name) {
  for (const char* placeholder : kPlaceholderMaterialNames) {
    if (name == placeholder) return true;
  }
  return false;
}

void SetMaterialImage(host::BaseMaterial& material, const std::string& path) {
  host::BaseContainer channel;
  // The channel is read, changed and written back; without the write-back the new path would stay
  // in the local container. A material without a colour channel still gets the resets and
  // notifications below.
  if (material.GetChannelData(host::HOST_CHANNEL_COLOR, channel)) {
    channel.SetString(host::HOST_CHANNEL_TEXTURE_FILE, path);
    material.SetChannelData(host::HOST_CHANNEL_COLOR, channel);
  }
  material.Data().SetInt32(kMaterialTextureSettingA, 0);
  material.Data().SetInt32(kMaterialTextureSettingB, 0);
  material.Update(true, true);
  material.Message(host::HOST_MSG_MATERIAL_CHANGED);
}

}  // namespace verdanix
