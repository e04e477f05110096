/*
 * Derives the working values of a tree build from the user settings, with limits on the counts
 * that later size arrays and on some of the divisors. The level count comes first, because the
 * level curve and the level growth are sized by it, and the wind is stepped before its time is
 * read. The wind state passes through by value: the caller hands in the previous state and finds
 * the advanced one in the result.
 */
#include "tree/builder/build_start.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "shapeworks_client.h"

namespace verdanix {
namespace {

// The extent box starts empty in X and Z with this half-width, and with 0 in Y on both corners.
constexpr double kExtentStart = 4194304.0;  // 2^22

constexpr std::int32_t kNoiseTypeFirstEntry = 10289;
// Host noise types of the cycle entries 10289 to 10305, in entry order.
constexpr std::array<std::int32_t, 17> kNoiseTypeOfEntry = {9,  12, 13, 14, 17, 20, 21, 22, 23,
                                                              26, 27, 28, 29, 31, 32, 33, 99};
constexpr std::int32_t kDefaultNoiseTypeEntry = 10295;
constexpr std::int32_t kWindNoiseTypeModeZero = 21;
constexpr std::int32_t kWindNoiseTypeOtherModes = 22;
constexpr std::int32_t kWindNoiseSeedPeriod = 90;
// Growth steps of one level: the levels grow one after another, each over this many steps.
constexpr std::int32_t kLevelGrowthSteps = 100;

// Multiplies in 64 bits and clamps before narrowing, so large settings end at the limit instead of
// overflowing. Callers widen before adding 1 for the same reason.
std::int32_t ClampedProduct(std::int64_t a, std::int64_t b, std::int32_t lo, std::int32_t hi) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a * b, lo, hi));
}

std::int32_t CountGrownLevels(const DetailSettings& d) {
  const std::int32_t levels = d.renderAllLevels ? d.levelCount : d.editLevel;
  return std::clamp(levels, 0, kMaxGrownLevels);
}

void CountDetail(const DetailSettings& d, BuildStart& r_start) {
  r_start.grownLevels = CountGrownLevels(d);
  // Detail multiplies points, not segments: 8 segments at detail 2 give 9 * 2 = 18 points.
  r_start.trunkPointCount = ClampedProduct(std::int64_t{d.trunkSegments} + 1, d.trunkRenderDetail,
                                           kMinPolylinePoints, kMaxPolylinePoints);
  r_start.trunkSides = ClampedProduct(d.trunkSides, d.trunkRenderDetail, 0, kMaxTubeSides);
  r_start.branchPointCount = ClampedProduct(std::int64_t{d.branchSegments} + 1, d.branchRenderDetail,
                                            kMinPolylinePoints, kMaxPolylinePoints);
  r_start.branchSides = ClampedProduct(d.branchSides, d.branchRenderDetail, 0, kMaxTubeSides);
  r_start.leavesPerSegment = d.leafPerSegment;
  // Render detail already multiplies the points along a branch, so the leaves per segment are
  // divided by it: 6 leaves at detail 2 become 3. The division drops any remainder, and the test
  // on the detail also keeps a divisor of 0 out.
  if (d.leafPerSegment > 1 && d.branchRenderDetail > 1) {
    r_start.leavesPerSegment = d.leafPerSegment / d.branchRenderDetail;
  }
  r_start.buildBranches = d.buildGeometry && d.buildAllowed;
}

void SampleLevelCurve(const GrowthSettings& g, std::int32_t grownLevels, host::FloatArray& r_curve) {
  if (!r_curve.Resize(grownLevels)) return;  // the build notices the failed request and ends
  // Every level starts at 1, which leaves the radius as it is when the curve is off or not set.
  for (double& v : r_curve) v = 1.0;
  if (!g.useLevelCurve || !g.levelCurve) return;
  // A single level samples the curve's start instead of 0/0.
  const float divisor = static_cast<float>(grownLevels - 1);
  for (std::int32_t k = 0; k < grownLevels; ++k) {
    const float t = divisor > 0.0f ? static_cast<float>(k) / divisor : 0.0f;
    r_curve[k] = g.levelCurve(static_cast<double>(t));
  }
}

