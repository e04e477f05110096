// Which sample of the leaf size profile each leaf takes: the kept leaves (every interval-th) meet every
// sample equally often, whatever factor the interval and the sample count share.
#include "tree/builder/leaf_size_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace verdanix {
namespace {

struct Case {
  std::int32_t interval;
  std::int32_t samples;
};

// The intervals and sample counts of the species presets whose leaves once missed samples (5 and 5; 3 and
// 9, 15, 21), some that share a factor in other ways, and some that share none.
const Case kCases[] = {{5, 5}, {3, 9}, {3, 15}, {3, 21}, {4, 6}, {6, 4}, {12, 18}, {10, 4}, {7, 7},
                       {1, 5}, {3, 2}, {3, 5},  {2, 9},  {5, 1}, {1, 1}, {8, 12},  {9, 6},  {25, 5}};

TEST(LeafSizeSamples, KeptLeavesTakeEverySampleOnceInAnyRunOfSampleCount) {
  for (const Case& c : kCases) {
    const LeafSizeSamples samples(c.interval, c.samples);
    // Kept leaves are the multiples of the interval; any run of `samples` of them in a row, from any start,
    // takes each sample exactly once.
    for (std::int32_t start = 0; start < 3 * c.samples; ++start) {
      std::vector<int> taken(static_cast<std::size_t>(c.samples), 0);
      for (std::int32_t j = start; j < start + c.samples; ++j) {
        const std::int32_t sample = samples.Of(j * c.interval);
        ASSERT_GE(sample, 0) << c.interval << " " << c.samples;
        ASSERT_LT(sample, c.samples) << c.interval << " " << c.samples;
        ++taken[static_cast<std::size_t>(sample)];
      }
      for (std::int32_t s = 0; s < c.samples; ++s) {
        EXPECT_EQ(taken[static_cast<std::size_t>(s)], 1)
            << "interval " << c.interval << ", " << c.samples << " samples, run from kept leaf " << start << ": sample "
            << s;
      }
    }
  }
}

TEST(LeafSizeSamples, WithoutASharedFactorEveryLeafKeepsItsPlaceAlongTheBranch) {
  for (const Case& c : kCases) {
    if (std::gcd(c.interval, c.samples) != 1) continue;
    const LeafSizeSamples samples(c.interval, c.samples);
    for (std::int32_t a = 0; a < 500; ++a) EXPECT_EQ(samples.Of(a), a % c.samples) << c.interval << " " << a;
  }
}

TEST(LeafSizeSamples, CountsBelowOneAndTheLargestLeafIndexStayInRange) {
  constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
  const Case held[] = {{0, 4}, {-7, 4}, {4, 0}, {4, -3}, {kLargest, 6}, {6, kLargest}, {kLargest, kLargest}};
  for (const Case& c : held) {
    const LeafSizeSamples samples(c.interval, c.samples);
    const std::int32_t count = std::max(c.samples, 1);
    for (std::int32_t a : {0, 1, 5, 1000, kLargest - 1, kLargest}) {
      const std::int32_t sample = samples.Of(a);
      EXPECT_GE(sample, 0) << c.interval << " " << c.samples << " " << a;
      EXPECT_LT(sample, count) << c.interval << " " << c.samples << " " << a;
    }
  }
  // An interval below 1 keeps every leaf, as the keep rule reads it: each leaf its own place.
  const LeafSizeSamples everyLeaf(0, 4);
  for (std::int32_t a = 0; a < 12; ++a) EXPECT_EQ(everyLeaf.Of(a), a % 4);
}

}  // namespace
}  // namespace verdanix
