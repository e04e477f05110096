// Vertex map tags: one single-precision weight per point of a polygon object, usually in [0, 1]. The
// map may hold fewer entries than the object has points; readers treat a missing entry as no weight.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/tags.h"

namespace host {

// The tag type id (this host's number).
constexpr std::int32_t HOST_VERTEX_MAP_TAG = 5682;

class VertexMapTag : public BaseTag {
 public:
  explicit VertexMapTag(std::vector<float> weights = {}) : BaseTag(HOST_VERTEX_MAP_TAG), weights_(std::move(weights)) {}

  std::unique_ptr<BaseTag> Clone() const override { return std::make_unique<VertexMapTag>(*this); }

  std::int32_t GetDataCount() const { return static_cast<std::int32_t>(weights_.size()); }
  const float* GetDataAddressR() const { return weights_.data(); }
  std::vector<float>& Weights() { return weights_; }

 private:
  std::vector<float> weights_;
};

}  // namespace host
