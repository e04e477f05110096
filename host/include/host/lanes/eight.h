// Eight lanes of doubles and their companions, for kernels written lane by lane: each operation does in
// every lane what the plain code does with one value (no fused multiply-add, floor toward minus infinity,
// table reads by index), so a kernel over these types gives the plain code's bits. Built where the
// compiler and the processor family have 512-bit vectors (HOST_LANES_HAVE_EIGHT); a kernel over them is
// marked [[HOST_LANES_EIGHT_KERNEL]] and runs only where lanes::Runs(lanes::kEight).
#pragma once

#include "host/lanes/processor.h"

#if (defined(__x86_64__) || defined(_M_X64)) && (defined(__GNUC__) || defined(__clang__))
#define HOST_LANES_HAVE_EIGHT 1
#define HOST_LANES_EIGHT_KERNEL gnu::target("avx512f,avx512vl")
#else
#define HOST_LANES_HAVE_EIGHT 0
#endif

namespace host::lanes {
constexpr bool kHaveEight = HOST_LANES_HAVE_EIGHT != 0;
}  // namespace host::lanes

#if HOST_LANES_HAVE_EIGHT
#include <immintrin.h>

#include <bit>
#include <cstdint>

namespace host::lanes {

constexpr int kEightLanes = 8;

// Which of the eight lanes an operation takes: bit l for lane l.
struct Mask8 {
  __mmask8 bits;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] bool None() const { return bits == 0; }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] int Count() const { return std::popcount(static_cast<unsigned>(bits)); }
  // The lanes below `count`.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Mask8 First(std::size_t count) {
    return {static_cast<__mmask8>(count >= 8 ? 0xFFu : (1u << count) - 1u)};
  }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Mask8 All() { return {0xFF}; }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] Mask8 Without(Mask8 other) const {
    return {static_cast<__mmask8>(bits & ~other.bits)};
  }
};

// Eight 32-bit integers.
struct Ints8 {
  __m256i v;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Ints8 Splat(std::int32_t value) {
    return {_mm256_set1_epi32(value)};
  }
  // Lane l holds first + l.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Ints8 Counting(std::int32_t first) {
    return {_mm256_add_epi32(_mm256_set1_epi32(first), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))};
  }
  // table[index] of every lane.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Ints8 Gather(const std::int32_t* table, Ints8 index) {
    return {_mm256_mmask_i32gather_epi32(_mm256_setzero_si256(), 0xFF, index.v, table, 4)};
  }
  // Whether every lane holds the first lane's value.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] bool AllLikeFirst() const {
    return _mm256_cmpeq_epi32_mask(v, _mm256_broadcastd_epi32(_mm256_castsi256_si128(v))) == 0xFF;
  }
  // The first lane's value.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] std::int32_t First() const { return _mm256_cvtsi256_si32(v); }
  // The lanes of `take`, moved down to the first lanes in their order, stored as eight values (those past
  // them 0): `to` has room for eight.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void StoreTaken(Mask8 take, std::int32_t* to) const {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_maskz_compress_epi32(take.bits, v));
  }
};

[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Ints8 operator+(Ints8 a, Ints8 b) {
  return {_mm256_add_epi32(a.v, b.v)};
}
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Ints8 operator&(Ints8 a, Ints8 b) {
  return {_mm256_and_si256(a.v, b.v)};
}
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Ints8 operator<<(Ints8 a, int shift) {
  return {_mm256_slli_epi32(a.v, shift)};
}
// Shifted right as unsigned: zeros come in from the top.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Ints8 operator>>(Ints8 a, int shift) {
  return {_mm256_srli_epi32(a.v, shift)};
}

