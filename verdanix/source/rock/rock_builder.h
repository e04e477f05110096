// The rock builder's settings, read once at the start of a build.
#pragma once

#include <cstdint>

#include "host/container.h"
#include "host/math.h"

namespace verdanix {

struct RockSettings {
  std::int32_t seed = 0;
  std::int32_t renderSubdivision = 0;
  double shapeNoiseScale = 0.0;
  double shapeStrength = 0.0;
  double detailOctaves = 0.0;
  double shrink = 0.0;
  double scaleX = 0.0;
  double scaleY = 0.0;
  double scaleZ = 0.0;
  double detailStrength = 0.0;
  double detailNoiseScale = 0.0;
  double detailRangeMin = 0.0;
  double detailRangeMax = 0.0;
  double detailSplineStart = 0.0;
  double fineStrength = 0.0;
  double fineNoiseScale = 0.0;
  double shapeNoiseOffset = 0.0;
  double detailNoiseOffset = 0.0;
  double lean = 0.0;
  double leanAngle = 0.0;
  double profileStrength = 0.0;
  double size = 0.0;
  double taper = 0.0;
  double yOffset = 0.0;
};

RockSettings ReadRockSettings(const host::BaseContainer& data);

// The render subdivision held to the limits of its row before it becomes the sphere's segment count
// (× 10); values of 0 or below build the coarsest sphere.
std::int32_t ClampRockSubdivision(std::int32_t subdivision);

// The steps before the noises: a sphere point (heights -100 to 100) shifted up by 100, tapered, scaled
// by its profile factor across and leaned towards the lean direction in proportion to its height.
class RockShaper {
 public:
  explicit RockShaper(const RockSettings& settings);
  host::Vector Shape(const host::Vector& spherePoint, double profileFactor) const;

 private:
  double taper_;
  double lean_;
  double leanX_;  // the lean direction: the X axis turned about Y by the lean angle
  double leanZ_;
};

}  // namespace verdanix
