// The branch wind of one level, animated version only: gust, sway in the branch frame, a push along the
// wind direction and a travelling wave, each growing toward the branch tip.
#pragma once

#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/level_pass.h"

namespace verdanix {

// lw = Lerp(1, ((lv + 1)/grownLevels)^exponent, falloff), quotient and power in single precision.
double LevelWindFactor(const WindSettings& wind, std::int32_t levelIndex, std::int32_t grownLevels);

// One wind weight per branch: a power ramp of the wind force, then shuffled and reversed as the settings
// ask.
host::FloatArray BranchWindRamp(const WindSettings& wind, std::int32_t seed, std::int32_t branchCount);

// Moves the animated points of the level by the branch wind. Runs only while the wind animates and the
// level's wind switch is on; the rest version is never moved.
void AddBranchWind(const BuilderSettings& settings, const BuildStart& start, LevelPass& r_pass);

}  // namespace verdanix
