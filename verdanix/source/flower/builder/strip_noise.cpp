/*
 * Samples the noise of a run of strips into one array, then moves each strip by its own part of
 * it. SampleRange must come first: Apply relies on its layout of 2 * S_ values per instance,
 * sideways half first.
 */
#include "flower/builder/strip_noise.h"

#include <cstddef>

#include "flower/builder/part_pattern.h"
#include "flower/builder/spine_noise_rows.h"

namespace verdanix::flower {

StripNoise::StripNoise(const BuildNoise& noise, const StripNoiseSettings& settings, std::int32_t spinePoints)
    : noise_(noise), settings_(settings), S_(spinePoints) {}

void StripNoise::SampleRange(std::int64_t first, std::int64_t count) {
  if (Off() || (first == first_ && count == count_)) return;
  first_ = first;
  count_ = count;
  const auto n = static_cast<std::size_t>(S_);
  // Per instance: its sideways samples at the first n places, the lifting ones at the next n.
  places_.resize(2 * n * static_cast<std::size_t>(count));
  values_.resize(places_.size());
  std::size_t at = 0;
  for (std::int64_t c = 0; c < count; ++c) {
    const double r = (static_cast<double>(first + c) + 1.0) * settings_.step;
    const double v = r + 500.0;
    for (std::size_t j = 0; j < n; ++j) places_[at + j] = Scaled({r, r, r + static_cast<double>(j)}, settings_.scale);
    for (std::size_t j = 0; j < n; ++j) {
      const double jf = static_cast<double>(j);
      places_[at + n + j] = Scaled({v, v + jf, v}, settings_.scale);
    }
    at += 2 * n;
  }
  SamplePartNoise(noise_, places_, values_);
}

void StripNoise::Apply(std::span<host::Vector> P, std::int64_t index) const {
  if (Off()) return;
  const auto S = static_cast<std::int64_t>(P.size());
  const auto n = static_cast<std::size_t>(S_);
  // With S_ = 10, first_ = 4 and index 6 the strip's samples begin at 2 * 10 * 2 = 40. An index
  // outside the last range would read outside its samples.
  const double* q = values_.data() + 2 * n * static_cast<std::size_t>(index - first_);
  for (std::int64_t j = 0; j < S; ++j) {
    const double q1 = q[j];
    const double q2 = q[static_cast<std::int64_t>(n) + j];
    // Divided by S, not S - 1, so the last point stays below full weight: with S = 5 it gets 0.8 *
    // 0.8 = 0.64.
    const double t = SingleFraction(j, S);
    const double a = t * t * 100.0 * settings_.detail * settings_.amount;
    P[j].x += 0.5 * 2.0 * (q1 - 0.5) * a;
    P[j].y += 2.0 * (q2 - 0.5) * a;
  }
}

}  // namespace verdanix::flower
