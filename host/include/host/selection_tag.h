// Polygon selection tags: a named set of polygon indices on a polygon object. Writers of the mesh name a
// tag per part ("trunk", "leaf1", ...) so that materials and exporters can address each part.
#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "host/tags.h"

namespace host {

constexpr std::int32_t HOST_POLYGON_SELECTION_TAG = 5673;

class SelectionTag : public BaseTag {
 public:
  SelectionTag() : BaseTag(HOST_POLYGON_SELECTION_TAG) {}

  std::unique_ptr<BaseTag> Clone() const override { return std::make_unique<SelectionTag>(*this); }

  void Clear() { selected_.clear(); }
  // Adds polygon `index`; a negative index is ignored.
  void Select(std::int32_t index);
  // Adds polygons first .. first + count - 1 (negative indices ignored); quick for ascending ranges.
  void SelectRange(std::int32_t first, std::int32_t count);
  bool IsSelected(std::int32_t index) const { return selected_.count(index) != 0; }
  std::int32_t SelectedCount() const { return static_cast<std::int32_t>(selected_.size()); }
  // The selected indices in ascending order.
  const std::set<std::int32_t>& Selected() const { return selected_; }

 private:
  std::set<std::int32_t> selected_;
};

}  // namespace host
