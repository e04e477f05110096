#include <cmath>
#include <limits>

#include "portable_math/double_double.h"
#include "logarithm.h"
#include "portable_math/portable_math.h"

namespace portable {
namespace {

bool IsInteger(double y) { return std::trunc(y) == y; }
// Beyond 2^53 every double is an even integer.
bool IsOddInteger(double y) { return IsInteger(y) && std::fabs(y) < 0x1p53 && std::fmod(y, 2.0) != 0.0; }

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Past this size an exponent times any logarithm other than zero (at least 2^-53 in size) lies beyond the
// range where e^t is neither infinite nor zero, and the product needs no second double.
constexpr double kHugeExponent = 0x1p64;

// |x|^y for finite x other than 0 and finite y other than 0.
double MagnitudePower(double ax, double y) {
  const detail::DoubleDouble l = detail::LogarithmOfPositive(ax);
  if (std::fabs(y) > kHugeExponent) return detail::ExponentialOf({y * l.hi, 0.0});
  return detail::ExponentialOf(detail::Multiply(l, y));
}

}  // namespace

double Pow(double x, double y) {
  const bool ordinary = x > 0.0 && x != 1.0 && x < kInfinity && y != 0.0 && std::fabs(y) < kInfinity;
  if (ordinary) return MagnitudePower(x, y);
  if (y == 0.0 || x == 1.0) return 1.0;
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x);
  if (std::isinf(y)) {
    if (ax == 1.0) return 1.0;
    return (ax < 1.0) == (y < 0.0) ? kInfinity : 0.0;
  }
  const bool oddExponent = IsOddInteger(y);
  if (ax == 0.0) {
    const double magnitude = y < 0.0 ? kInfinity : 0.0;
    return oddExponent && std::signbit(x) ? -magnitude : magnitude;
  }
  if (std::isinf(x)) {
    const double magnitude = y < 0.0 ? 0.0 : kInfinity;
    return oddExponent && x < 0.0 ? -magnitude : magnitude;
  }
  // A negative base: defined for integer exponents only.
  if (!IsInteger(y)) return std::numeric_limits<double>::quiet_NaN();
  const double magnitude = MagnitudePower(ax, y);
  return oddExponent ? -magnitude : magnitude;
}

float Pow(float x, float y) {
  const bool ordinary = x > 0.0f && x != 1.0f && x < std::numeric_limits<float>::infinity() && y != 0.0f &&
                        std::fabs(y) < std::numeric_limits<float>::infinity();
  if (ordinary) return detail::SinglePrecisionPower(x, y);
  return static_cast<float>(Pow(static_cast<double>(x), static_cast<double>(y)));
}

double Cbrt(double x) {
  if (x == 0.0 || !std::isfinite(x)) return x;
  const detail::DoubleDouble l = detail::LogarithmOfPositive(std::fabs(x));
  // l / 3 as a pair.
  const double qHi = l.hi / 3.0;
  const detail::DoubleDouble back = detail::TwoProduct(qHi, 3.0);
  const double qLo = ((l.hi - back.hi) - back.lo + l.lo) / 3.0;
  const double magnitude = detail::ExponentialOf(detail::FastTwoSum(qHi, qLo));
  return x < 0.0 ? -magnitude : magnitude;
}

}  // namespace portable
