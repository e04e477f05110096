// The parameters of one branch level as the level loop uses them: the raw per-level settings with the
// all-level offsets, clamps and wind scaling applied, and the level's wind and curve switches.
#pragma once

#include <cstdint>

#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"

namespace verdanix {

// The wind strength that scales the branch angles: the simulated strength while baking, else the baked
// strength when the baked wind is used, else the wind-strength setting.
double EffectiveWindStrength(const WindSettings& wind, const WindState& state);

// Applies the adjustments of one level pass to `r_level` in place. Levels 1 to 7 start from their own
// settings; a level beyond the seventh starts from the previous pass's adjusted values, so every
// adjustment (offsets, extra child count, wind scaling of angle and bend) applies once more.
// After the call `angle` holds the wind-scaled angle, `bend` the bend times the wind-strength setting,
// `noiseScale` the noise scale times the noise scale factor, and `childTipGap` lies in [0, P - 2].
void AdjustLevel(const BuilderSettings& settings, double effectiveWindStrength, std::int32_t pointsPerBranch,
                 LevelSettings& r_level);

// On when the level number (1-based) is at least the wind's start level.
bool LevelWindSwitch(const WindSettings& wind, std::int32_t levelNumber);

}  // namespace verdanix
