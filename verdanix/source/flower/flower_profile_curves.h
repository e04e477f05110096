// The default profile curves of a new flower object: five three-knot curves over x from 0 to 1 (knot
// flags 5), written into the eleven profile settings of the plant parts.
#pragma once

#include "host/container.h"

namespace verdanix {

// Writes every default profile curve, in the initialiser's order. False when the host cannot supply
// spline data: that curve and the ones after it stay unwritten.
bool WriteFlowerProfileCurves(host::BaseContainer& data);

}  // namespace verdanix
