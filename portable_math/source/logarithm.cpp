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
constexpr double kLn2 = 0x1.62e42fefa39efp-1;
// The same for ln(2)/128, the step of the exponential's table.
constexpr double kStepHi = 0x1.62e42ff000000p-8;
constexpr double kStepMid = -0x1.718432a200000p-42;
constexpr double kStepLo = 0x1.3c7673007e5edp-76;
constexpr double kStepsPerUnit = 0x1.71547652b82fep+7;  // 128 / ln 2
constexpr double kRoundingShift = 0x1.8p52;  // adding and taking it away again rounds to an integer

// The logarithm's sub-intervals start here, so that 1 lies in the middle of one of them.
constexpr std::uint64_t kLogarithmRangeStart = 0x3fe6900000000000;  // 0x1.69p-1
constexpr int kTableBits = 7;

// ln(1 + r) - r + r^2/2 over r^3 for |r| <= 2^-8 (Taylor; the first term left out is below 2^-75 of r),
// in the order of Estrin's scheme, whose products do not wait on one another.
double Log1pTail(double r) {
  const double r2 = r * r;
  const double r4 = r2 * r2;
  return ((1.0 / 3.0) + (-1.0 / 4.0) * r) + r2 * ((1.0 / 5.0) + (-1.0 / 6.0) * r) +
         r4 * (((1.0 / 7.0) + (-1.0 / 8.0) * r) + r2 * (1.0 / 9.0));
}

// e^r - 1 - r over r^2 for |r| <= ln(2)/256 (Taylor; the first term left out is below 2^-70 of the result).
double Expm1Tail(double r) {
  const double r2 = r * r;
  return ((1.0 / 2.0) + (1.0 / 6.0) * r) + r2 * (((1.0 / 24.0) + (1.0 / 120.0) * r) + r2 * (1.0 / 720.0));
}

// Where a normal or subnormal x > 0 falls in the logarithm's table: x = 2^exponent z, z in
// [0x1.69p-1, 0x1.69p+0).
struct TablePosition {
  int exponent;
  double z;
  const LogarithmEntry* entry;
};

TablePosition PositionInTable(double x) {
  int exponent = 0;
  if (x < std::numeric_limits<double>::min()) {  // subnormal: made normal first
    x *= 0x1p52;
    exponent = -52;
  }
  const std::uint64_t bits = Bits(x);
  const std::uint64_t offset = bits - kLogarithmRangeStart;
  const auto index = static_cast<std::size_t>((offset >> (52 - kTableBits)) % (1u << kTableBits));
  const auto k = static_cast<std::int64_t>(offset) >> 52;  // the binary exponent, with the range's start
  const double z = std::bit_cast<double>(bits - (static_cast<std::uint64_t>(k) << 52));
  return {exponent + static_cast<int>(k), z, &kLogarithmTable[index]};
}

// 2^(n / 128) for an integer n, as the table's pair and the power of two left over.
struct TableStep {
  const DoubleDouble* power;
  int binaryExponent;
};

TableStep StepOfTable(double steps) {
  const auto n = static_cast<std::int64_t>(steps);
  return {&kExponentialTable[static_cast<std::size_t>(n & ((1 << 7) - 1))], static_cast<int>(n >> 7)};
}

}  // namespace

// x = 2^k z; z c = 1 + r exactly as a pair, |r| <= 2^-8, with c from the table; ln x = k ln 2 - ln c +
// ln(1 + r), the leading terms of each as pairs.
DoubleDouble LogarithmOfPositive(double x) {
  const TablePosition at = PositionInTable(x);
  const DoubleDouble product = TwoProduct(at.z, at.entry->c);
  const DoubleDouble r = TwoSum(product.hi - 1.0, product.lo);  // product.hi - 1 is exact
  // ln(1 + r) = r - r^2/2 + r^3 T(r): r and r^2 as pairs, the rest small enough for one double.
  const DoubleDouble square = TwoProduct(r.hi, r.hi);
  const double small = -0.5 * square.lo - r.hi * r.lo + r.hi * square.hi * Log1pTail(r.hi);
  const double e = at.exponent;
  DoubleDouble sum = TwoSum(e * kLn2Hi, at.entry->minusLogC.hi);  // e * kLn2Hi is exact
  sum = Add(sum, TwoSum(r.hi, -0.5 * square.hi));
  return Add(sum, e * kLn2Mid + (e * kLn2Lo + (at.entry->minusLogC.lo + (r.lo + small))));
}

// t = (128 n + j) ln(2)/128 + r, |r| <= ln(2)/256; e^t = 2^n 2^(j/128) e^r with 2^(j/128) from the table.
double ExponentialOf(DoubleDouble t) {
  if (std::isnan(t.hi)) return t.hi;
  if (t.hi > 710.0) return std::numeric_limits<double>::infinity();
  if (t.hi < -746.0) return 0.0;
  const double steps = (t.hi * kStepsPerUnit + kRoundingShift) - kRoundingShift;
  // r = t - steps ln(2)/128: the first difference is exact (steps * kStepHi is exact and close to t).
  const double first = t.hi - steps * kStepHi;
  const DoubleDouble second = TwoSum(first, -(steps * kStepMid));
  const double rLo = second.lo + (t.lo - steps * kStepLo);
  const double r = second.hi + rLo;
  const double expm1 = (second.hi + rLo) + r * r * Expm1Tail(r);
  const TableStep step = StepOfTable(steps);
  const DoubleDouble& power = *step.power;
  const double value = power.hi + (power.lo + power.hi * expm1 + power.lo * expm1);
  return ScaleByPowerOfTwo(value, step.binaryExponent);
}

// The same steps in plain double arithmetic, for a result needed to single precision only: relative error
// below 2^-40, so the rounding to float is that of the exact value but within a hair of a halfway case.
float SinglePrecisionPower(double x, double y) {
  const TablePosition at = PositionInTable(x);
  const double r = at.z * at.entry->c - 1.0;
  const double r2 = r * r;
  const double log1p = r - 0.5 * r2 + r2 * r * ((1.0 / 3.0) + (-1.0 / 4.0) * r);
  const double t = y * ((at.exponent * kLn2 + at.entry->minusLogC.hi) + log1p);
  if (t > 100.0) return std::numeric_limits<float>::infinity();
  if (t < -110.0) return 0.0f;
  const double steps = (t * kStepsPerUnit + kRoundingShift) - kRoundingShift;
  const double s = (t - steps * kStepHi) - steps * kStepMid;
  const double expm1 = s + s * s * ((1.0 / 2.0) + (1.0 / 6.0) * s);
  const TableStep step = StepOfTable(steps);
  return static_cast<float>((step.power->hi + step.power->hi * expm1) * PowerOfTwo(step.binaryExponent));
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
