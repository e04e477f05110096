#pragma once

#include <bit>
#include <cstdint>

// Exact sums and products of two doubles as an unevaluated pair hi + lo, the extra precision the
// functions need in their reductions and where a rounding would show in the last bit. Written without
// fused multiply-add, so every processor forms the same pair.
namespace portable::detail {

struct DoubleDouble {
  double hi;
  double lo;
};

// hi + lo == a + b exactly, for any a and b.
inline DoubleDouble TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  const double e = (a - (s - bb)) + (b - bb);
  return {s, e};
}

// hi + lo == a + b exactly, when |a| >= |b| (or a is zero).
inline DoubleDouble FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a split into two halves of 26 bits each, so the products of halves are exact.
inline DoubleDouble Split(double a) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double t = kSplitter * a;
  const double high = t - (t - a);
  return {high, a - high};
}

// hi + lo == a * b exactly, unless the product overflows or its low part underflows.
inline DoubleDouble TwoProduct(double a, double b) {
  const double p = a * b;
  const DoubleDouble sa = Split(a);
  const DoubleDouble sb = Split(b);
  const double e = ((sa.hi * sb.hi - p) + sa.hi * sb.lo + sa.lo * sb.hi) + sa.lo * sb.lo;
  return {p, e};
}

// The same for a b of at most 26 significant bits, which is its own high half.
inline DoubleDouble TwoProductShort(double a, double shortB) {
  const double p = a * shortB;
  const DoubleDouble sa = Split(a);
  return {p, (sa.hi * shortB - p) + sa.lo * shortB};
}

inline DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble s = TwoSum(a.hi, b.hi);
  return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

inline DoubleDouble Add(DoubleDouble a, double b) {
  const DoubleDouble s = TwoSum(a.hi, b);
  return FastTwoSum(s.hi, s.lo + a.lo);
}

inline DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = TwoProduct(a.hi, b.hi);
  return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble Multiply(DoubleDouble a, double b) {
  const DoubleDouble p = TwoProduct(a.hi, b);
  return FastTwoSum(p.hi, p.lo + a.lo * b);
}

inline std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// 2^k for a normal exponent k, -1022 <= k <= 1023.
inline double PowerOfTwo(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// x * 2^k, rounded once: the exponent may take the result into the subnormal range or past overflow.
inline double ScaleByPowerOfTwo(double x, int k) {
  constexpr int kStep = 600;
  if (k > 1023) return x * PowerOfTwo(kStep) * PowerOfTwo(k - kStep);
  if (k < -1022) return x * PowerOfTwo(k + kStep) * PowerOfTwo(-kStep);
  return x * PowerOfTwo(k);
}

}  // namespace portable::detail
