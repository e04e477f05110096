// The profile spline a preset click writes into a tree.
#pragma once

#include "host/objects.h"

namespace sylvanset1 {

// Replaces the tree's TREE_PROFILE_SPLINE by three knots at x 0, 0.18 and 1 with the heights `first`,
// `middle` and `last`. False when the host cannot make the spline value.
bool SetPresetSplines(host::BaseObject& tree, double first, double middle, double last);

}  // namespace sylvanset1
