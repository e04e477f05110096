// The two profile splines a preset click writes into a flower generator.
#pragma once

#include "host/objects.h"
#include "shrub_preset_table.h"

namespace sylvanset2 {

// Writes the same three-knot curve into FLOWER_PETAL_PROFILE and FLOWER_BRANCH_PETAL_PROFILE: heights a,
// b, c at x 0, 0.55 and 1, the first knot's right tangent (0.1, d) and the last knot's left tangent
// (-0.1, e); the middle knot keeps the tangents the host gave it. False when the host cannot make the
// spline value.
bool SetPresetSplines(host::BaseObject& flower, const ProfileNumbers& numbers);

}  // namespace sylvanset2
