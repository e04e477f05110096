/*
 * Assigns consecutive indexes to doubles by probing two parallel arrays, keys and places, that
 * share one slot index. PlaceOf makes room before it probes, so a search always meets a free slot.
 * The first failed allocation clears complete_ for good, and later calls return 0.
 */
#include "rock/distinct_values.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace verdanix {
namespace {

constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();

}  // namespace

DistinctValues::DistinctValues(std::size_t expected) {
  // For 100 expected values, bit_ceil(200) gives 256 slots; mask_ can wrap an index only because
  // the capacity is a power of two.
  complete_ = Resize(std::bit_ceil(std::max<std::size_t>(2 * expected, 16))) &&
              values_.Reserve(static_cast<std::int64_t>(expected));
}

std::uint32_t DistinctValues::PlaceOf(double value) {
  if (!complete_) return 0;
  // Counts the incoming value even if it proves a repeat: with 16 slots and 8 values held, 18 > 16
  // doubles the table.
  if (2 * (static_cast<std::size_t>(values_.Count()) + 1) > static_cast<std::size_t>(places_.Count()) && !Grow()) {
    complete_ = false;
    return 0;
  }
  // Comparing bits keeps 0.0 and -0.0 apart and lets a NaN match itself.
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::size_t at = Home(bits);
  while (places_[static_cast<std::int64_t>(at)] != kEmpty) {
    if (keys_[static_cast<std::int64_t>(at)] == bits) return places_[static_cast<std::int64_t>(at)];
    at = (at + 1) & mask_;
  }
  const auto place = static_cast<std::uint32_t>(values_.Count());
  if (!values_.Append(value)) {
    complete_ = false;
    return 0;
  }
  keys_[static_cast<std::int64_t>(at)] = bits;
  places_[static_cast<std::int64_t>(at)] = place;
  return place;
}

// Values close together differ in their low bits only: those are mixed into the high ones before the
// multiplication, whose top bits pick the home.
std::size_t DistinctValues::Home(std::uint64_t bits) const {
  return static_cast<std::size_t>(((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
}

bool DistinctValues::Resize(std::size_t capacity) {
  const auto count = static_cast<std::int64_t>(capacity);
  if (!keys_.ResizeForOverwrite(count) || !places_.ResizeForOverwrite(count)) return false;
  std::fill(places_.begin(), places_.end(), kEmpty);
  mask_ = capacity - 1;
  // For 256 slots the shift is 56, leaving the product's top 8 bits.
  shift_ = 64 - std::countr_zero(capacity);
  return true;
}

bool DistinctValues::Grow() {
  const host::HostArray<std::uint64_t> keys = std::move(keys_);
  const host::HostArray<std::uint32_t> places = std::move(places_);
  if (!Resize(2 * static_cast<std::size_t>(keys.Count()))) return false;
  for (std::int64_t i = 0; i < keys.Count(); ++i) {
    if (places[i] == kEmpty) continue;
    std::size_t at = Home(keys[i]);
    while (places_[static_cast<std::int64_t>(at)] != kEmpty) at = (at + 1) & mask_;
    keys_[static_cast<std::int64_t>(at)] = keys[i];
    // Places move unchanged, so those already handed out stay valid.
    places_[static_cast<std::int64_t>(at)] = places[i];
  }
  return true;
}

}  // namespace verdanix
