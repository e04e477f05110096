// Writing a double exactly as printf("%.9g") does, fast: the nine significant digits are found with exact
// integer arithmetic for the magnitudes meshes hold, and by the standard library for the rest.
#pragma once

namespace vxhost {

// The most characters WriteReal writes: "-1.23456789e-308".
inline constexpr int kMaxRealChars = 16;

// Writes `value` at `at` as printf("%.9g") does (nine significant digits correctly rounded, ties to
// even; the shorter of fixed and exponent form by printf's rule; trailing zeros removed) and answers the
// end. `at` must have room for kMaxRealChars characters.
char* WriteReal(char* at, double value);

}  // namespace vxhost
