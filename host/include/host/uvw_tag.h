// UVW tags: texture coordinates of a polygon object, one entry per polygon holding a (u, v, w) coordinate
// for each of its four corners a, b, c, d (a triangle's d repeats c).
//
// A tag whose w are all 0 and whose corners mostly repeat a few values (a mesh whose corners take their
// point's coordinates) can hold them in a compact form: a list of shared (u, v) values and, per polygon,
// which value each corner takes. Readers see the same entries either way; a writer that changes entries
// turns the tag into the plain form first.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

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

// One shared value of the compact form; its w is 0.
struct UVCoordinate {
  double u;
  double v;
};

// Which shared values the corners a, b, c, d of one polygon take, in the compact form.
struct UVWCornerValues {
  std::int32_t a;
  std::int32_t b;
  std::int32_t c;
  std::int32_t d;
};

// A run of polygons of the compact form: `instances` instances in a row, each of the polygons `corners`
// names.
struct UVWCornerRun {
  std::span<const UVWCornerValues> corners;
  std::int64_t instances = 0;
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
  // Stand-in extension (docs/host.md), made by the host's sphere.
  // A tag in the compact form, one polygon per entry of `corners`; nullptr when a corner names no value of
  // `values`, the polygons are more than an int32 counts, or the tag cannot be had.
  static std::unique_ptr<UVWTag> FromSharedValues(HostArray<UVCoordinate> values, HostArray<UVWCornerValues> corners);
  // The same for polygons that repeat: the runs' polygons one run after the other, written by the tag, each
  // run's corners checked once however often they repeat. nullptr when a corner of a run of instances
  // names no value of `values`, a run's instances are negative, the polygons are more than an int32
  // counts, or the tag cannot be had.
  static std::unique_ptr<UVWTag> FromRepeatedSharedValues(HostArray<UVCoordinate> values,
                                                          std::span<const UVWCornerRun> runs);

  std::unique_ptr<BaseTag> Clone() const override;

  std::int32_t GetPolygonCount() const {
    return static_cast<std::int32_t>(IsCompact() ? corners_.Count() : entries_.Count());
  }
  // Entry `index`; the zero entry when there is no such polygon.
  UVWPolygon Get(std::int32_t index) const;
  // Writes entry `index`; an index out of range does nothing, and so does a compact tag that cannot be
  // turned into the plain form for want of memory.
  void Set(std::int32_t index, const UVWPolygon& entry);
  // The entries in polygon order, for writers that fill many at once; nullptr when a compact tag cannot
  // be turned into the plain form for want of memory.
  UVWPolygon* GetDataAddressW() { return MakePlain() ? entries_.Data() : nullptr; }
  // True while the tag holds the compact form.
  bool IsCompact() const { return !values_.Empty() || !corners_.Empty(); }
  // The entries as they are held, for readers of many: in polygon order, empty in the compact form.
  std::span<const UVWPolygon> PlainEntries() const {
    return {entries_.Data(), IsCompact() ? 0 : static_cast<std::size_t>(entries_.Count())};
  }
  // The compact form as it is held, for readers that want its shared values instead of every entry;
  // both are empty in the plain form.
  std::span<const UVCoordinate> SharedValues() const { return {values_.Data(), static_cast<std::size_t>(values_.Count())}; }
  std::span<const UVWCornerValues> SharedCorners() const {
    return {corners_.Data(), static_cast<std::size_t>(corners_.Count())};
  }

 private:
  static std::unique_ptr<UVWTag> Make(std::int32_t polygonCount, bool zeroed);
  // A compact tag holding `values` and `corners`, whose corners are known to name values of it.
  static std::unique_ptr<UVWTag> Compact(HostArray<UVCoordinate> values, HostArray<UVWCornerValues> corners);
  // Sizes the entries: zero-filled, or left for the caller to write. False when memory fails.
  bool Reserve(std::int32_t polygonCount, bool zeroed);
  // Turns a compact tag into the plain form; false (still compact) when memory fails.
  bool MakePlain();
  UVWPolygon CompactEntry(std::int64_t index) const;

  HostArray<UVWPolygon> entries_;
  // The compact form: empty in the plain one.
  HostArray<UVCoordinate> values_;
  HostArray<UVWCornerValues> corners_;
};

// For tests: the next `count` UVW tags cannot be made (0 turns this off).
void FailNextUVWTagAllocations(int count);

}  // namespace host
