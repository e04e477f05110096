/*
 * Moves the points of one instance's spine by a noise-driven bend and a travelling wave, both
 * scaled by a gust that GustAt can supply beforehand through the instance. Two noise samples are
 * taken once per call and shared by all points, so the points differ only through their place t
 * along the spine. At t = 0 both movements vanish, which keeps the base, or a spine of one point,
 * where it is.
 */
#include "portable_math/portable_math.h"
#include "flower/builder/part_wind.h"

#include <algorithm>
#include <cmath>

#include "flower/builder/part_pattern.h"
#include "shapeworks_client.h"

namespace verdanix::flower {
namespace {

constexpr double kGustOctaves = 2.0;
constexpr double kPeriodicOctaves = 1.0;
constexpr std::int32_t kPeriodicRepeat = 3;

struct WindSamples {
  double q1 = 0.0;
  double q2 = 0.0;
};

}  // namespace

double GustAt(const WindSettings& wind, const BuildNoise& noise, const host::Vector& position) {
  const host::Vector p = Scaled(position + host::Vector{wind.gustOffset, 0.0, 0.0}, wind.gustScale);
  const double n = noise.Sample(kPartNoiseType, p, 0.0, kGustOctaves);
  // A sample of 0.5 maps to c = 0.5 and cubes to 0.125; a contrast of 1 then gives a gust of
  // 0.125, a contrast of 0 gives 1.
  const double c = std::clamp(shapeworks::MapRangeClamped(n, 0.3, 0.7, 0.0, 1.0), 0.0, 1.0);
  return shapeworks::Lerp(1.0, c * c * c, wind.gustContrast);
}

void ApplyPartWind(std::span<host::Vector> r_spine, const WindSettings& wind, const PartWindSettings& part,
                   const WindConstants& constants, double detail, const WindInstance& instance, const WindClock& clock,
                   const BuildNoise& noise) {
  const auto S = static_cast<std::int64_t>(r_spine.size());
  const double g = instance.gust;
  const double A = part.factor * constants.bend * part.bend * wind.strength;
  const double W = part.factor * wind.strength * part.wave * g;
  const host::Matrix turn = RotationYDegrees(instance.direction);
  const double phaseShift = instance.phaseIndex * wind.wavePhaseStep;
  const double f = static_cast<double>(clock.frame);
  // A period below one frame would divide by zero: it counts as one frame.
  const double period = std::max(1.0, static_cast<double>(wind.altPeriod));

  WindSamples q;
  if (wind.altMode) {
    const double time = f * 4.0 / period;
    q.q1 = noise.Sample(kWindNoiseType, instance.periodicFirst, time, kPeriodicOctaves, kPeriodicRepeat);
    q.q2 = noise.Sample(kWindNoiseType, instance.periodicSecond, time, kPeriodicOctaves, kPeriodicRepeat);
  } else {
    const double time = -part.waveSpeed * clock.windTime / 10.0;
    q.q1 = noise.Sample(kWindNoiseType, instance.ordinaryFirst, time, kPartNoiseOctaves);
    q.q2 = noise.Sample(kWindNoiseType, instance.ordinarySecond, time, kPartNoiseOctaves);
  }
  // The last quarter of the period fades to the wave of one period earlier: with a period of 100,
  // frame 87.5 would be half way, and frame 100 shows the phase of frame 0.
  const double blend = wind.altMode ? shapeworks::MapRangeClamped(f, 0.75 * period, period, 0.0, 1.0) : 0.0;

  for (std::int64_t i = 0; i < S; ++i) {
    const double t = S > 1 ? SingleFraction(i, S - 1) : 0.0;
    // Half way up the spine the bend has 1/8 of its tip strength, while the wave below, with t
    // squared, has 1/4.
    const double B = t * t * t * A * detail * wind.speed * g;
    r_spine[i] += host::TransformDirection(turn, {q.q1 * B, 0.5 * q.q1 * B, 2.0 * (q.q2 - 0.5) * B});
    host::Vector wave;
    if (wind.altMode) {
      const double phiNow = t * part.waveFrequency - f * 0.3 * part.waveSpeed + phaseShift;
      const double phiBefore = t * part.waveFrequency - (f - period) * 0.3 * part.waveSpeed + phaseShift;
      const portable::SineCosine now = portable::SinCos(phiNow);
      const portable::SineCosine before = portable::SinCos(phiBefore);
      wave = {shapeworks::Lerp(now.cosine, before.cosine, blend), 0.0, 0.3 * shapeworks::Lerp(now.sine, before.sine, blend)};
    } else {
      const double phi = t * part.waveFrequency - part.waveSpeed * clock.windTime + phaseShift;
      // Inside this branch the name turn means the phase's sine and cosine, not the direction
      // matrix used for the bend.
      const portable::SineCosine turn = portable::SinCos(phi);
      wave = {turn.cosine, 0.0, 0.3 * turn.sine};
    }
    if (instance.waveFrame != nullptr) wave = host::TransformDirection(*instance.waveFrame, wave);
    r_spine[i] += wave * (constants.waveFactor * W * t * t * q.q1);
  }
}

}  // namespace verdanix::flower
