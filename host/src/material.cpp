#include "host/material.h"

#include <atomic>

#include "host/messages.h"

namespace host {
namespace {

std::atomic<std::uint64_t> gNextMaterialSerial{std::uint64_t{1} << 62};

}  // namespace

BaseMaterial::BaseMaterial(std::int32_t type) : type_(type), serial_(gNextMaterialSerial++) {}

bool BaseMaterial::GetChannelData(std::int32_t channel, BaseContainer& data) const {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return false;
  data = it->second;
  return true;
}

bool BaseMaterial::SetChannelData(std::int32_t channel, const BaseContainer& data) {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return false;
  it->second = data;
  return true;
}

void BaseMaterial::Update(bool preview, bool) {
  if (preview) ++previewUpdates_;
}

void BaseMaterial::Message(std::int32_t type) { RecordSentMessage(serial_, type); }

std::unique_ptr<BaseMaterial> AllocMaterial(std::int32_t type) {
  auto material = std::make_unique<BaseMaterial>(type);
  if (type == HOST_STANDARD_MATERIAL) {
    for (std::int32_t channel : {HOST_CHANNEL_COLOR, HOST_CHANNEL_BUMP, HOST_CHANNEL_ALPHA}) {
      material->channels_[channel] = BaseContainer{};
    }
  }
  return material;
}

}  // namespace host
