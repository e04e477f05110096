// The distinct values (bit for bit) among many doubles, each given its place among them as it comes, through
// a hash table instead of a sort: for work done once per distinct value, such as a curve evaluated once per
// distinct height of the rock's sphere, whose mirror-image points share their heights. The table and the
// values live in host arrays, whose large blocks the host keeps for the next build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/array.h"

namespace verdanix {

class DistinctValues {
 public:
  // Room for about `expected` distinct values before the table grows.
  explicit DistinctValues(std::size_t expected);

  // Whether the host gave the memory for every value so far; without it the places are not to be used.
  bool Complete() const { return complete_; }
  // The place of `value` among the distinct values: that of the first value with its bits, or the next
  // place when it is new.
  std::uint32_t PlaceOf(double value);
  // The distinct values in their places, the order first seen.
  std::span<const double> Values() const { return values_.Span(); }

 private:
  std::size_t Home(std::uint64_t bits) const;
  bool Resize(std::size_t capacity);
  bool Grow();

  // Open addressing with linear probing over the values' bits, kept at most half full. A key is written
  // with its place and read only where a place is.
  host::HostArray<std::uint64_t> keys_;
  host::HostArray<std::uint32_t> places_;
  std::size_t mask_ = 0;
  int shift_ = 0;
  host::FloatArray values_;
  bool complete_ = true;
};

}  // namespace verdanix
