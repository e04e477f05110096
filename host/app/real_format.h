// Writing a double exactly as printf("%.9g") does, fast: the nine significant digits are found with exact
// integer arithmetic for the magnitudes meshes hold, and by the standard library for the rest.
#pragma once

#include <cstddef>

namespace vxhost {

// The most characters WriteReal writes: "-1.23456789e-308".
inline constexpr int kMaxRealChars = 16;

// Writes `value` at `at` as printf("%.9g") does (nine significant digits correctly rounded, ties to
// even; the shorter of fixed and exponent form by printf's rule; trailing zeros removed) and answers the
// end. `at` must have room for kMaxRealChars characters.
char* WriteReal(char* at, double value);

// Writes the line `tag` and then each of `values` after a space ("vn 0 1 0\n") and answers the end.
// `at` must have room for the tag, kMaxRealChars + 1 characters a value and the line's end. The counts
// are the type's, so that the writers of millions of lines get a loop the compiler unrolls.
template <std::size_t TagChars, std::size_t Count>
char* WriteRealsLine(char* at, const char (&tag)[TagChars], const double (&values)[Count]) {
  for (std::size_t i = 0; i + 1 < TagChars; ++i) *at++ = tag[i];
  for (const double value : values) {
    *at++ = ' ';
    at = WriteReal(at, value);
  }
  *at++ = '\n';
  return at;
}

}  // namespace vxhost