// Eight doubles.
struct Doubles8 {
  __m512d v;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Doubles8 Splat(double value) {
    return {_mm512_set1_pd(value)};
  }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Doubles8 Zero() { return {_mm512_setzero_pd()}; }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Doubles8 Load(const double* from) {
    return {_mm512_loadu_pd(from)};
  }
  // The lanes of `take` from `from`, the others `fill`; nothing past the lanes taken is read.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Doubles8 LoadTaken(Mask8 take, const double* from,
                                                                           Doubles8 fill) {
    return {_mm512_mask_loadu_pd(fill.v, take.bits, from)};
  }
  // base[index] of every lane.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Doubles8 Gather(const double* base, Ints8 index) {
    return {_mm512_mask_i32gather_pd(_mm512_setzero_pd(), 0xFF, index.v, base, 8)};
  }
  // The two values from `first` and the two from `second`.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static __m256d TwoPairs(const double* first, const double* second) {
    return _mm256_set_m128d(_mm_loadu_pd(second), _mm_loadu_pd(first));
  }
  // `first` in the lower half, `second` in the upper (the zero-masked inserts leave nothing undefined).
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static __m512d FourPairs(__m256d first, __m256d second) {
    return _mm512_maskz_insertf64x4(0xFF, _mm512_maskz_insertf64x4(0xFF, _mm512_setzero_pd(), first, 0), second, 1);
  }
  // base[index] and base[index + 1] of every lane, into r_first and r_second: two neighbouring values
  // read together, each lane's pair in one 16-byte load, where two gathers would read them one by one.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static void GatherPairs(const double* base, Ints8 index,
                                                                         Doubles8& r_first, Doubles8& r_second) {
    alignas(32) std::int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index.v);
    // Lanes 0 to 3 in `low`, 4 to 7 in `high`, each lane's two values side by side.
    const __m512d low = FourPairs(TwoPairs(base + at[0], base + at[1]), TwoPairs(base + at[2], base + at[3]));
    const __m512d high = FourPairs(TwoPairs(base + at[4], base + at[5]), TwoPairs(base + at[6], base + at[7]));
    r_first = {_mm512_permutex2var_pd(low, _mm512_setr_epi64(0, 2, 4, 6, 8, 10, 12, 14), high)};
    r_second = {_mm512_permutex2var_pd(low, _mm512_setr_epi64(1, 3, 5, 7, 9, 11, 13, 15), high)};
  }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void Store(double* to) const { _mm512_storeu_pd(to, v); }
  // The lanes of `take` stored in place; nothing else is written.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void StoreLanes(Mask8 take, double* to) const {
    _mm512_mask_storeu_pd(to, take.bits, v);
  }
  // As Ints8::StoreTaken: `to` has room for eight.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void StoreTaken(Mask8 take, double* to) const {
    _mm512_storeu_pd(to, _mm512_maskz_compress_pd(take.bits, v));
  }
};

// The arithmetic is the compiler's own on the vectors, which is what the intrinsics for it are made of:
// bound to no processor target, a formula written once over its lane type (double, four lanes or these)
// compiles wherever it is inlined into an eight-lane kernel. Taken by reference: a vector this wide passed
// by value outside such a kernel would change the calling convention.
[[gnu::always_inline]] inline Doubles8 operator+(const Doubles8& a, const Doubles8& b) { return {a.v + b.v}; }
[[gnu::always_inline]] inline Doubles8 operator-(const Doubles8& a, const Doubles8& b) { return {a.v - b.v}; }
[[gnu::always_inline]] inline Doubles8 operator*(const Doubles8& a, const Doubles8& b) { return {a.v * b.v}; }
[[gnu::always_inline]] inline Doubles8 operator/(const Doubles8& a, const Doubles8& b) { return {a.v / b.v}; }
// a < b, false where either is not-a-number.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Mask8 operator<(Doubles8 a, Doubles8 b) {
  return {_mm512_cmp_pd_mask(a.v, b.v, _CMP_LT_OQ)};
}
// std::floor.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Floor(Doubles8 a) {
  return {_mm512_maskz_roundscale_pd(0xFF, a.v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC)};
}
// std::abs.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Abs(Doubles8 a) { return {_mm512_abs_pd(a.v)}; }
// The lanes that are finite (not infinite, not not-a-number).
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Mask8 Finite(Doubles8 a) {
  return {_mm512_cmp_pd_mask(_mm512_sub_pd(a.v, a.v), _mm512_setzero_pd(), _CMP_EQ_OQ)};
}
// `a` in the lanes of `take`, 0 in the others.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 KeepOnly(Mask8 take, Doubles8 a) {
  return {_mm512_maskz_mov_pd(take.bits, a.v)};
}
// `a` in the lanes of `take`, `b` in the others.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Select(Mask8 take, Doubles8 a, Doubles8 b) {
  return {_mm512_mask_blend_pd(take.bits, b.v, a.v)};
}
// static_cast<std::int32_t> of whole values in the int32 range.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Ints8 TruncateToInts(Doubles8 a) {
  return {_mm512_maskz_cvttpd_epi32(0xFF, a.v)};
}

