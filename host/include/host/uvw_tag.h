// UVW tags: texture coordinates of a polygon object, one entry per polygon holding a (u, v, w) coordinate
// for each of its four corners a, b, c, d (a triangle's d repeats c).
#pragma once

#include <cstdint>
#include <memory>

#include "host/array.h"
#include "host/math.h"
#include "host/tags.h"

namespace host {

constexpr std::int32_t HOST_UVW_TAG = 5671;

struct UVWPolygon {
  Vector a;
  Vector b;
  Vector c;
  Vector d;
  bool operator==(const UVWPolygon&) const = default;
};

class UVWTag : public BaseTag {
 public:
  UVWTag() : BaseTag(HOST_UVW_TAG) {}
  // A tag of `polygonCount` zero entries, or nullptr when the count is negative or the memory cannot be
  // had (callers then go without texture coordinates).
  static std::unique_ptr<UVWTag> Alloc(std::int32_t polygonCount);
  // Like Alloc, but the entries are left unwritten: for a writer that fills every entry through
  // GetDataAddressW before anyone reads the tag.
  static std::unique_ptr<UVWTag> AllocForOverwrite(std::int32_t polygonCount);

  std::unique_ptr<BaseTag> Clone() const override;

  std::int32_t GetPolygonCount() const { return static_cast<std::int32_t>(entries_.Count()); }
  // Entry `index`; the zero entry when there is no such polygon.
  UVWPolygon Get(std::int32_t index) const;
  // Writes entry `index`; an index out of range does nothing.
  void Set(std::int32_t index, const UVWPolygon& entry);
  // The entries in polygon order, for writers that fill many at once.
  UVWPolygon* GetDataAddressW() { return entries_.Data(); }

 private:
  static std::unique_ptr<UVWTag> Make(std::int32_t polygonCount, bool zeroed);
  // Sizes the entries: zero-filled, or left for the caller to write. False when memory fails.
  bool Reserve(std::int32_t polygonCount, bool zeroed);

  HostArray<UVWPolygon> entries_;
};

// For tests: the next `count` UVW tags cannot be made (0 turns this off).
void FailNextUVWTagAllocations(int count);

}  // namespace host
