// Materials: a type, a name, a parameter container and channels, each channel with a data container.
// Standard materials are base materials, so a link resolved with the base-material filter accepts them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/container.h"
#include "host/list_element.h"
#include "host/node_graph.h"
#include "host/shader.h"

namespace host {

class BaseDocument;

// One branch of a material as the host reports it: the type of its list head, the type of the head's
// first element, and the graph that element yields.
struct MaterialBranch {
  std::int32_t headType = 0;
  std::int32_t elementType = 0;
  GvNodeMaster* master = nullptr;
};

constexpr std::int32_t HOST_BASE_MATERIAL = 5702;
constexpr std::int32_t HOST_STANDARD_MATERIAL = 5703;
// Parameters of the standard material: the colour of its colour channel (vector).
constexpr std::int32_t HOST_MATERIAL_COLOR = 2100;
// Channels by index.
constexpr std::int32_t HOST_CHANNEL_COLOR = 0;
constexpr std::int32_t HOST_CHANNEL_BUMP = 6;
constexpr std::int32_t HOST_CHANNEL_ALPHA = 7;
// Entry of a channel's data container: the full path of its image (text).
constexpr std::int32_t HOST_CHANNEL_TEXTURE_FILE = 1002;

// What undoing a change of a material puts back: its name, its parameters and its channels' data.
struct MaterialState {
  std::string name;
  BaseContainer data;
  std::map<std::int32_t, BaseContainer> channels;
};

class BaseMaterial : public ListElement {
 public:
  explicit BaseMaterial(std::int32_t type);
  BaseMaterial(const BaseMaterial&) = delete;
  BaseMaterial& operator=(const BaseMaterial&) = delete;

  // Every material type of this host is a base material.
  bool IsInstanceOf(std::int32_t type) const { return type == GetType() || type == HOST_BASE_MATERIAL; }

  // The document whose material list holds this material, or nullptr.
  BaseDocument* GetDocument() const { return document_; }
  // Set by the document when it takes or gives up the material.
  void SetDocument(BaseDocument* document) { document_ = document; }

  bool HasChannel(std::int32_t channel) const { return channels_.count(channel) != 0; }
  // A copy of the channel's data; false (and `data` untouched) when the material lacks the channel.
  bool GetChannelData(std::int32_t channel, BaseContainer& data) const;
  // Writing an image path (HOST_CHANNEL_TEXTURE_FILE) gives a channel without a shader an image shader
  // (HOST_BITMAP_SHADER) showing that file, and points the channel's image shader at it.
  bool SetChannelData(std::int32_t channel, const BaseContainer& data);
  // The shader the channel shows, or nullptr.
  BaseShader* GetChannelShader(std::int32_t channel) const;
  // Puts `shader` under the material and makes the channel show it; false when the material lacks the
  // channel or there is no shader.
  bool SetChannelShader(std::int32_t channel, std::unique_ptr<BaseShader> shader);

  MaterialState SaveState() const;
  // Puts name, parameters and channel data back as they were (the channels' shaders are not touched).
  void RestoreState(const MaterialState& state);

  // The host's material update; the stand-in counts the calls with a preview.
  void Update(bool preview, bool rebuild);
  std::int32_t PreviewUpdates() const { return previewUpdates_; }
  // Sends a message to the material (recorded in the host's message log).
  void Message(std::int32_t type);
  // Sends a message with a container, which the material's engine may answer into (host/render_engines.h).
  void Message(std::int32_t type, BaseContainer& data);

  // Shaders the material owns, first to last. Inserting puts a shader first.
  BaseShader* InsertShader(std::unique_ptr<BaseShader> shader);
  const std::vector<std::unique_ptr<BaseShader>>& Shaders() const { return shaders_; }
  // The shader of `link` among the material's, or nullptr.
  BaseShader* ResolveShaderLink(Link link) const;

  // The node graph the material owns (engine node materials), or nullptr.
  GvNodeMaster* NodeGraph() const { return graph_.get(); }
  void SetNodeGraph(std::unique_ptr<GvNodeMaster> graph) { graph_ = std::move(graph); }
  // Copies up to `max` branches into `branches`; answers how many the material has.
  std::int32_t GetBranchInfo(MaterialBranch* branches, std::int32_t max, std::int32_t flags) const;
  void AddBranch(const MaterialBranch& branch) { branches_.push_back(branch); }

 private:
  friend std::unique_ptr<BaseMaterial> AllocMaterial(std::int32_t type);

  std::map<std::int32_t, BaseContainer> channels_;
  std::map<std::int32_t, Link> channelShaders_;
  std::int32_t previewUpdates_ = 0;
  BaseDocument* document_ = nullptr;
  std::vector<std::unique_ptr<BaseShader>> shaders_;
  std::unique_ptr<GvNodeMaster> graph_;
  std::vector<MaterialBranch> branches_;
};

// A new material of `type`: a standard material comes with its colour, bump and alpha channels. nullptr
// when the host has no memory (or a test forces failure).
std::unique_ptr<BaseMaterial> AllocMaterial(std::int32_t type);
// For tests: the next `count` material allocations fail (0 turns this off).
void FailNextMaterialAllocations(int count);

}  // namespace host
