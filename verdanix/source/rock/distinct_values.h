// The distinct values (bit for bit) among many doubles, each given its place among them as it comes, through
// a hash table instead of a sort: for work done once per distinct value, such as a curve evaluated once per
// distinct height of the rock's sphere, whose mirror-image points share their heights.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace verdanix {

class DistinctValues {
 public:
  // Room for about `expected` distinct values before the table grows.
  explicit DistinctValues(std::size_t expected);

  // The place of `value` among the distinct values: that of the first value with its bits, or the next
  // place when it is new.
  std::uint32_t PlaceOf(double value);
  // The distinct values in their places, the order first seen.
  const std::vector<double>& Values() const { return values_; }

 private:
  std::size_t Home(std::uint64_t bits) const;
  void Resize(std::size_t capacity);
  void Grow();

  // Open addressing with linear probing over the values' bits, kept at most half full.
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> places_;
  std::size_t mask_ = 0;
  int shift_ = 0;
  std::vector<double> values_;
};

}  // namespace verdanix
