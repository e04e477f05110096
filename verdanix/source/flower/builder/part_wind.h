// The wind of a plant part: a gust per instance, a noise-driven bend growing with the cube of the place
// along the spine and a travelling wave, in the ordinary mode from the wind time or, in the periodic mode,
// from the frame so that the motion repeats after the period.
#pragma once

#include <cstdint>
#include <span>

#include "flower/builder/flower_settings.h"
#include "host/math.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

// The time inputs of the wind: the wind time of the build and the frame of the evaluation.
struct WindClock {
  double windTime = 0.0;
  std::int32_t frame = 0;
};

// What one instance brings to the wind.
struct WindInstance {
  double phaseIndex = 0.0;  // k in the wave phase (the stems use k + 1)
  double direction = 0.0;   // degrees
  double gust = 1.0;
  host::Vector ordinaryFirst;
  host::Vector ordinarySecond;
  host::Vector periodicFirst;
  host::Vector periodicSecond;
  // The frame that turns the wave vector first (stem blades), or none.
  const host::Matrix* waveFrame = nullptr;
};

// The part's constants of the wind.
struct WindConstants {
  double bend = 0.0;
  double waveFactor = 0.0;
};

// The gust g at a position.
double GustAt(const WindSettings& wind, const BuildNoise& noise, const host::Vector& position);

// Moves the spine of one instance.
void ApplyPartWind(std::span<host::Vector> r_spine, const WindSettings& wind, const PartWindSettings& part,
                   const WindConstants& constants, double detail, const WindInstance& instance, const WindClock& clock,
                   const BuildNoise& noise);

}  // namespace verdanix::flower