void SampleLeafOutline(const GrowthSettings& g, std::int32_t segments, host::FloatArray& r_outline) {
  if (!g.leafShape || segments < 0) return;
  // N segments need N + 1 samples, so the limit is one below the sample ceiling. A capped outline
  // has coarser steps but still runs from 0 to 1.
  const std::int32_t last = std::min(segments, kMaxCurveSamples - 1);
  r_outline.Reserve(last + 1);
  for (std::int32_t r = 0; r <= last; ++r) {
    // No segments: the one sample is the outline's start instead of 0/0.
    const float t = last > 0 ? static_cast<float>(r) / static_cast<float>(last) : 0.0f;
    r_outline.Append(g.leafShape(static_cast<double>(t)));
  }
}

WindState StepWind(const WindSettings& w, const BuildFrames& frames, WindState state) {
  const bool advancing = frames.current > frames.first;
  if (w.baking) {
    if (advancing) {
      // A damped spring moving one step per call, however many frames have passed. The velocity is
      // updated first, from the old strength, and then added: target 10, stiffness 0.5 and damping
      // 0.2, starting at rest from 0, give strengths 4, 9.6 and 14.24, so it can overshoot the
      // target.
      state.velocity = ((w.strength - state.strength) * w.stiffness + state.velocity) * (1.0 - w.damping);
      state.strength = state.strength + state.velocity;
    } else {
      // At or before the first frame the spring is put to rest at its target, so playing again
      // from the start repeats the same motion.
      state.velocity = 0.0;
      state.strength = w.strength;
    }
  } else {
    state.strength = w.strength;
  }
  // Time gains one speed step per build and starts over at the first frame; while the wind is not
  // animated it keeps the carried value.
  if (w.animate) state.time = advancing ? state.time + w.speed : 0.0;
  return state;
}

void GrowLevels(const GrowthSettings& g, std::int32_t grownLevels, host::FloatArray& r_growth,
                host::FloatArray& r_smoothed) {
  if (grownLevels < 1) return;
  // A growth or trunk phase that is not a number grows as the default growth does, u = 0: a count made of
  // it would be no whole number at all.
  const double mapped = shapeworks::MapRangeClamped(g.growth, 1.0, g.trunkPhase, 0.0, 1.0);
  const double u = std::isnan(mapped) ? 0.0 : mapped;
  const std::int32_t total = kLevelGrowthSteps * grownLevels;
  const auto grown = static_cast<std::int32_t>(shapeworks::Lerp(0.0, total, u));
  const std::int32_t remaining = total - grown;
  if (!r_growth.Resize(grownLevels)) return;  // the build notices the failed request and ends
  for (std::int32_t k = 0; k < grownLevels; ++k) {
    // `a` is what level k still lacks. Three levels with u = 0.5 have 150 of 300 steps done: `a`
    // is 0, 50 and 150, and the growth 1, 0.5 and 0.
    const std::int32_t a = std::max(0, kLevelGrowthSteps * (k + 1) - remaining);
    r_growth[k] = static_cast<double>(std::max(0, kLevelGrowthSteps - a)) / kLevelGrowthSteps;
  }
  if (!r_smoothed.Resize(grownLevels + 1)) return;
  for (std::int32_t k = 0; k < grownLevels; ++k) r_smoothed[k] = r_growth[k];
  // A copy of the last level stands in as its neighbour, so the last level averages with itself
  // and keeps its value. It is cut off again at the end.
  r_smoothed[grownLevels] = r_growth[grownLevels - 1];
  for (int pass = 0; pass < 2; ++pass) {
    for (std::int32_t m = 0; m < grownLevels; ++m) {
      // Works in place from front to back, so m + 1 still holds its value from before this pass.
      // Growths of 1, 0.5 and 0 become 0.75, 0.25, 0 and then 0.5, 0.125, 0.
      r_smoothed[m] = std::min(1.0, (r_smoothed[m + 1] + r_smoothed[m]) * 0.5);
    }
  }
  // The first level gets its own growth back; only the levels between first and last stay
  // smoothed.
  r_smoothed[0] = r_growth[0];
  r_smoothed.Resize(grownLevels);
}

}  // namespace

