// The compiler's own vector types, for kernels whose lanes the compiler lays out: arithmetic, comparisons
// and shifts work lane by lane with the plain operators. Only where the compiler has them
// (HOST_LANES_HAVE_VECTOR_TYPES); elsewhere a kernel keeps its plain form. Kernels written once over their
// width take them by width through Lanes<W> (lane_types.h).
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

}  // namespace host::lanes
#endif
