// The flutter of leaves and petals: the strip turns about its own x and y axes, more toward the tip, by
// angles drawn from the wind noise.
#pragma once

#include <span>

#include "flower/builder/flower_settings.h"
#include "flower/builder/part_wind.h"
#include "host/math.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

struct FlutterInstance {
  double amount = 0.0;
  double speed = 0.0;
  double gust = 1.0;
  host::Vector ordinaryX;
  host::Vector ordinaryY;
  host::Vector periodicX;
  host::Vector periodicY;
};

// Turns point j of the spine by (Rx(aX j / S) x Ry(aY j / S)), S the spine's point count.
void ApplyFlutter(std::span<host::Vector> r_spine, const FlutterInstance& instance, const WindSettings& wind,
                  const WindClock& clock, const BuildNoise& noise);

}  // namespace verdanix::flower
