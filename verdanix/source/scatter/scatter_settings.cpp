#include "scatter/scatter_settings.h"

#include <algorithm>

#include "scatter/scatter_params.h"

namespace verdanix {

ScatterSettings ReadScatterSettings(const host::BaseContainer& d) {
  ScatterSettings s;
  s.mode = d.GetInt32(SCATTER_DISTRIBUTION_MODE);
  const std::int32_t multiplier = d.GetInt32(SCATTER_RENDER_MULTIPLIER);
  s.multiplier = multiplier >= 2 ? multiplier : 1;
  s.count = std::min<std::int64_t>(std::int64_t{d.GetInt32(SCATTER_COUNT)} * s.multiplier, kMaxScatterCandidates);
  s.seed = d.GetInt32(SCATTER_SEED);
  s.byCount = d.GetBool(SCATTER_DISTRIBUTION_BY_COUNT);
  s.density = d.GetFloat(SCATTER_DISTRIBUTION_DENSITY);
  s.useVertexMap = d.GetBool(SCATTER_USE_VERTEX_MAP);
  s.vertexMapInvert = d.GetBool(SCATTER_VERTEX_MAP_INVERT);
  s.vertexMapThreshold = d.GetFloat(SCATTER_VERTEX_MAP_THRESHOLD);
  s.vertexMapFalloff = d.GetFloat(SCATTER_VERTEX_MAP_SCALE_FALLOFF);
  s.useSelection = d.GetBool(SCATTER_USE_DISTRIBUTION_SELECTION);
  s.invertSelection = d.GetBool(SCATTER_INVERT_DISTRIBUTION_SELECTION);

  s.noiseScale = d.GetFloat(SCATTER_NOISE_SCALE);
  s.noiseOffset = d.GetFloat(SCATTER_NOISE_OFFSET);
  s.noiseOctaves = d.GetFloat(SCATTER_NOISE_OCTAVES);

  s.noiseMask = d.GetBool(SCATTER_NOISE_MASK);
  s.noiseMaskThreshold = d.GetFloat(SCATTER_NOISE_MASK_THRESHOLD);
  s.noiseMaskScale = d.GetFloat(SCATTER_NOISE_MASK_SCALE);
  s.noiseMaskFalloff = d.GetFloat(SCATTER_NOISE_MASK_SCALE_FALLOFF);
  s.slopeLimit = d.GetBool(SCATTER_SLOPE_LIMIT);
  s.slopeAngle = d.GetFloat(SCATTER_SLOPE_LIMIT_ANGLE);
  s.slopeInvert = d.GetBool(SCATTER_SLOPE_LIMIT_INVERT);
  s.slopeFalloff = d.GetFloat(SCATTER_SLOPE_SCALE_FALLOFF);
  s.heightLimit = d.GetBool(SCATTER_HEIGHT_LIMIT);
  s.heightUseY = d.GetBool(SCATTER_HEIGHT_LIMIT_USE_Y);
  s.heightInvert = d.GetBool(SCATTER_HEIGHT_LIMIT_INVERT);
  s.heightValue = d.GetFloat(SCATTER_HEIGHT_LIMIT_VALUE);
  s.heightFalloff = d.GetFloat(SCATTER_HEIGHT_SCALE_FALLOFF);
  s.cameraCull = d.GetBool(SCATTER_CAMERA_CULL);
  s.viewObjectCull = d.GetBool(SCATTER_VIEW_OBJECT_CULL);
  s.viewThreshold = d.GetFloat(SCATTER_VIEW_THRESHOLD);
  s.distanceCull = d.GetBool(SCATTER_DISTANCE_CULL);
  s.distanceLimit = d.GetFloat(SCATTER_DISTANCE_LIMIT);
  s.facingCull = d.GetBool(SCATTER_FACING_CULL);
  s.facingThreshold = d.GetFloat(SCATTER_FACING_THRESHOLD);
  s.referenceLimit = d.GetBool(SCATTER_REFERENCE_DISTANCE_LIMIT);
  s.referenceMax = d.GetFloat(SCATTER_REFERENCE_DISTANCE_MAX);
  s.referenceInvert = d.GetBool(SCATTER_REFERENCE_DISTANCE_INVERT);
  s.referenceFalloffStart = d.GetFloat(SCATTER_REFERENCE_FALLOFF_START);
  s.referenceFalloffEnd = d.GetFloat(SCATTER_REFERENCE_FALLOFF_END);
  s.referenceFalloff = d.GetFloat(SCATTER_REFERENCE_SCALE_FALLOFF);

  s.relax = d.GetBool(SCATTER_RELAX);
  s.relaxRadius = d.GetFloat(SCATTER_RELAX_RADIUS) * static_cast<double>(d.GetInt32(SCATTER_RELAX_RADIUS_FACTOR)) /
                  static_cast<double>(s.multiplier);
  s.relaxIterations = d.GetInt32(SCATTER_RELAX_ITERATIONS);
  s.relaxNeighbours = d.GetInt32(SCATTER_RELAX_NEIGHBOURS);
  s.relaxProject = d.GetBool(SCATTER_RELAX_PROJECT);
  s.relaxProjectVertical = d.GetBool(SCATTER_RELAX_PROJECT_VERTICAL);

  s.normalsGlobal = d.GetBool(SCATTER_NORMALS_GLOBAL);
  s.upright = d.GetFloat(SCATTER_DISTRIBUTION_UPRIGHT);
  s.alignRadial = d.GetBool(SCATTER_ALIGN_RADIAL);
  s.alignAxis = d.GetInt32(SCATTER_ALIGN_AXIS);
  s.rotationVariation = {d.GetFloat(SCATTER_ROTATION_VARIATION_X), d.GetFloat(SCATTER_ROTATION_VARIATION_Y),
                         d.GetFloat(SCATTER_ROTATION_VARIATION_Z)};
  s.rotation = d.GetVector(SCATTER_ROTATION);
  s.positionVariation = {d.GetFloat(SCATTER_POSITION_VARIATION_X), d.GetFloat(SCATTER_POSITION_VARIATION_Y),
                         d.GetFloat(SCATTER_POSITION_VARIATION_Z)};
  s.positionOffset = d.GetVector(SCATTER_POSITION_OFFSET);
  s.scaleVariation = d.GetFloat(SCATTER_SCALE_VARIATION);
  s.scaleVariationPositive = d.GetBool(SCATTER_SCALE_VARIATION_POSITIVE);
  s.scale = d.GetFloat(SCATTER_SCALE);
  s.scaleYOnly = d.GetBool(SCATTER_SCALE_Y_ONLY);
  s.grow = d.GetFloat(SCATTER_GROW);
  s.growRamp = d.GetBool(SCATTER_GROW_RAMP);
  s.growSteps = d.GetInt32(SCATTER_GROW_STEPS);
  s.growPower = d.GetFloat(SCATTER_GROW_POWER);

  s.childMode = d.GetInt32(SCATTER_CHILD_MODE);
  s.childDistanceMin = d.GetFloat(SCATTER_CHILD_DISTANCE_MIN);
  s.childDistanceMax = d.GetFloat(SCATTER_CHILD_DISTANCE_MAX);
  s.childLinearAngle = d.GetFloat(SCATTER_CHILD_LINEAR_ANGLE);
  s.childLinearRepeat = d.GetFloat(SCATTER_CHILD_LINEAR_REPEAT);
  s.childRadialPeriod = d.GetFloat(SCATTER_CHILD_RADIAL_PERIOD);
  s.childNoiseScale = d.GetFloat(SCATTER_CHILD_NOISE_SCALE);
  s.childNoiseOffset = d.GetFloat(SCATTER_CHILD_NOISE_OFFSET);
  s.childNoiseDetail = d.GetFloat(SCATTER_CHILD_NOISE_DETAIL);
  s.childNoiseAmount = d.GetFloat(SCATTER_CHILD_NOISE_AMOUNT);
  s.childDetailAmount = d.GetFloat(SCATTER_CHILD_DETAIL_AMOUNT);
  s.childBlend = d.GetFloat(SCATTER_CHILD_BLEND);
  s.childBlendTarget = d.GetFloat(SCATTER_CHILD_BLEND_TARGET);
  s.childRandomness = d.GetFloat(SCATTER_CHILD_RANDOMNESS);
  s.displayColor = d.GetVector(SCATTER_DISPLAY_COLOR);
  s.displayChildShade = d.GetFloat(SCATTER_DISPLAY_CHILD_SHADE);
  s.displayHueVariation = d.GetFloat(SCATTER_DISPLAY_HUE_VARIATION);

  s.useObjectList = d.GetBool(SCATTER_USE_OBJECT_LIST);
  s.listPoints = d.GetBool(SCATTER_OBJECT_LIST_POINTS);
  s.listSpacing = d.GetFloat(SCATTER_OBJECT_LIST_SPACING);
  s.listUniform = d.GetBool(SCATTER_OBJECT_LIST_UNIFORM);
  s.listAlignAxis = d.GetInt32(SCATTER_OBJECT_LIST_ALIGN_AXIS);
  s.listGlobal = d.GetBool(SCATTER_OBJECT_LIST_GLOBAL);
  s.listJitter = d.GetVector(SCATTER_OBJECT_LIST_JITTER);
  s.listProject = d.GetBool(SCATTER_OBJECT_LIST_PROJECT);

  s.outputMode = d.GetInt32(SCATTER_OUTPUT_MODE);
  s.showPreview = d.GetBool(SCATTER_SHOW_PREVIEW);
  return s;
}

}  // namespace verdanix
