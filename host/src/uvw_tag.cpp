#include "host/uvw_tag.h"

#include <new>

namespace host {
namespace {

int gFailingAllocations = 0;

}  // namespace

UVWTag::UVWTag(std::int32_t polygonCount) : BaseTag(HOST_UVW_TAG) {
  entries_.resize(static_cast<std::size_t>(polygonCount > 0 ? polygonCount : 0));
}

std::unique_ptr<UVWTag> UVWTag::Alloc(std::int32_t polygonCount) {
  if (polygonCount < 0) return nullptr;
  if (gFailingAllocations > 0) {
    --gFailingAllocations;
    return nullptr;
  }
  try {
    return std::make_unique<UVWTag>(polygonCount);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

std::unique_ptr<BaseTag> UVWTag::Clone() const {
  try {
    return std::make_unique<UVWTag>(*this);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

UVWPolygon UVWTag::Get(std::int32_t index) const {
  if (index < 0 || index >= GetPolygonCount()) return {};
  return entries_[static_cast<std::size_t>(index)];
}

void UVWTag::Set(std::int32_t index, const UVWPolygon& entry) {
  if (index < 0 || index >= GetPolygonCount()) return;
  entries_[static_cast<std::size_t>(index)] = entry;
}

void FailNextUVWTagAllocations(int count) { gFailingAllocations = count > 0 ? count : 0; }

}  // namespace host
