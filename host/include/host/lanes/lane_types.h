// One lane type per vector width, for kernels written once over their width. Lanes<W>::Doubles holds W
// doubles side by side (a double, or the compiler's vector of four or eight) with the plain arithmetic and
// comparison operators; Bits holds their 64-bit words, Mask what a comparison gives (words of all ones or
// 0). Lanes<W> gives the few operations the kernels need beside them (spread, load, point store), each
// doing in every lane what the plain code does with one value. They hand their lanes back through output
// parameters: a vector returned by value outside a vector build would change the calling convention (the
// compiler warns of it).
//
// A kernel over them is a template on W marked always_inline; its four-lane build runs through
// CompiledForFour, its eight-lane build through InEightLanes (which inlines the kernel and every operation
// it calls where the eight-lane target holds), its plain build as it is. Lanes<4> and Lanes<8> exist where
// the compiler has vector types (HOST_LANES_HAVE_VECTOR_TYPES).
#pragma once

#include <cstring>
#include <utility>

#include "host/lanes/eight.h"
#include "host/lanes/vector_types.h"

namespace host::lanes {

template <int W>
struct Lanes;

template <>
struct Lanes<1> {
  using Doubles = double;

  // `value` in every lane of r_lanes.
  [[gnu::always_inline]] static void Splat(double value, Doubles& r_lanes) { r_lanes = value; }
  // W consecutive doubles from `from` into the lanes of r_lanes.
  [[gnu::always_inline]] static void Load(const double* from, Doubles& r_lanes) { r_lanes = *from; }
  // Stores the first `count` (1 to W) of the points whose x, y and z are `p` as consecutive doubles
  // (x, y, z, x, ...); nothing past them is written.
  [[gnu::always_inline]] static void StorePoints(const Doubles (&p)[3], int /*count*/, double* xyz) {
    xyz[0] = p[0];
    xyz[1] = p[1];
    xyz[2] = p[2];
  }
};

#if HOST_LANES_HAVE_VECTOR_TYPES
// The operations of W lanes in the compiler's vector types alone.
template <int W, typename D, typename B, typename M>
struct VectorLanes {
  using Doubles = D;
  using Bits = B;
  using Mask = M;

  [[gnu::always_inline]] static void Splat(double value, Doubles& r_lanes) {
    for (int i = 0; i < W; ++i) r_lanes[i] = value;
  }
  [[gnu::always_inline]] static void Load(const double* from, Doubles& r_lanes) {
    std::memcpy(&r_lanes, from, sizeof r_lanes);
  }
  [[gnu::always_inline]] static void StorePoints(const Doubles (&p)[3], int count, double* xyz) {
    for (int i = 0; i < count; ++i) {
      xyz[3 * i] = p[0][i];
      xyz[3 * i + 1] = p[1][i];
      xyz[3 * i + 2] = p[2][i];
    }
  }
};

template <>
struct Lanes<4> : VectorLanes<4, VectorDoubles4, VectorBits4, VectorMask4> {};

#if HOST_LANES_HAVE_EIGHT
// The eight-lane operations are the processor's own, bound to the eight-lane target and not forced
// inline: a kernel template bound to no target may call them (a forced inline across targets does not
// compile), and InEightLanes, built for that target, inlines them into the kernel's eight-lane build.
template <>
struct Lanes<8> {
  using Doubles = VectorDoubles8;
  using Bits = VectorBits8;
  using Mask = VectorMask8;

  [[HOST_LANES_EIGHT_KERNEL]] static void Splat(double value, Doubles& r_lanes) { r_lanes = Doubles8::Splat(value).v; }
  [[HOST_LANES_EIGHT_KERNEL]] static void Load(const double* from, Doubles& r_lanes) {
    r_lanes = Doubles8::Load(from).v;
  }
  [[HOST_LANES_EIGHT_KERNEL]] static void StorePoints(const Doubles (&p)[3], int count, double* xyz) {
    host::lanes::StorePoints({p[0]}, {p[1]}, {p[2]}, count, xyz);
  }
};

// KERNEL built for eight lanes: called where lanes::Runs(lanes::kEight) only. Flattened, so that the
// kernel and every operation of Lanes<8> it calls are inlined here, where their target holds.
template <auto KERNEL, typename... Args>
[[HOST_LANES_EIGHT_KERNEL, gnu::flatten]] decltype(auto) InEightLanes(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
#else
template <>
struct Lanes<8> : VectorLanes<8, VectorDoubles8, VectorBits8, VectorMask8> {};

// Where eight lanes are not built, the plain build.
template <auto KERNEL, typename... Args>
decltype(auto) InEightLanes(Args&&... args) {
  return KERNEL(std::forward<Args>(args)...);
}
#endif
#endif

}  // namespace host::lanes
