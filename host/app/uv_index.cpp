/*
 * Gives each distinct texture coordinate of a mesh one number and finds that number again for a
 * polygon corner. The constructor walks the corners in order, flips v and adds new pairs to a hash
 * table keyed by the bits of both doubles. A compact tag ends up with a direct array from shared
 * value to number and drops the table; a plain tag keeps the table, which later lookups probe with
 * the same flipped bits.
 */
#include "uv_index.h"

#include <bit>
#include <cmath>

namespace vxhost {
namespace {

constexpr std::size_t kFirstSlots = 64;

ObjUv Flipped(double u, double v) { return {u, 1.0 - v}; }

bool Finite(const ObjUv& uv) { return std::isfinite(uv.u) && std::isfinite(uv.v); }

// Doubles such as 0.5 or 0.25 end in long runs of zero bits, which multiplying keeps. The shifts
// bring high bits down, because the table's mask looks at the low ones.
std::size_t Mix(std::uint64_t u, std::uint64_t v) {
  std::uint64_t h = u * 0x9E3779B97F4A7C15ull ^ std::rotl(v * 0xC2B2AE3D27D4EB4Full, 31);
  h ^= h >> 29;
  return static_cast<std::size_t>(h * 0xBF58476D1CE4E5B9ull >> 17);
}

}  // namespace

// 0 and -0 are written differently, so they stay two values: values are told apart by their bits.
std::size_t UvIndex::SlotOf(std::uint64_t u, std::uint64_t v) const {
  // Needs a table that is not empty: the mask works only for a power of two, and the loop ends
  // only at a match or a free slot.
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = Mix(u, v) & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.value < 0 || (slot.u == u && slot.v == v)) return at;
  }
}

void UvIndex::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? kFirstSlots : 2 * old.size(), Slot{});
  for (const Slot& slot : old) {
    if (slot.value >= 0) slots_[SlotOf(slot.u, slot.v)] = slot;
  }
}

std::int32_t UvIndex::Add(const ObjUv& uv) {
  // Growth comes before SlotOf, since it replaces the slots that the reference below points into.
  // The first Add makes 64 slots; with 32 values held, 2 * 33 > 64 makes 128.
  if (2 * (values_.size() + 1) > slots_.size()) Grow();
  const auto u = std::bit_cast<std::uint64_t>(uv.u);
  const auto v = std::bit_cast<std::uint64_t>(uv.v);
  Slot& slot = slots_[SlotOf(u, v)];
  if (slot.value < 0) {
    slot = {u, v, static_cast<std::int32_t>(values_.size())};
    values_.push_back(uv);
  }
  return slot.value;
}

UvIndex::UvIndex(const host::UVWTag& tag, const host::Polygon* polygons) : tag_(&tag) {
  const std::int32_t count = tag.GetPolygonCount();
  if (tag.IsCompact()) {
    // The shared values are few: index them, then name each corner through them.
    const std::span<const host::UVCoordinate> shared = tag.SharedValues();
    const std::span<const host::UVWCornerValues> corners = tag.SharedCorners();
    // -1 marks a shared value no corner has reached yet. One that stays unreached gets no number
    // and is not checked for being finite.
    std::vector<std::int32_t> used(shared.size(), -1);
    for (std::int32_t i = 0; i < count; ++i) {
      const host::UVWCornerValues& q = corners[static_cast<std::size_t>(i)];
      const std::int32_t values[] = {q.a, q.b, q.c, q.d};
      for (int k = 0; k < (polygons[i].IsTriangle() ? 3 : 4); ++k) {
        std::int32_t& slot = used[static_cast<std::size_t>(values[k])];
        if (slot >= 0) continue;
        const host::UVCoordinate& c = shared[static_cast<std::size_t>(values[k])];
        const ObjUv uv = Flipped(c.u, c.v);
        if (!Finite(uv)) {
          // Corner 2 of polygon 5 is 22. The product is taken in 64 bits, as four times a large
          // polygon number can pass 32.
          badCorner_ = 4 * std::int64_t{i} + k;
          return;
        }
        // Shared values with equal bits after the flip get the same number here, so the array may
        // name one value several times.
        slot = Add(uv);
      }
    }
    sharedToValue_ = std::move(used);
    slots_.clear();
    slots_.shrink_to_fit();
    return;
  }
  const std::span<const host::UVWPolygon> entries = tag.PlainEntries();
  for (std::int32_t i = 0; i < count; ++i) {
    const host::UVWPolygon& p = entries[static_cast<std::size_t>(i)];
    const host::Vector* corners[] = {&p.a, &p.b, &p.c, &p.d};
    for (int k = 0; k < (polygons[i].IsTriangle() ? 3 : 4); ++k) {
      const ObjUv uv = Flipped(corners[k]->x, corners[k]->y);
      if (!Finite(uv)) {
        badCorner_ = 4 * std::int64_t{i} + k;
        return;
      }
      Add(uv);
    }
  }
}

// The flip must match the constructor's exactly, as the table compares bits. A corner that was not
// indexed, such as a triangle's d, can answer -1.
std::int64_t UvIndex::ValueOf(std::int32_t polygon, int corner) const {
  if (tag_->IsCompact()) {
    const host::UVWCornerValues& q = tag_->SharedCorners()[static_cast<std::size_t>(polygon)];
    const std::int32_t values[] = {q.a, q.b, q.c, q.d};
    return sharedToValue_[static_cast<std::size_t>(values[corner])];
  }
  const host::UVWPolygon& p = tag_->PlainEntries()[static_cast<std::size_t>(polygon)];
  const host::Vector* corners[] = {&p.a, &p.b, &p.c, &p.d};
  const ObjUv uv = Flipped(corners[corner]->x, corners[corner]->y);
  return slots_[SlotOf(std::bit_cast<std::uint64_t>(uv.u), std::bit_cast<std::uint64_t>(uv.v))].value;
}

std::int64_t UvIndex::Reader::ValueOf(std::int32_t polygon, int corner) {
  // The compact form is already an array lookup, so remembering values would save nothing.
  if (index_.tag_->IsCompact()) return index_.ValueOf(polygon, corner);
  const host::UVWPolygon& p = index_.tag_->PlainEntries()[static_cast<std::size_t>(polygon)];
  const host::Vector* corners[] = {&p.a, &p.b, &p.c, &p.d};
  const ObjUv uv = Flipped(corners[corner]->x, corners[corner]->y);
  const auto u = std::bit_cast<std::uint64_t>(uv.u);
  const auto v = std::bit_cast<std::uint64_t>(uv.v);
  for (const Recent& r : recent_) {
    if (r.value >= 0 && r.u == u && r.v == v) return r.value;
  }
  const std::int64_t value = index_.slots_[index_.SlotOf(u, v)].value;
  // The oldest of the four entries is replaced in turn. This changes the Reader, so each thread
  // needs its own, while the index is only read.
  recent_[next_] = {u, v, value};
  next_ = (next_ + 1) % recent_.size();
  return value;
}

}  // namespace vxhost
