// The scatter's settings as one build reads them: once, at the start, from the object's container.
#pragma once

#include <cstdint>

#include "host/container.h"
#include "host/math.h"

namespace verdanix {

// SCATTER_COUNT times the render multiplier is capped here, so that the count the phases read is sound
// whatever the settings; the output budget (scatter_budget.h) refuses such counts long before.
inline constexpr std::int64_t kMaxScatterCandidates = 10'000'000;
// The smallest noise scale the phases divide positions by: a smaller setting reads as this.
inline constexpr double kMinNoiseScale = 0.01;
// The settings give their angles in degrees: the radians of one.
inline constexpr double kDegrees = 0.017453292519943295;

struct ScatterSettings {
  // Distribution (candidate points).
  std::int32_t mode = 0;
  std::int64_t count = 0;  // SCATTER_COUNT x multiplier, in 64 bits and capped
  std::int32_t multiplier = 1;
  std::int32_t seed = 0;
  bool byCount = true;
  double density = 1.0;
  bool useVertexMap = false;
  bool vertexMapInvert = false;
  double vertexMapThreshold = 0.5;
  double vertexMapFalloff = 0.0;
  bool useSelection = false;
  bool invertSelection = false;
  // Noise.
  double noiseScale = 100.0;
  double noiseOffset = 0.0;
  double noiseOctaves = 3.0;
  // Keep tests and scale falloffs.
  bool noiseMask = false;
  double noiseMaskThreshold = 0.0;
  double noiseMaskScale = 100.0;
  double noiseMaskFalloff = 0.0;
  bool slopeLimit = false;
  double slopeAngle = 30.0;
  bool slopeInvert = false;
  double slopeFalloff = 0.0;
  bool heightLimit = false;
  bool heightUseY = true;
  bool heightInvert = false;
  double heightValue = 100.0;
  double heightFalloff = 0.0;
  bool cameraCull = false;
  bool viewObjectCull = false;
  double viewThreshold = 0.5;
  bool distanceCull = false;
  double distanceLimit = 5000.0;
  bool facingCull = false;
  double facingThreshold = 0.5;
  bool referenceLimit = false;
  double referenceMax = 500.0;
  bool referenceInvert = false;
  double referenceFalloffStart = 0.0;
  double referenceFalloffEnd = 500.0;
  double referenceFalloff = 0.0;
  // Relax.
  bool relax = false;
  double relaxRadius = 0.0;  // radius x factor / multiplier, compared with squared distances
  std::int32_t relaxIterations = 10;
  std::int32_t relaxNeighbours = 5;
  bool relaxProject = false;
  bool relaxProjectVertical = true;
  // Clone transforms.
  bool normalsGlobal = true;
  double upright = 0.0;
  bool alignRadial = false;
  std::int32_t alignAxis = 2;
  host::Vector rotationVariation;  // degrees per unit of the variation value, about X, Y, Z
  host::Vector rotation;
  host::Vector positionVariation;
  host::Vector positionOffset;
  double scaleVariation = 0.0;
  bool scaleVariationPositive = false;
  double scale = 1.0;
  bool scaleYOnly = false;
  double grow = 1.0;
  bool growRamp = false;
  std::int32_t growSteps = 100;
  double growPower = 25.0;
  // Child choice and preview colours.
  std::int32_t childMode = 0;
  double childDistanceMin = 100.0;
  double childDistanceMax = 1000.0;
  double childLinearAngle = 0.0;
  double childLinearRepeat = 1.0;
  double childRadialPeriod = 10.0;
  double childNoiseScale = 10.0;
  double childNoiseOffset = 100.0;
  double childNoiseDetail = 10.0;
  double childNoiseAmount = 0.0;
  double childDetailAmount = 0.0;
  double childBlend = 0.0;
  double childBlendTarget = 0.0;
  double childRandomness = 0.0;
  host::Vector displayColor;
  double displayChildShade = 0.5;
  double displayHueVariation = 0.0;
  // Object list.
  bool useObjectList = false;
  bool listPoints = false;
  double listSpacing = 100.0;
  bool listUniform = true;
  std::int32_t listAlignAxis = 1;
  bool listGlobal = false;
  host::Vector listJitter;
  bool listProject = true;
  // Output.
  std::int32_t outputMode = 0;
  bool showPreview = true;
};

ScatterSettings ReadScatterSettings(const host::BaseContainer& data);

}  // namespace verdanix
