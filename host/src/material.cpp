/*
 * Stores a material's channels and shaders and creates materials of the types the engines allow.
 * The material owns its shaders in one list, and a channel only holds a link into it, so a
 * channel's shader is found by serial on each request. Channel data can be replaced only for
 * channels that exist already. Messages are recorded under the material's serial.
 */
#include "host/material.h"

#include <atomic>

#include "host/messages.h"
#include "host/render_engines.h"
#include "failure_countdown.h"

namespace host {
namespace {

std::atomic<std::uint64_t> gNextMaterialSerial{std::uint64_t{1} << 62};
FailureCountdown gFailAllocations;

}  // namespace

// Counted apart from objects, from 2^62 up, so a link names exactly one element.
BaseMaterial::BaseMaterial(std::int32_t type) : ListElement(type, gNextMaterialSerial++) {}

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
  // A texture file name in the channel data is also passed on to the channel's bitmap shader,
  // which is created if the channel has none.
  if (data.TypeOf(HOST_CHANNEL_TEXTURE_FILE) != ValueType::String) return true;
  BaseShader* shader = GetChannelShader(channel);
  if (shader == nullptr) {
    SetChannelShader(channel, AllocShader(HOST_BITMAP_SHADER));
    shader = GetChannelShader(channel);
  }
  // Still null if the allocation failed; a shader of another type keeps its data.
  if (shader != nullptr && shader->GetType() == HOST_BITMAP_SHADER) {
    shader->Data().SetString(HOST_BITMAP_SHADER_FILE, data.GetString(HOST_CHANNEL_TEXTURE_FILE));
  }
  return true;
}

BaseShader* BaseMaterial::GetChannelShader(std::int32_t channel) const {
  auto it = channelShaders_.find(channel);
  return it == channelShaders_.end() ? nullptr : ResolveShaderLink(it->second);
}

bool BaseMaterial::SetChannelShader(std::int32_t channel, std::unique_ptr<BaseShader> shader) {
  if (!shader || !HasChannel(channel)) return false;
  // A shader set earlier stays in shaders_; only the channel's link changes.
  channelShaders_[channel] = InsertShader(std::move(shader))->AsLink();
  return true;
}

MaterialState BaseMaterial::SaveState() const { return MaterialState{GetName(), Data(), channels_}; }

void BaseMaterial::RestoreState(const MaterialState& state) {
  // Shaders, channel links and branches are not part of the state and stay as they are.
  SetName(state.name);
  Data() = state.data;
  channels_ = state.channels;
}

void BaseMaterial::Update(bool preview, bool) {
  if (preview) ++previewUpdates_;
}

void BaseMaterial::Message(std::int32_t type) { RecordSentMessage(Serial(), type); }

void BaseMaterial::Message(std::int32_t type, BaseContainer& data) {
  RecordSentMessage(Serial(), type);
  if (GetType() == ID_ARNOLD_MATERIAL && type == HOST_MSG_ARNOLD_REQUEST && graph_ &&
      data.GetInt32(ARNOLD_REQUEST_KEY) == ARNOLD_REQUEST_GRAPH) {
    // The reply travels back in the caller's own container; without a graph it is left unchanged.
    data.SetLink(ARNOLD_REPLY_GRAPH, graph_->AsLink());
  }
}

BaseShader* BaseMaterial::InsertShader(std::unique_ptr<BaseShader> shader) {
  if (!shader) return nullptr;
  shaders_.insert(shaders_.begin(), std::move(shader));
  return shaders_.front().get();
}

BaseShader* BaseMaterial::ResolveShaderLink(Link link) const {
  for (const auto& shader : shaders_) {
    if (link.serial != 0 && shader->Serial() == link.serial) return shader.get();
  }
  return nullptr;
}

std::int32_t BaseMaterial::GetBranchInfo(MaterialBranch* branches, std::int32_t max, std::int32_t) const {
  // Copies at most `max` entries but answers the full count: with 3 branches and a `max` of 2, two
  // are copied and 3 is returned.
  for (std::int32_t i = 0; i < max && i < static_cast<std::int32_t>(branches_.size()); ++i) branches[i] = branches_[i];
  return static_cast<std::int32_t>(branches_.size());
}

std::unique_ptr<BaseMaterial> AllocMaterial(std::int32_t type) {
  // Taken before the type check, so a call for an unavailable type uses up a failure too.
  if (gFailAllocations.TakeOne()) return nullptr;
  if (!CanAllocateEngineType(type)) return nullptr;
  auto material = std::make_unique<BaseMaterial>(type);
  SetUpEngineMaterial(*material);
  if (type == HOST_STANDARD_MATERIAL) {
    for (std::int32_t channel : {HOST_CHANNEL_COLOR, HOST_CHANNEL_BUMP, HOST_CHANNEL_ALPHA}) {
      material->channels_[channel] = BaseContainer{};
    }
  }
  return material;
}

void FailNextMaterialAllocations(int count) { gFailAllocations.Set(count); }

}  // namespace host
