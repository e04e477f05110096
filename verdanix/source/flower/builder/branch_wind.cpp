/*
 * Moves the points of one branch spine in place by adding two wind offsets: a noise-driven bend
 * turned to the instance's direction, and a travelling wave laid out in the instance's frame. Both
 * grow from nothing at the base to their full size at the tip. The alternate mode derives its
 * motion from the frame number and a period, the other mode from the clock's wind time.
 */
#include "portable_math/portable_math.h"
#include "flower/builder/branch_wind.h"

#include <algorithm>
#include <cmath>

#include "flower/builder/part_pattern.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr double kBranchBendConstant = 50.0;
constexpr double kBranchWaveFactor = 10.0;

}  // namespace

void ApplyBranchWind(std::span<host::Vector> r_spine, const WindSettings& wind, const PartWindSettings& part,
                     const BranchWindInstance& instance, const WindClock& clock, const BuildNoise& noise) {
  const auto n = static_cast<std::int64_t>(r_spine.size());
  const double w0 = part.bend * kBranchBendConstant * part.factor * wind.strength;
  const double row = instance.h / 100.0;
  const double c = static_cast<double>(clock.frame);
  // A period below one frame would divide by zero: it counts as one frame.
  const double T = std::max(1.0, static_cast<double>(wind.altPeriod));
  double nA = 0.0, nB = 0.0;
  if (wind.altMode) {
    // Noise time advances by 4 in each period: with T = 120, frame 30 gives 1.0.
    const double time = c * 4.0 / T;
    nA = noise.Sample(kWindNoiseType, {1.0, row, instance.periodicOffset}, time, 1.0, 3);
    nB = noise.Sample(kWindNoiseType, {instance.periodicOffset, row, 1.0}, time, 1.0, 3);
  } else {
    const double time = -part.waveSpeed * clock.windTime / 10.0;
    nA = noise.Sample(kWindNoiseType, {1.0, row, 0.0}, time, kPartNoiseOctaves);
    nB = noise.Sample(kWindNoiseType, {0.0, row, 1.0}, time, kPartNoiseOctaves);
  }
  const host::Matrix turn = RotationYDegrees(instance.direction);
  const double phaseShift = instance.branchNumber * wind.wavePhaseStep;
  // Stays 0 for the first three quarters of the period, then rises to 1 at its end: with T = 100,
  // frame 75 gives 0, frame 90 gives 0.6 and frame 100 gives 1.
  const double blend = shapeworks::MapRangeClamped(c, 0.75 * T, T, 0.0, 1.0);
  const double waveScale = kBranchWaveFactor * part.wave * part.factor * instance.gust * wind.strength * nA;
  // A single point has no place along the spine: it counts as the base.
  const std::int64_t last = std::max<std::int64_t>(n - 1, 1);
  for (std::int64_t i = 0; i < n; ++i) {
    const double single = SingleFraction(i, last);
    const double plain = static_cast<double>(i) / static_cast<double>(last);
    const double f = wind.altMode && !instance.subBranch ? plain : single;
    // The cube keeps the lower branch stiff: halfway up, the bend has an eighth of its tip size.
    const double B = f * f * f * w0 * instance.detail * wind.speed * instance.gust;
    // Taking 0.5 from nB lets the sideways part swing both ways.
    r_spine[i] += host::TransformDirection(turn, {nA * B, 0.5 * nA * B, 2.0 * (nB - 0.5) * B});
    host::Vector w;
    if (wind.altMode) {
      const double fp = instance.subBranch ? plain : f;
      const double now = fp * part.waveFrequency - c * 0.3 * part.waveSpeed + phaseShift;
      // The same wave one period earlier. At frame T the blend takes this one alone, with c - T =
      // 0, which is the wave of frame 0, so the wave shape closes its loop.
      const double before = fp * part.waveFrequency - (c - T) * 0.3 * part.waveSpeed + phaseShift;
      const portable::SineCosine turnNow = portable::SinCos(now);
      const portable::SineCosine turnBefore = portable::SinCos(before);
      w = {shapeworks::Lerp(turnNow.cosine, turnBefore.cosine, blend), 0.0,
           0.3 * shapeworks::Lerp(turnNow.sine, turnBefore.sine, blend)};
    } else {
      const double phase = f * part.waveFrequency - part.waveSpeed * clock.windTime + phaseShift;
      const portable::SineCosine turn = portable::SinCos(phase);
      w = {turn.cosine, 0.3 * turn.sine, 0.0};
    }
    // The wave falls off with the square, so halfway up it keeps a quarter of its size and shows
    // lower on the branch than the bend does.
    r_spine[i] += host::TransformDirection(*instance.frame, w) * (waveScale * f * f);
  }
}

}  // namespace verdanix::flower
