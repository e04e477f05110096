// Settings held to the nearest value their builders can use, shared by the generators.
#pragma once

namespace verdanix {

// An exponent applied to a position along the trunk, a branch, a stem or a ring of petals, or to the growth:
// a negative one would raise the zero at the base, the tip or no growth to infinity, so the exponent counts
// from 0.
inline double NonNegativeExponent(double exponent) { return exponent > 0.0 ? exponent : 0.0; }

}  // namespace verdanix
