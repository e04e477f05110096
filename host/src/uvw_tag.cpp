/*
 * Keeps UVW data per polygon in one of two forms: plain, with a full entry for each polygon, or
 * compact, with shared values and four value indices per polygon. The factories return null on
 * failure, and a countdown in Make can force one. FromSharedValues and FromRepeatedSharedValues
 * check the indices before building, because CompactEntry reads through them unchecked. Get serves
 * both forms, while Set first turns a compact tag into a plain one.
 */
#include "host/uvw_tag.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "failure_countdown.h"

namespace host {
namespace {

// Shared by all tags: FailNextUVWTagAllocations sets it and Make takes from it.
FailureCountdown gFailingAllocations;

}  // namespace

std::unique_ptr<UVWTag> UVWTag::Make(std::int32_t polygonCount, bool zeroed) {
  // A negative count is refused before the countdown is asked, so it uses up no forced failure.
  if (polygonCount < 0 || gFailingAllocations.TakeOne()) return nullptr;
  auto tag = std::make_unique<UVWTag>();
  if (!tag->Reserve(polygonCount, zeroed)) return nullptr;
  return tag;
}

bool UVWTag::Reserve(std::int32_t polygonCount, bool zeroed) {
  return zeroed ? entries_.Resize(polygonCount) : entries_.ResizeForOverwrite(polygonCount);
}

std::unique_ptr<UVWTag> UVWTag::Alloc(std::int32_t polygonCount) { return Make(polygonCount, true); }

std::unique_ptr<UVWTag> UVWTag::AllocForOverwrite(std::int32_t polygonCount) { return Make(polygonCount, false); }

std::unique_ptr<UVWTag> UVWTag::Compact(HostArray<UVCoordinate> values, HostArray<UVWCornerValues> corners) {
  // No plain entries are needed, as the polygons arrive in `corners`; going through Make keeps
  // forced failures working here too.
  std::unique_ptr<UVWTag> tag = Make(0, false);
  if (!tag) return nullptr;
  tag->values_ = std::move(values);
  tag->corners_ = std::move(corners);
  return tag;
}

namespace {

// Whether every corner of `corners` names one of `valueCount` values.
bool NameValues(std::span<const UVWCornerValues> corners, std::int64_t valueCount) {
  // With 4 values, indices 0 to 3 pass, while -1 and 4 fail.
  const auto names = [valueCount](std::int32_t i) { return i >= 0 && i < valueCount; };
  for (const UVWCornerValues& q : corners) {
    if (!names(q.a) || !names(q.b) || !names(q.c) || !names(q.d)) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<UVWTag> UVWTag::FromSharedValues(HostArray<UVCoordinate> values, HostArray<UVWCornerValues> corners) {
  // Get and Set take 32-bit polygon indices, so a larger array could not be addressed.
  if (corners.Count() > std::numeric_limits<std::int32_t>::max()) return nullptr;
  if (!NameValues(corners.Span(), values.Count())) return nullptr;
  return Compact(std::move(values), std::move(corners));
}

std::unique_ptr<UVWTag> UVWTag::FromRepeatedSharedValues(HostArray<UVCoordinate> values,
                                                         std::span<const UVWCornerRun> runs) {
  constexpr std::int64_t kMostPolygons = std::numeric_limits<std::int32_t>::max();
  std::int64_t polygons = 0;
  for (const UVWCornerRun& run : runs) {
    if (run.instances < 0) return nullptr;
    // Skipping empty runs here also keeps `perInstance` from being zero in the division below.
    if (run.instances == 0 || run.corners.empty()) continue;
    const auto perInstance = static_cast<std::int64_t>(run.corners.size());
    // Dividing avoids an overflowing product: with 2147483000 polygons so far and 100 per
    // instance, 647 / 100 lets 6 more instances in and refuses 7.
    if (run.instances > (kMostPolygons - polygons) / perInstance) return nullptr;
    if (!NameValues(run.corners, values.Count())) return nullptr;
    polygons += run.instances * perInstance;
  }
  HostArray<UVWCornerValues> corners;
  // The first pass has the exact total, so one allocation is enough and the second pass fills
  // every entry.
  if (!corners.ResizeForOverwrite(polygons)) return nullptr;
  UVWCornerValues* entry = corners.Data();
  for (const UVWCornerRun& run : runs) {
    if (run.corners.empty()) continue;  // an empty span may have no address, which memcpy must not take
    for (std::int64_t k = 0; k < run.instances; ++k) {
      std::memcpy(static_cast<void*>(entry), run.corners.data(), run.corners.size_bytes());
      entry += run.corners.size();
    }
  }
  return Compact(std::move(values), std::move(corners));
}

namespace {

// A copy of `from` in `r_to`; false when memory fails.
template <typename T>
bool CopyArray(const HostArray<T>& from, HostArray<T>& r_to) {
  if (!r_to.ResizeForOverwrite(from.Count())) return false;
  std::copy(from.begin(), from.end(), r_to.begin());
  return true;
}

}  // namespace

std::unique_ptr<BaseTag> UVWTag::Clone() const {
  auto copy = std::make_unique<UVWTag>();
  // Assigning through the base copies only the base part; the arrays follow separately because
  // their copies can fail.
  static_cast<BaseTag&>(*copy) = *this;
  if (!CopyArray(entries_, copy->entries_) || !CopyArray(values_, copy->values_) ||
      !CopyArray(corners_, copy->corners_)) {
    return nullptr;
  }
  return copy;
}

UVWPolygon UVWTag::CompactEntry(std::int64_t index) const {
  const UVWCornerValues& q = corners_[index];
  // Compact values carry two coordinates, so the third is always 0.0.
  const auto at = [this](std::int32_t value) { return Vector{values_[value].u, values_[value].v, 0.0}; };
  return {at(q.a), at(q.b), at(q.c), at(q.d)};
}

UVWPolygon UVWTag::Get(std::int32_t index) const {
  if (index < 0 || index >= GetPolygonCount()) return {};
  return IsCompact() ? CompactEntry(index) : entries_[index];
}

void UVWTag::Set(std::int32_t index, const UVWPolygon& entry) {
  // MakePlain is tested last, so a bad index does not expand a compact tag. When memory fails, the
  // entry is not written.
  if (index < 0 || index >= GetPolygonCount() || !MakePlain()) return;
  entries_[index] = entry;
}

bool UVWTag::MakePlain() {
  if (!IsCompact()) return true;
  if (!entries_.ResizeForOverwrite(corners_.Count())) return false;
  // CompactEntry reads `values_` and `corners_`, so both may be released only after this loop.
  for (std::int64_t i = 0; i < corners_.Count(); ++i) entries_[i] = CompactEntry(i);
  values_.Reset();
  corners_.Reset();
  return true;
}

void FailNextUVWTagAllocations(int count) { gFailingAllocations.Set(count); }

}  // namespace host
