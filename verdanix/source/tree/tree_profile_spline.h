// The trunk profile: how the trunk's radius runs from base (x = 0) to top (x = 1).
#pragma once

#include "host/container.h"
#include "host/objects.h"

namespace verdanix {

class Verdanix;

// Writes TREE_PROFILE_SPLINE as the three knots (0, 1), (0.15, middle) and (1, top), with the top knot
// entered with left tangent height `topEntry`. False when the host cannot supply a spline value
// (nothing is written then).
bool WriteTreeProfileSpline(host::BaseContainer& data, double middle, double top, double topEntry);

// The same on a tree object, for callers that have nothing to do about a failure.
void SetTreeProfileSpline(Verdanix* tree, host::BaseObject* op, double middle, double top, double topEntry);

}  // namespace verdanix
