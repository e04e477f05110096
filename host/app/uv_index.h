// The distinct texture coordinates of one mesh, each once, and which of them each polygon corner takes:
// a mesh whose leaves all share one card's coordinates writes a handful of "vt" lines instead of four per
// polygon.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/objects.h"
#include "host/uvw_tag.h"

namespace vxhost {

// A texture coordinate as the OBJ file writes it: u, and v flipped so that images read upright.
struct ObjUv {
  double u;
  double v;
};

class UvIndex {
 public:
  UvIndex() = default;
  // Indexes `tag`, whose polygons are `polygons`; the values are in the order of their first corner
  // (polygon a, b, c, d, then the next polygon). A triangle's d is never written and takes no value of
  // its own. A corner whose coordinate is not a finite number makes the index fail: `Failed()` is then
  // true and `FirstBadCorner()` names it (4 * polygon + corner). `tag` must outlive the index.
  UvIndex(const host::UVWTag& tag, const host::Polygon* polygons);

  bool Failed() const { return badCorner_ >= 0; }
  std::int64_t FirstBadCorner() const { return badCorner_; }
  const std::vector<ObjUv>& Values() const { return values_; }
  // The value `corner` (0 to 3) of `polygon` takes, counted from 0. Safe to call from several threads.
  std::int64_t ValueOf(std::int32_t polygon, int corner) const;

  // Lookups of one thread that remember the last few values found: the faces of a strip share half their
  // corners with the face before, so most lookups end there.
  class Reader {
   public:
    explicit Reader(const UvIndex& index) : index_(index) {}
    std::int64_t ValueOf(std::int32_t polygon, int corner);

   private:
    const UvIndex& index_;
    struct Recent {
      std::uint64_t u = 0;
      std::uint64_t v = 0;
      std::int64_t value = -1;  // -1: none yet
    };
    std::array<Recent, 4> recent_{};
    std::size_t next_ = 0;
  };

 private:
  // Where a value sits in the table of values by their bits (open addressing, a power of two in size).
  struct Slot {
    std::uint64_t u = 0;
    std::uint64_t v = 0;
    std::int32_t value = -1;  // -1: empty
  };
  std::size_t SlotOf(std::uint64_t u, std::uint64_t v) const;
  // Adds `uv` when it is new; answers its value.
  std::int32_t Add(const ObjUv& uv);
  void Grow();

  const host::UVWTag* tag_ = nullptr;
  std::vector<ObjUv> values_;
  // The compact form: the value of each of the tag's shared values. The plain form: the table.
  std::vector<std::int32_t> sharedToValue_;
  std::vector<Slot> slots_;
  std::int64_t badCorner_ = -1;
};

}  // namespace vxhost
