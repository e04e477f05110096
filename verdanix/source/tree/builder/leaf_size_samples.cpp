/*
 * Picks a leaf's size sample by integer arithmetic on values the constructor derives once.
 */
#include "tree/builder/leaf_size_samples.h"

#include <algorithm>
#include <numeric>

namespace verdanix {

LeafSizeSamples::LeafSizeSamples(std::int32_t interval, std::int32_t sampleCount)
    : sampleCount_(std::max(sampleCount, 1)) {
  const std::int64_t held = std::max(interval, 1);
  shared_ = std::gcd(held, sampleCount_);
  round_ = held / shared_ * sampleCount_;
}

std::int32_t LeafSizeSamples::Of(std::int32_t a) const {
  const std::int64_t leaf = a;
  // With interval 4 and K = 6, leaves 0, 4, 8 and 12 take samples 0, 4, 2 and 1.
  const std::int64_t step = leaf / shared_ % (sampleCount_ / shared_) * shared_;
  const std::int64_t round = leaf / round_ % shared_;
  return static_cast<std::int32_t>(step + round);
}

}  // namespace verdanix