// Where each of eight lanes takes its value from: a lane number below 8 of one vector, below 16 of two
// (the second's lanes from 8).
struct Order8 {
  __m512i v;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Order8 Load(const std::int64_t* lanes) {
    return {_mm512_loadu_si512(lanes)};
  }
};

// Lane l of `a` at order lane l's number (zero-masked: the unmasked form leaves its source undefined).
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Pick(Order8 order, Doubles8 a) {
  return {_mm512_maskz_permutexvar_pd(0xFF, order.v, a.v)};
}
// The same from the sixteen lanes of `a` and then `b`.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Pick(Order8 order, Doubles8 a, Doubles8 b) {
  return {_mm512_permutex2var_pd(a.v, order.v, b.v)};
}

// Eight doubles as their bits, compared bit for bit.
struct Bits8 {
  __m512i v;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] static Bits8 Splat(double value) {
    return {_mm512_set1_epi64(std::bit_cast<std::int64_t>(value))};
  }
  // The lanes of `among` whose bits equal `value`'s.
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] Mask8 Equal(Bits8 value, Mask8 among) const {
    return {_mm512_mask_cmpeq_epi64_mask(among.bits, v, value.v)};
  }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] Doubles8 AsDoubles() const { return {_mm512_castsi512_pd(v)}; }
};

// Eight points read from 24 consecutive doubles (x, y, z, x, ...), their coordinates by axis.
struct Points8 {
  Bits8 byAxis[3];
};

