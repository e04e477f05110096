/*
 * Turns the lengths, widths and curls of a chunk of blades into swept strips, working on arrays
 * that are reused from call to call. SampleNoise comes first for the chunk; then, for each group
 * in it, CurlGroup lays and curls the spines, the placement shapes them through NoisySpine and
 * sets the frames, ClampAll limits the segments and Sweep appends the strips.
 */
#include "flower/builder/blade_strips.h"

#include <algorithm>

#include "flower/builder/part_pattern.h"
#include "flower/builder/strip_sweeps.h"
#include "portable_math/portable_math.h"

namespace verdanix::flower {

// The look, profile and noise are kept as references, so they must outlive this object.
BladeStrips::BladeStrips(const BladeLook& look, const host::FloatArray& profile, const BuildNoise& noise, double detail,
                         std::int32_t spinePoints, std::size_t curlPlaces)
    : look_(look),
      profile_(profile),
      noise_(noise),
      detail_(detail),
      spinePoints_(spinePoints),
      curlWeights_(CurlWeights(spinePoints, detail, look.curlStart, look.curlEnd)),
      curlTurns_(curlPlaces) {}

void BladeStrips::SampleNoise(std::span<const std::int64_t> blades) {
  const std::size_t n = blades.size();
  instanceAt_.resize(n);
  instanceNoise_.resize(n);
  spineCoordinates_.resize(n);
  for (std::size_t c = 0; c < n; ++c) {
    const double m = static_cast<double>(blades[c]);
    instanceAt_[c] = Scaled({(m + 1.0) * look_.noiseStep, m + 500.0, 0.0}, look_.noiseScale * 0.01);
    spineCoordinates_[c] = (m + 1.0) * look_.noiseStep;
  }
  // Taken before the early return, because SignedNoise reads these values even when the spine
  // noise is off.
  SamplePartNoise(noise_, instanceAt_, instanceNoise_);
  // Without an amount every displacement is 0: the samples are not taken.
  if (look_.noiseAmount * detail_ == 0.0) return;
  // The base point gets no height, so there is one fewer than the spine points. The division is in
  // integers: with 8 points, point 3 lies at 300 / 8 = 37.
  heights_.resize(static_cast<std::size_t>(std::max(spinePoints_ - 1, 0)));
  for (std::int32_t j = 1; j < spinePoints_; ++j)
    heights_[static_cast<std::size_t>(j - 1)] = static_cast<double>((100 * j) / spinePoints_);
  spineNoise_.Sample(noise_, spineCoordinates_, heights_, {255.0, 1255.0}, look_.noiseScale);
}

void BladeStrips::CurlGroup(std::size_t first, std::span<const BladeCut> cuts) {
  groupFirst_ = first;
  const std::size_t n = cuts.size();
  const auto S = static_cast<std::size_t>(std::max(spinePoints_, 0));
  seglens_.resize(n);
  maxSegments_.resize(n);
  widths_.resize(n);
  frames_.resize(n);
  curls_.resize(n);
  curlPlaces_.resize(n);
  // All spines share one array, with point i of group blade g at g * S + i. Resizing does not
  // clear frames left by an earlier group, so the placement must set each one before Sweep.
  spines_.resize(n * S);
  for (std::size_t g = 0; g < n; ++g) {
    const BladeCut& cut = cuts[g];
    seglens_[g] = cut.seglen;
    maxSegments_[g] = cut.seglen * detail_;
    widths_[g] = cut.width;
    curls_[g] = cut.curl;
    curlPlaces_[g] = cut.curlPlace;
    for (std::size_t i = 0; i < S; ++i) spines_[g * S + i] = {0.0, static_cast<std::int32_t>(i) * cut.seglen, 0.0};
  }
  CurlSpinesX(spines_, S, seglens_, curls_, curlPlaces_, curlWeights_, portable::Pow(detail_, 0.7), curlTurns_);
}

// The noise row is counted from the start of the chunk, the spine from the start of the group. `c`
// must not lie before groupFirst_, or the unsigned difference wraps. The span points into the
// stored spines, so changes made through it reach ClampAll and Sweep.
std::span<host::Vector> BladeStrips::NoisySpine(std::size_t c) {
  const auto S = static_cast<std::size_t>(std::max(spinePoints_, 0));
  const std::span<host::Vector> spine(spines_.data() + (c - groupFirst_) * S, S);
  // Without an amount every displacement is 0: the samples are not taken.
  if (look_.noiseAmount * detail_ != 0.0)
    spineNoise_.DisplaceGrowingToTip(spine, c, spinePoints_, detail_, look_.noiseAmount);
  return spine;
}

void BladeStrips::ClampAll() { ClampSpines(spines_, static_cast<std::size_t>(std::max(spinePoints_, 0)), maxSegments_); }

std::size_t BladeStrips::Sweep(host::PointList& r_points, PartBlock& r_block) const {
  const StripSweep sweep{&profile_,     look_.foldAngle,       look_.foldFadeStart, look_.foldFadeEnd,
                         look_.foldTip, look_.sectionRotation, look_.profileAmount, false};
  return AppendStrips(sweep, spines_, widths_, frames_, r_points, r_block);
}

}  // namespace verdanix::flower
