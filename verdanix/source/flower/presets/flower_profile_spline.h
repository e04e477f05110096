// The petal profile every flower preset writes: how a petal's width runs from its base (x = 0) to its
// tip (x = 1).
#pragma once

namespace host {
class BaseObject;
}

namespace verdanix {

// Replaces FLOWER_PETAL_PROFILE with the three knots (0.07, a), (0.65, 1) and (1, 0.01), the first knot
// leaving with the right tangent (0.1, 0.4) and the last entered with the left tangent (b, 0.5). When the
// host cannot supply a spline value, the profile keeps the curve it had.
void SetFlowerProfileSpline(host::BaseObject& object, double a, double b);

}  // namespace verdanix