[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Points8 LoadPoints(const double* xyz) {
  const __m512i first = _mm512_loadu_si512(xyz);
  const __m512i second = _mm512_loadu_si512(xyz + kEightLanes);
  const __m512i third = _mm512_loadu_si512(xyz + 2 * kEightLanes);
  Points8 points;
  for (int axis = 0; axis < 3; ++axis) {
    // Lane k is element 3k + axis of the 24: of the first two vectors below 16, of the third from there.
    alignas(64) std::int64_t index[kEightLanes];
    unsigned fromThird = 0;
    for (int k = 0; k < kEightLanes; ++k) {
      const int element = 3 * k + axis;
      index[k] = element % (2 * kEightLanes);
      if (element >= 2 * kEightLanes) fromThird |= 1u << k;
    }
    const __m512i indices = _mm512_load_si512(index);
    points.byAxis[axis] = {_mm512_mask_permutexvar_epi64(_mm512_permutex2var_epi64(first, indices, second),
                                                         static_cast<__mmask8>(fromThird), indices, third)};
  }
  return points;
}

// Transposes eight rows of eight: row i's lane l becomes row l's lane i.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline void Transpose8(Doubles8 (&r_rows)[kEightLanes]) {
  // Pairs of neighbouring rows interleaved: within each 16 bytes, lane 2k (or 2k + 1) of both rows.
  __m512d pairs[kEightLanes];
  for (int i = 0; i < kEightLanes; i += 2) {
    pairs[i] = _mm512_maskz_unpacklo_pd(0xFF, r_rows[i].v, r_rows[i + 1].v);
    pairs[i + 1] = _mm512_maskz_unpackhi_pd(0xFF, r_rows[i].v, r_rows[i + 1].v);
  }
  // Four rows' lanes k and k + 4 together: from pairs (i, i + 2), the even or the odd 16-byte pieces.
  const __m512i evenPieces = _mm512_setr_epi64(0, 1, 8, 9, 4, 5, 12, 13);
  const __m512i oddPieces = _mm512_setr_epi64(2, 3, 10, 11, 6, 7, 14, 15);
  __m512d quads[kEightLanes];
  for (int half = 0; half < 2; ++half) {
    const int at = 4 * half;
    quads[at + 0] = _mm512_permutex2var_pd(pairs[at + 0], evenPieces, pairs[at + 2]);  // lanes 0 and 4
    quads[at + 1] = _mm512_permutex2var_pd(pairs[at + 1], evenPieces, pairs[at + 3]);  // lanes 1 and 5
    quads[at + 2] = _mm512_permutex2var_pd(pairs[at + 0], oddPieces, pairs[at + 2]);   // lanes 2 and 6
    quads[at + 3] = _mm512_permutex2var_pd(pairs[at + 1], oddPieces, pairs[at + 3]);   // lanes 3 and 7
  }
  // The first four rows' lane l beside the last four's.
  const __m512i lowHalves = _mm512_setr_epi64(0, 1, 2, 3, 8, 9, 10, 11);
  const __m512i highHalves = _mm512_setr_epi64(4, 5, 6, 7, 12, 13, 14, 15);
  for (int l = 0; l < 4; ++l) {
    r_rows[l].v = _mm512_permutex2var_pd(quads[l], lowHalves, quads[4 + l]);
    r_rows[4 + l].v = _mm512_permutex2var_pd(quads[l], highHalves, quads[4 + l]);
  }
}

// Where StorePoints finds the elements of the three vectors it stores: element e of vector v is element
// 8 v + e of the 24 values, axis (8 v + e) % 3 of point (8 v + e) / 3: from x and y by one index (y's lanes
// from 8), the z among them by a second pass.
struct PointStoreOrder {
  alignas(64) std::int64_t index[3][kEightLanes];
  unsigned fromZ[3];
};
constexpr PointStoreOrder MakePointStoreOrder() {
  PointStoreOrder order{};
  for (int v = 0; v < 3; ++v) {
    for (int e = 0; e < kEightLanes; ++e) {
      const int element = kEightLanes * v + e;
      const int point = element / 3;
      const int axis = element % 3;
      order.index[v][e] = axis == 1 ? kEightLanes + point : point;
      if (axis == 2) order.fromZ[v] |= 1u << e;
    }
  }
  return order;
}
inline constexpr PointStoreOrder kPointStoreOrder = MakePointStoreOrder();

// Stores the first `count` (at most eight) of eight points given by axis as 3 * count consecutive doubles
// (x, y, z, x, ...), the inverse of LoadPoints; nothing past them is written.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline void StorePoints(Doubles8 x, Doubles8 y, Doubles8 z, int count,
                                                                        double* xyz) {
  for (int v = 0; v < 3; ++v) {
    const int stored = 3 * count - kEightLanes * v;
    if (stored <= 0) return;
    const __m512i indices = _mm512_load_si512(kPointStoreOrder.index[v]);
    const __m512d values = _mm512_mask_permutexvar_pd(_mm512_permutex2var_pd(x.v, indices, y.v),
                                                      static_cast<__mmask8>(kPointStoreOrder.fromZ[v]), indices, z.v);
    _mm512_mask_storeu_pd(xyz + kEightLanes * v, Mask8::First(static_cast<std::size_t>(stored)).bits, values);
  }
}

}  // namespace host::lanes
#endif
