#include "logarithm.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "log_exp_tables.h"
#include "portable_math/portable_math.h"

namespace portable::detail {
namespace {

// ln 2 in three parts, the first two of 32 bits, so that products with an exponent of up to 2^21 are exact.
constexpr double kLn2Hi = 0x1.62e42ff000000p-1;
constexpr double kLn2Mid = -0x1.718432a200000p-35;
constexpr double kLn2Lo = 0x1.3c7673007e5edp-69;
// The same for ln(2)/128, the step of the exponential's table.
constexpr double kStepHi = 0x1.62e42ff000000p-8;
constexpr double kStepMid = -0x1.718432a200000p-42;
constexpr double kStepLo = 0x1.3c7673007e5edp-76;
constexpr double kStepsPerUnit = 0x1.71547652b82fep+7;  // 128 / ln 2

// The logarithm's sub-intervals start here, so that 1 lies in the middle of one of them.
constexpr std::uint64_t kLogarithmRangeStart = 0x3fe6900000000000;  // 0x1.69p-1
constexpr int kTableBits = 7;

// ln(1 + r) - r + r^2/2 over r^3 for |r| <= 2^-8 (Taylor; the first term left out is below 2^-80 of r).
constexpr double kLog1pTail[] = {1.0 / 3.0, -1.0 / 4.0, 1.0 / 5.0, -1.0 / 6.0,
                                 1.0 / 7.0, -1.0 / 8.0, 1.0 / 9.0, -1.0 / 10.0};
// e^r - 1 - r over r^2 for |r| <= ln(2)/256 (Taylor; the first term left out is below 2^-70 of the result).
constexpr double kExpm1Tail[] = {1.0 / 2.0, 1.0 / 6.0, 1.0 / 24.0, 1.0 / 120.0, 1.0 / 720.0};

template <std::size_t N>
double Horner(const double (&c)[N], double z) {
  double sum = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * z + c[i];
  return sum;
}

}  // namespace

// x = 2^k z with z in [0x1.69p-1, 0x1.69p+0); z c = 1 + r exactly as a pair, |r| <= 2^-8, with c from the
// table; ln x = k ln 2 - ln c + ln(1 + r), the leading terms of each as pairs.
DoubleDouble LogarithmOfPositive(double x) {
  int exponent = 0;
  if (x < std::numeric_limits<double>::min()) {  // subnormal: made normal first
    x *= 0x1p52;
    exponent = -52;
  }
  const std::uint64_t bits = Bits(x);
  const std::uint64_t offset = bits - kLogarithmRangeStart;
  const auto index = static_cast<std::size_t>((offset >> (52 - kTableBits)) % (1u << kTableBits));
  const auto k = static_cast<std::int64_t>(offset) >> 52;  // the binary exponent, with the range's start
  exponent += static_cast<int>(k);
  const double z = std::bit_cast<double>(bits - (static_cast<std::uint64_t>(k) << 52));
  const LogarithmEntry& entry = kLogarithmTable[index];
  const DoubleDouble product = TwoProduct(z, entry.c);
  const DoubleDouble r = TwoSum(product.hi - 1.0, product.lo);  // product.hi - 1 is exact
  // ln(1 + r) = r - r^2/2 + r^3 T(r): r and r^2 as pairs, the rest small enough for one double.
  const DoubleDouble square = TwoProduct(r.hi, r.hi);
  const double small = -0.5 * square.lo - r.hi * r.lo + r.hi * square.hi * Horner(kLog1pTail, r.hi);
  const double e = exponent;
  DoubleDouble sum = TwoSum(e * kLn2Hi, entry.minusLogC.hi);  // e * kLn2Hi is exact
  sum = Add(sum, TwoSum(r.hi, -0.5 * square.hi));
  return Add(sum, e * kLn2Mid + (e * kLn2Lo + (entry.minusLogC.lo + (r.lo + small))));
}

// t = (128 n + j) ln(2)/128 + r, |r| <= ln(2)/256; e^t = 2^n 2^(j/128) e^r with 2^(j/128) from the table.
double ExponentialOf(DoubleDouble t) {
  if (std::isnan(t.hi)) return t.hi;
  if (t.hi > 710.0) return std::numeric_limits<double>::infinity();
  if (t.hi < -746.0) return 0.0;
  constexpr double kRoundingShift = 0x1.8p52;
  const double steps = (t.hi * kStepsPerUnit + kRoundingShift) - kRoundingShift;
  // r = t - steps ln(2)/128: the first difference is exact (steps * kStepHi is exact and close to t).
  const double first = t.hi - steps * kStepHi;
  const DoubleDouble second = TwoSum(first, -(steps * kStepMid));
  const double rLo = second.lo + (t.lo - steps * kStepLo);
  const double r = second.hi + rLo;
  const double expm1 = (second.hi + rLo) + r * r * Horner(kExpm1Tail, r);
  const auto n = static_cast<std::int64_t>(steps);
  const DoubleDouble& power = kExponentialTable[static_cast<std::size_t>(n & ((1 << 7) - 1))];
  const double value = power.hi + (power.lo + power.hi * expm1 + power.lo * expm1);
  return ScaleByPowerOfTwo(value, static_cast<int>(n >> 7));
}

}  // namespace portable::detail

namespace portable {

double Log(double x) {
  if (std::isnan(x)) return x;
  if (x < 0.0) return std::numeric_limits<double>::quiet_NaN();
  if (x == 0.0) return -std::numeric_limits<double>::infinity();
  if (std::isinf(x)) return x;
  const detail::DoubleDouble l = detail::LogarithmOfPositive(x);
  return l.hi + l.lo;
}

}  // namespace portable
