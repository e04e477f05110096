/*
 * Turns two wind noise samples per strip into angles and rotates the spine's points in place about
 * the origin, so it must run before the strip is moved into its frame.
 */
#include "flower/builder/flutter.h"

#include <algorithm>

#include "flower/builder/part_pattern.h"

namespace verdanix::flower {

void ApplyFlutter(std::span<host::Vector> r_spine, const FlutterInstance& instance, const WindSettings& wind,
                  const WindClock& clock, const BuildNoise& noise) {
  double nX = 0.0, nY = 0.0;
  if (wind.altMode) {
    // A period below one frame would divide by zero: it counts as one frame.
    const double time = static_cast<double>(clock.frame) * 4.0 / std::max(1.0, static_cast<double>(wind.altPeriod));
    nX = noise.Sample(kWindNoiseType, instance.periodicX, time, 1.0, 3);
    nY = noise.Sample(kWindNoiseType, instance.periodicY, time, 1.0, 3);
  } else {
    const double time = -instance.speed * clock.windTime / 10.0;
    nX = noise.Sample(kWindNoiseType, instance.ordinaryX, time, kPartNoiseOctaves);
    nY = noise.Sample(kWindNoiseType, instance.ordinaryY, time, kPartNoiseOctaves);
  }
  // A sample of 0.5 gives no turn; with amount, strength and gust at 1, a sample of 0.75 gives aX
  // = 5 and aY = 1.5 degrees.
  const double aX = 2.0 * (nX - 0.5) * 10.0 * instance.amount * wind.strength * instance.gust;
  const double aY = 2.0 * (nY - 0.5) * 3.0 * instance.amount * wind.strength * instance.gust;
  const auto S = static_cast<double>(r_spine.size());
  for (std::size_t j = 0; j < r_spine.size(); ++j) {
    const double jf = static_cast<double>(j);
    // j / S stays below 1: of 10 points the first is not turned and the last takes 0.9 of each
    // angle.
    const host::Matrix turn = RotationDegrees(CurlAxis::kX, aX * jf / S) * RotationYDegrees(aY * jf / S);
    r_spine[j] = host::TransformDirection(turn, r_spine[j]);
  }
}

}  // namespace verdanix::flower
