// The shape of the branches of one level: the straight and bent template, point noise and waves, the
// length factors with orientation, flattening, droop and placement, gravity, and the segment-length
// limit of the animated version.
#pragma once

#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/level_pass.h"

namespace verdanix {

// f_len, step and the two templates of P points: the straight branch along +Y and the bent one.
void BuildBranchTemplates(const BuilderSettings& settings, std::int32_t grownLevels, LevelPass& r_pass);

// Writes every point's noise and wave displacement into `branchPoints` and copies it to
// `restBranchPoints`.
void AddPointNoiseAndWaves(const BuilderSettings& settings, const BuildStart& start, double waveSign,
                           LevelPass& r_pass);

// Turns the displacements into placed points: length factors, the template, orientation by the branch
// frames, flattening, droop and the attach points. Also fills `maxSegmentLength`.
void ShapeBranches(const BuilderSettings& settings, LevelPass& r_pass);

// Pulls the points of both versions down and records the gravity a later level carries on from.
void AddGravity(const BuilderSettings& settings, LevelPass& r_pass);

// Keeps no segment of the animated version longer than its nominal length.
void LimitBranchSegments(LevelPass& r_pass);

}  // namespace verdanix
