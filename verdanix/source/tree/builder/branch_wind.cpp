/*
 * Displaces the animated points of one level by summing three movements per point: a sway and a
 * wave in the branch's own frame, and a push along the turned wind direction. Noise is sampled per
 * branch, not per point, in runs of branches that share one buffer; a weight along the branch then
 * spreads the result from base to tip. A ramp with one value per branch and a factor per level
 * scale all three movements.
 */
#include "portable_math/portable_math.h"
#include "tree/builder/branch_wind.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shapeworks_client.h"
#include "shared/builder_operations.h"

namespace verdanix {
namespace {

using host::Vector;

constexpr double kRampPower = 3.0;
constexpr double kRampSteps = 1000.0;
constexpr std::int32_t kWindRepeatPeriodic = 3;
// The offsets start each kind of sample at a different place in the same noise field, so that
// gust, sway and push do not rise and fall together.
constexpr double kGustOffset = 320.0;
constexpr double kSwayXOffset = 1000.0;
constexpr double kSwayZOffset = 2500.0;
constexpr double kPushOffset = 1750.0;
constexpr double kPushTurnOffset = 3250.0;
constexpr double kBranchNoiseStride = 100.0;
constexpr double kSwayStrength = 300.0;
constexpr double kSwayDivisor = 10.0;
constexpr double kPushStrength = 300.0;
constexpr double kPushTurnDegrees = 30.0;
constexpr double kWaveStrength = 30.0;
constexpr double kWaveBranchPhase = 45.0;
constexpr double kWindTimeDivisor = 10.0;
// Branches whose wind samples are taken in one call per kind.
constexpr std::int32_t kWindBranchesPerCall = 1024;
// The order is also the order of the `kinds` table and of the blocks in the sample buffer; a new
// kind needs an entry in both places.
enum WindSample : std::int32_t { GUST, SWAY_X, SWAY_Z, PUSH, PUSH_TURN, WIND_SAMPLE_KINDS };

// How strongly the wind pushes a branch lying at `along` (cosine to the wind direction): 1 across the
// wind, 0 along it.
double DirectionFactor(double along) {
  // Both halves together give 1 - |along|: 0.25 and -0.25 both yield 0.75.
  return along >= 0.0 ? shapeworks::MapRangeClamped(along, 0.0, 1.0, 1.0, 0.0)
                      : shapeworks::MapRangeClamped(along, -1.0, 0.0, 0.0, 1.0);
}

}  // namespace

// The last grown level has a ratio of 1 and so keeps the full wind. Level index 1 of 4 with
// exponent 2 and falloff 0.5 gives 0.5^2 = 0.25 and a factor of 0.625.
double LevelWindFactor(const WindSettings& wind, std::int32_t levelIndex, std::int32_t grownLevels) {
  const float ratio = static_cast<float>(levelIndex + 1) / static_cast<float>(grownLevels);
  return shapeworks::Lerp(1.0, portable::Pow(ratio, static_cast<float>(wind.levelExponent)), wind.levelFalloff);
}

host::FloatArray BranchWindRamp(const WindSettings& wind, std::int32_t seed, std::int32_t branchCount) {
  host::FloatArray ramp = shapeworks::PowerRamp(wind.force, branchCount, kRampPower, kRampSteps);
  if (wind.branchShuffle) ShuffleValues(ramp, seed);
  if (wind.branchReverse) std::reverse(ramp.begin(), ramp.end());
  return ramp;
}

void AddBranchWind(const BuilderSettings& settings, const BuildStart& start, LevelPass& r_pass) {
  const WindSettings& w = settings.wind;
  if (!w.animate || !r_pass.windSwitch) return;
  const std::int32_t n = r_pass.branchCount;
  const std::int32_t p = r_pass.pointsPerBranch;
  r_pass.windRamp = BranchWindRamp(w, settings.noise.seed, n);
  // The loop below reads one ramp value per branch, so with a shorter ramp the level stays
  // unmoved.
  if (r_pass.windRamp.Count() < n) return;

  const double g = r_pass.growth;
  const double lw = LevelWindFactor(w, r_pass.levelIndex, start.grownLevels);
  const double o = start.windNoiseOffset;
  // A noise scale of 0 puts every sample at the origin, so all branches then read the same noise.
  const double ks = w.noiseScale != 0.0 ? 1.0 / w.noiseScale : 0.0;
  // A period of 0 would divide by zero; it counts as 1.
  const float period = w.period != 0.0 ? static_cast<float>(w.period) : 1.0f;
  const double tau = -(kWindTimePerFrame * static_cast<float>(start.frames.current)) / period;
  const double windTime = start.buildWindTime;
  const std::int32_t repeat = w.noiseRepeat ? kWindRepeatPeriodic : 0;
  const bool modeZero = w.noiseMode == 0;
  // The floor keeps the base fixed: 0 raised to a positive exponent is 0, while an exponent of 0
  // would give the first point the full weight of 1.
  const float exponent = static_cast<float>(std::max(0.01, w.branchExponent));
  const Vector windAxis =
      host::TransformDirection(host::RotY(shapeworks::DegreesToRadians(w.direction)), {1, 0, 0});
  // The five wind samples of a branch, each kind taken for a run of branches at once: where it lies,
  // and its time, octaves and repeat.
  struct WindSampleKind {
    Vector (*at)(double o, std::int32_t i);
    double time;
    double octaves;
    std::int32_t repeat;
  };
  // Gust samples of neighbouring branches lie 1 apart before scaling, those of the other kinds 100
  // apart. Outside mode 0 the gust is sampled at time 0, and the push turn is in every mode, so
  // these do not change as the wind's time passes.
  const WindSampleKind kinds[WIND_SAMPLE_KINDS] = {
      {[](double o, std::int32_t i) { return Vector{o + kGustOffset, o + kGustOffset + i, o + kGustOffset}; },
       modeZero ? tau : 0.0, settings.noise.octaves, modeZero ? repeat : 0},
      {[](double o, std::int32_t i) {
         return Vector{o + kSwayXOffset + kBranchNoiseStride * i, o + kSwayXOffset, o + kSwayXOffset};
       },
       tau, w.noiseOctaves, repeat},
      {[](double o, std::int32_t i) {
         return Vector{o + kSwayZOffset, o + kSwayZOffset, o + kSwayZOffset + kBranchNoiseStride * i};
       },
       tau, w.noiseOctaves, repeat},
      {[](double o, std::int32_t i) {
         return Vector{o + kPushOffset + kBranchNoiseStride * i, o + kPushOffset, o + kPushOffset};
       },
       -windTime / kWindTimeDivisor, w.noiseOctaves, 0},
      {[](double o, std::int32_t i) {
         return Vector{o + kPushTurnOffset + kBranchNoiseStride * i, o + kPushTurnOffset, o + kPushTurnOffset};
       },
       0.0, w.noiseOctaves, 0},
  };
  // With 2500 branches the runs hold 1024, 1024 and 452; the lower limit of 1 keeps the buffers
  // and the modulo below valid for a level without branches.
  const std::int32_t branchesPerCall = std::max(1, std::min(n, kWindBranchesPerCall));
  host::VectorArray at;
  host::FloatArray values;
  if (!at.ResizeForOverwrite(branchesPerCall) ||
      !values.ResizeForOverwrite(std::int64_t{WIND_SAMPLE_KINDS} * branchesPerCall)) {
    GiveUpForMemory(r_pass);
    return;
  }

  // What every branch shares at point j: the weight of the wind there and the wave phase before the
  // branch's own.
  std::vector<double> weights(static_cast<std::size_t>(std::max(p, 0)));
  std::vector<double> phases(weights.size());
  for (std::int32_t j = 0; j < p; ++j) {
    // Needs at least two points per branch, as one would divide 0 by 0. Five points lie at 0,
    // 0.25, 0.5, 0.75 and 1.
    const float along = static_cast<float>(j) / static_cast<float>(p - 1);
    weights[static_cast<std::size_t>(j)] = portable::Pow(along, exponent);
    phases[static_cast<std::size_t>(j)] = along * w.branchWaveFrequency * g;
  }

  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t k = i % branchesPerCall;
    // The first branch of each run refills the buffer for the whole run; the others only read
    // their slot k from each kind's block.
    if (k == 0) {
      const std::int32_t runLength = std::min(branchesPerCall, n - i);
      for (std::int32_t kind = 0; kind < WIND_SAMPLE_KINDS; ++kind) {
        const WindSampleKind& c = kinds[kind];
        for (std::int32_t r = 0; r < runLength; ++r) at[r] = c.at(o, i + r) * ks;
        start.treeNoise.SampleMany(
            start.windNoiseType, at.Span().first(static_cast<std::size_t>(runLength)), c.time, c.octaves,
            values.Span().subspan(static_cast<std::size_t>(kind) * static_cast<std::size_t>(branchesPerCall),
                                  static_cast<std::size_t>(runLength)),
            c.repeat);
      }
    }
    const auto sample = [&](std::int32_t kind) { return values[std::int64_t{kind} * branchesPerCall + k]; };
    const double ramp = r_pass.windRamp[i];
    const double ng = sample(GUST);
    // Cubing deepens the lulls: a sample of 0.5 leaves 0.125 of the wind at gust 1, and gust 0
    // leaves it at 1.
    const double gust = portable::Pow(shapeworks::Lerp(1.0, ng, w.gust), 3.0);
    const double amp = w.branchAmount * ramp * lw;
    const double nx = sample(SWAY_X);
    const double nz = sample(SWAY_Z);
    const double np = sample(PUSH);
    const double nd = sample(PUSH_TURN);
    // Measured on the rest frame, so the wind's own movement does not feed back into how strongly
    // it pushes.
    const double f = modeZero ? 1.0 : DirectionFactor(host::Dot(windAxis, r_pass.restBranchFrames[i].yAxis));
    const double swayAmount = amp * kSwayStrength * w.amount * gust;
    // A sample of 0.5 pushes straight along the wind direction; 0.75 turns the push by a further
    // 15 degrees.
    const host::Matrix pushTurn =
        host::RotY(shapeworks::DegreesToRadians(2.0 * (nd - 0.5) * kPushTurnDegrees + w.direction));
    const double waveAmount = kWaveStrength * ramp * lw * w.branchWaveAmount * w.amount * gust * w.speed;
    const double branchPhase = kWaveBranchPhase * static_cast<float>(i);
    const host::Matrix& frame = r_pass.branchFrames[i];
    for (std::int32_t j = 0; j < p; ++j) {
      const double tw = weights[static_cast<std::size_t>(j)];
      Vector& point = r_pass.branchPoints[std::int64_t{i} * p + j];
      // Y stays 0, so the sway moves points across the branch's axis and not along it. With
      // swayAmount 300 and nx 0.75 the tip moves by 0.5 * 300 / 10 = 15.
      const Vector sway{2.0 * (nx - 0.5) * swayAmount * tw / kSwayDivisor, 0.0,
                        2.0 * (nz - 0.5) * swayAmount * tw / kSwayDivisor};
      point += host::TransformDirection(frame, sway);
      const double m = np * kPushStrength * f * w.amount * w.branchPush * ramp * gust * w.speed * tw;
      // Turned by the wind direction instead of the branch frame, so branches are pushed the same
      // way however they point.
      point += host::TransformDirection(pushTurn, {m, 0.0, 0.0});
      const double phi0 = phases[static_cast<std::size_t>(j)];
      // The Z part runs at half the speed of the X part, so the two drift against each other.
      // Growth g scales both the phase along the branch and the amplitude, and a level at growth 0
      // has no wave.
      const double phi1 = phi0 - 0.5 * windTime + branchPhase;
      const double phi2 = phi0 - windTime + branchPhase * o;
      point += host::TransformDirection(
          frame, {waveAmount * g * portable::Sin(phi2) * tw, 0.0, waveAmount * g * portable::Cos(phi1) * tw});
    }
  }
}

}  // namespace verdanix
