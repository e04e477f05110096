// Polygon selection tags: a named set of polygon indices on a polygon object. Writers of the mesh name a
// tag per part ("trunk", "leaf1", ...) so that materials and exporters can address each part.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/storage_vector.h"
#include "host/tags.h"

namespace host {

constexpr std::int32_t HOST_POLYGON_SELECTION_TAG = 5673;

class SelectionTag : public BaseTag {
 public:
  SelectionTag() : BaseTag(HOST_POLYGON_SELECTION_TAG) {}

  std::unique_ptr<BaseTag> Clone() const override { return std::make_unique<SelectionTag>(*this); }

  void Clear();
  // Adds polygon `index`; a negative index is ignored.
  void Select(std::int32_t index);
  // Adds polygons first .. first + count - 1 (negative indices ignored).
  void SelectRange(std::int32_t first, std::int32_t count);
  bool IsSelected(std::int32_t index) const;
  std::int32_t SelectedCount() const { return selectedCount_; }
  // The selected indices in ascending order.
  std::vector<std::int32_t> Selected() const;

 private:
  // One bit per polygon index: selections cover most of a mesh's polygons, in runs written in any order.
  StorageVector<std::uint64_t> words_;
  std::int32_t selectedCount_ = 0;
};

}  // namespace host
