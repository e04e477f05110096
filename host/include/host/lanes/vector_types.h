// The compiler's own vector types, for kernels whose lanes the compiler lays out: arithmetic, comparisons
// and shifts work lane by lane with the plain operators. Only where the compiler has them
// (HOST_LANES_HAVE_VECTOR_TYPES); elsewhere a kernel keeps its plain form.
#pragma once

#include <cstdint>

#if defined(__GNUC__) || defined(__clang__)
#define HOST_LANES_HAVE_VECTOR_TYPES 1
#else
#define HOST_LANES_HAVE_VECTOR_TYPES 0
#endif

#if HOST_LANES_HAVE_VECTOR_TYPES
namespace host::lanes {

// Four doubles and four 64-bit words side by side; a comparison of doubles gives words of all ones or 0.
using VectorDoubles4 = double __attribute__((vector_size(4 * sizeof(double))));
using VectorBits4 = std::uint64_t __attribute__((vector_size(4 * sizeof(std::uint64_t))));
// The same, eight wide; a comparison gives signed words (VectorMask8).
using VectorDoubles8 = double __attribute__((vector_size(8 * sizeof(double))));
using VectorBits8 = std::uint64_t __attribute__((vector_size(8 * sizeof(std::uint64_t))));
using VectorMask8 = std::int64_t __attribute__((vector_size(8 * sizeof(std::int64_t))));
using VectorMask4 = std::int64_t __attribute__((vector_size(4 * sizeof(std::int64_t))));

// The types of one width by its number of lanes, for kernels written once over the width.
template <int W>
struct VectorTypes;
template <>
struct VectorTypes<4> {
  using Doubles = VectorDoubles4;
  using Bits = VectorBits4;
  using Mask = VectorMask4;
};
template <>
struct VectorTypes<8> {
  using Doubles = VectorDoubles8;
  using Bits = VectorBits8;
  using Mask = VectorMask8;
};

}  // namespace host::lanes
#endif
