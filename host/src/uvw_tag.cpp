#include "host/uvw_tag.h"

#include <algorithm>
#include <atomic>

namespace host {
namespace {

std::atomic<int> gFailingAllocations{0};

bool FailingAllocation() {
  int left = gFailingAllocations.load();
  while (left > 0) {
    if (gFailingAllocations.compare_exchange_weak(left, left - 1)) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<UVWTag> UVWTag::Make(std::int32_t polygonCount, bool zeroed) {
  if (polygonCount < 0 || FailingAllocation()) return nullptr;
  auto tag = std::make_unique<UVWTag>();
  if (!tag->Reserve(polygonCount, zeroed)) return nullptr;
  return tag;
}

bool UVWTag::Reserve(std::int32_t polygonCount, bool zeroed) {
  return zeroed ? entries_.Resize(polygonCount) : entries_.ResizeForOverwrite(polygonCount);
}

std::unique_ptr<UVWTag> UVWTag::Alloc(std::int32_t polygonCount) { return Make(polygonCount, true); }

std::unique_ptr<UVWTag> UVWTag::AllocForOverwrite(std::int32_t polygonCount) { return Make(polygonCount, false); }

std::unique_ptr<BaseTag> UVWTag::Clone() const {
  auto copy = std::make_unique<UVWTag>();
  static_cast<BaseTag&>(*copy) = *this;
  if (!copy->Reserve(GetPolygonCount(), false)) return nullptr;
  std::copy(entries_.begin(), entries_.end(), copy->entries_.begin());
  return copy;
}

UVWPolygon UVWTag::Get(std::int32_t index) const {
  if (index < 0 || index >= GetPolygonCount()) return {};
  return entries_[index];
}

void UVWTag::Set(std::int32_t index, const UVWPolygon& entry) {
  if (index < 0 || index >= GetPolygonCount()) return;
  entries_[index] = entry;
}

void FailNextUVWTagAllocations(int count) { gFailingAllocations.store(count > 0 ? count : 0); }

}  // namespace host
