// Which sample of the leaf size profile each leaf takes. The profile holds one sample per leaf of an
// average branch (K of them, from the branch's base to its tip), and leaf a sits at a mod K along such a
// branch. Only every interval-th leaf is kept, though, and where the interval and K share a factor g the
// kept leaves would meet only every g-th sample: with the interval a multiple of K, only the base's, whose
// size is 0, and the tree would stand bare. So the kept leaves step through the samples g at a time and
// move on by one sample after each full round (every lcm(interval, K) leaves): each sample is taken by
// one in K of them. Where g is 1 every leaf keeps sample a mod K.
#pragma once

#include <cstdint>

namespace verdanix {

class LeafSizeSamples {
 public:
  // `interval` and `sampleCount` below 1 count as 1.
  LeafSizeSamples(std::int32_t interval, std::int32_t sampleCount);

  // The sample of leaf `a` (0 or more): 0 to sampleCount - 1.
  std::int32_t Of(std::int32_t a) const;

 private:
  std::int64_t sampleCount_;  // K
  std::int64_t shared_;       // g, the greatest common divisor of the interval and K
  std::int64_t round_;        // the least common multiple of the interval and K
};

}  // namespace verdanix
