// The distinct values of a list, found through a hash table: every value gets the place of the first with
// its bits, the places count up in the order first seen, and the table grows past what it was sized for.
#include "rock/distinct_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "host/allocator.h"

namespace verdanix {
namespace {

// The places a plain search through the values seen so far gives, compared by bits.
std::vector<std::uint32_t> PlacesByPlainSearch(const std::vector<double>& list) {
  std::map<std::uint64_t, std::uint32_t> seen;
  std::vector<std::uint32_t> places;
  for (const double v : list) {
    const auto [it, fresh] = seen.try_emplace(std::bit_cast<std::uint64_t>(v), static_cast<std::uint32_t>(seen.size()));
    places.push_back(it->second);
  }
  return places;
}

TEST(DistinctValues, EachValueTakesThePlaceOfTheFirstWithItsBits) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Signed zeros and a NaN (equal to nothing by ==) among repeats, and many neighbouring values that
  // differ in their last bits only, far more than the table was sized for.
  std::vector<double> list = {0.0, -0.0, 1.5, nan, 0.0, nan, -0.0, 1.5, -100.0};
  for (int i = 0; i < 5000; ++i) list.push_back(37.0 + 1e-13 * (i % 1300));
  for (const std::size_t expected : {std::size_t{0}, std::size_t{3}, list.size()}) {
    DistinctValues distinct(expected);
    std::vector<std::uint32_t> places;
    for (const double v : list) places.push_back(distinct.PlaceOf(v));
    const std::vector<std::uint32_t> plain = PlacesByPlainSearch(list);
    EXPECT_EQ(places, plain) << expected;
    ASSERT_EQ(distinct.Values().size(), std::size_t{*std::max_element(plain.begin(), plain.end())} + 1) << expected;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(distinct.Values()[places[i]]), std::bit_cast<std::uint64_t>(list[i]))
          << expected << " " << i;
    }
  }
}

// Without the host's memory for its table, or for growing it, the places are marked incomplete.
TEST(DistinctValues, WithoutHostMemoryThePlacesAreIncomplete) {
  host::FailNextAllocations(1);
  DistinctValues unsized(10);
  host::FailNextAllocations(0);
  EXPECT_FALSE(unsized.Complete());

  DistinctValues growing(0);
  for (int i = 0; i < 8; ++i) growing.PlaceOf(i);
  EXPECT_TRUE(growing.Complete());
  host::FailNextAllocations(1);
  for (int i = 8; i < 40; ++i) growing.PlaceOf(i);
  host::FailNextAllocations(0);
  EXPECT_FALSE(growing.Complete());
}

}  // namespace
}  // namespace verdanix
