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
  Resize(std::bit_ceil(std::max<std::size_t>(2 * expected, 16)));
  values_.reserve(expected);
}

std::uint32_t DistinctValues::PlaceOf(double value) {
  if (2 * (values_.size() + 1) > keys_.size()) Grow();
  const auto bits = std::bit_cast<std::uint64_t>(value);
  std::size_t at = Home(bits);
  while (places_[at] != kEmpty) {
    if (keys_[at] == bits) return places_[at];
    at = (at + 1) & mask_;
  }
  const auto place = static_cast<std::uint32_t>(values_.size());
  keys_[at] = bits;
  places_[at] = place;
  values_.push_back(value);
  return place;
}

// Values close together differ in their low bits only: those are mixed into the high ones before the
// multiplication, whose top bits pick the home.
std::size_t DistinctValues::Home(std::uint64_t bits) const {
  return static_cast<std::size_t>(((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
}

void DistinctValues::Resize(std::size_t capacity) {
  keys_.assign(capacity, 0);
  places_.assign(capacity, kEmpty);
  mask_ = capacity - 1;
  shift_ = 64 - std::countr_zero(capacity);
}

void DistinctValues::Grow() {
  const std::vector<std::uint64_t> keys = std::move(keys_);
  const std::vector<std::uint32_t> places = std::move(places_);
  Resize(2 * keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (places[i] == kEmpty) continue;
    std::size_t at = Home(keys[i]);
    while (places_[at] != kEmpty) at = (at + 1) & mask_;
    keys_[at] = keys[i];
    places_[at] = places[i];
  }
}

}  // namespace verdanix