std::int32_t PointIndex(double v, std::int32_t last) {
  // The negated test also catches a value that is not a number. Both limits are checked before the
  // cast, which is undefined for values outside the integer range.
  if (!(v >= 0.0)) return 0;
  if (v >= static_cast<double>(last)) return last;
  return static_cast<std::int32_t>(v);
}

std::int32_t NoiseTypeOfEntry(std::int32_t entry) {
  const std::int64_t index = std::int64_t{entry} - kNoiseTypeFirstEntry;
  if (index < 0 || index >= static_cast<std::int64_t>(kNoiseTypeOfEntry.size())) {
    // The default entry lies inside the table, so this calls itself just once.
    return NoiseTypeOfEntry(kDefaultNoiseTypeEntry);
  }
  return kNoiseTypeOfEntry[static_cast<std::size_t>(index)];
}

BuildStart StartBuild(const BuilderSettings& settings, const WindState& wind) {
  const DocumentClock& clock = settings.clock;
  const WindSettings& w = settings.wind;
  const TrunkSettings& trunk = settings.trunk;
  const NoiseSettings& noise = settings.noise;

  BuildStart start;
  start.frames = {FrameNumber(clock.fps, clock.current), FrameNumber(clock.fps, clock.first),
                  FrameNumber(clock.fps, clock.last)};
  start.renderAllLevels = settings.detail.renderAllLevels;
  // The minimum starts above the maximum in X and Z, so the first point added sets both corners
  // there, while Y always includes 0.
  start.extentsMin = {kExtentStart, 0.0, kExtentStart};
  start.extentsMax = {-kExtentStart, 0.0, -kExtentStart};

  start.trunkHeight = std::max(0.001, trunk.height);
  start.trunkChildStart = std::min(0.999, trunk.childStart);
  start.trunkNoiseSize = trunk.noiseScale * noise.scaleFactor;
  start.trunkWaveLength = std::max(0.01, trunk.waveLength);
  start.trunkWindAmount = w.trunkAmount * w.amount;
  // Added in 64 bits, then limited to the 32-bit range, so a large extra count cannot wrap around.
  start.levelOneBranchCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{trunk.childCount} + (trunk.useExtraChildCount ? settings.allLevels.extraChildCount : 0),
      std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));

  CountDetail(settings.detail, start);
  const double growthLinear =
      shapeworks::MapRangeClamped(settings.growth.growth, 0.0, settings.growth.trunkPhase, 0.0, 1.0);
  // Blends growth relative to the trunk phase with plain growth. Growth 0.3 in a phase of 0.5
  // gives 0.6 at trunkLinear 0, 0.3 at 1 and 0.45 halfway. At 0 the trunk is full when its phase
  // ends, which is where the levels start to grow.
  start.growthFactor =
      std::min(shapeworks::Lerp(growthLinear, settings.growth.growth, settings.growth.trunkLinear), 1.0);
  SampleLevelCurve(settings.growth, start.grownLevels, start.levelCurve);
  SampleLeafOutline(settings.growth, settings.detail.leafLengthSegments, start.leafOutline);

  start.wind = StepWind(w, start.frames, wind);
  // While baking, the object's own time counts even if baked wind is switched on.
  start.buildWindTime = (w.baking || !w.useBakedWind) ? start.wind.time : w.bakedTime;
  start.keepSkeleton = w.keepSkeleton;

  GrowLevels(settings.growth, start.grownLevels, start.levelGrowth, start.smoothedLevelGrowth);

  start.treeNoise = BuildNoise(host::AllocNoise(static_cast<std::uint32_t>(noise.seed)));
  start.noiseType = NoiseTypeOfEntry(noise.noiseTypeEntry);
  start.windNoiseType = w.noiseMode == 0 ? kWindNoiseTypeModeZero : kWindNoiseTypeOtherModes;
  // The remainder keeps the offset small for large seeds: 12345 adds 15. A negative seed gives a
  // negative remainder, so -100 adds -10.
  start.windNoiseOffset = w.noiseOffset + static_cast<double>(noise.seed % kWindNoiseSeedPeriod);
  return start;
}

}  // namespace verdanix
