/*
 * Turns one level's raw settings into the values a pass works with: the all-level offsets are
 * added first and the limits applied to the sum. The angle is scaled by the strength the caller
 * passes in, the bend by the plain wind-strength setting, so the two can differ while baking or
 * with baked wind.
 */
#include "tree/builder/level_parameters.h"

#include <algorithm>
#include <limits>

namespace verdanix {

double EffectiveWindStrength(const WindSettings& wind, const WindState& state) {
  if (wind.baking) return state.strength;
  return wind.useBakedWind ? wind.bakedStrength : wind.strength;
}

void AdjustLevel(const BuilderSettings& settings, double effectiveWindStrength, std::int32_t pointsPerBranch,
                 LevelSettings& r_level) {
  const AllLevelSettings& all = settings.allLevels;
  LevelSettings& l = r_level;
  l.length = std::max(l.length + all.lengthOffset, 0.01);
  l.waveX = l.waveX + all.waveXOffset;
  l.waveZ = l.waveZ + all.waveZOffset;
  l.waveLength = std::max(l.waveLength + all.waveLengthOffset, 0.01);
  l.childStart = std::min(0.999, std::max(0.0, l.childStart + all.childStartOffset));
  l.radius = std::max(0.0, l.radius + all.radiusOffset);
  l.childFollowCurve = l.childFollowCurve || all.childFollowCurve != 0.0;
  // Summed in 64 bits and then clamped, so a large count plus a large offset cannot overflow; a
  // negative sum stays negative.
  l.childCount = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{l.childCount} + all.extraChildCount, std::numeric_limits<std::int32_t>::min(),
      std::numeric_limits<std::int32_t>::max()));
  l.droop = std::min(1.0, std::max(0.0, l.droop + all.droopOffset));
  l.taper = std::min(1.0, std::max(0.0, l.taper + all.taperOffset));
  l.angle = effectiveWindStrength * std::max(0.0, l.angle + all.angleOffset);
  l.angleFalloffExponent = std::max(0.01, l.angleFalloffExponent);
  // Needs at least 2 points per branch: std::clamp is undefined when its upper bound lies below 0.
  l.childTipGap = std::clamp(l.childTipGap, 0, pointsPerBranch - 2);
  l.noiseScale = l.noiseScale * settings.noise.scaleFactor;
  l.bend = l.bend * settings.wind.strength;
  l.gravityFalloff = l.gravityFalloff + all.gravityFalloffOffset;
}

bool LevelWindSwitch(const WindSettings& wind, std::int32_t levelNumber) {
  return levelNumber >= wind.startLevel;
}

}  // namespace verdanix
