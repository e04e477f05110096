#include <array>
#include <cmath>
#include <limits>

#include "portable_math/double_double.h"
#include "portable_math/arc_tangent_steps.h"
#include "portable_math/portable_math.h"

namespace portable {
namespace {

using detail::DoubleDouble;

constexpr DoubleDouble kHalfPi{arc_tangent::kHalfPi.hi, arc_tangent::kHalfPi.lo};
constexpr DoubleDouble kPi{arc_tangent::kPi.hi, arc_tangent::kPi.lo};
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

double ArcTangentTail(double t) {
  const double z = t * t;
  double sum = arc_tangent::kTail[5];
  for (int i = 4; i >= 0; --i) sum = sum * z + arc_tangent::kTail[i];
  return t * z * sum;
}

// atan q in three parts, table + t + small: the table's value for the nearest sixteenth c of q, t as below
// (|t| <= 1/32), and the rest.
struct ArcTangentParts {
  double table;
  double t;
  double small;
};

// atan(num / den) for 0 <= num <= den (up to a rounding), den > 0 and of moderate size, each given as a
// pair: atan(q) = atan(c) + atan(t), t = (q - c) / (1 + q c) = (num - c den) / (den + c num), with c the
// nearest sixteenth of q, so that |t| <= 1/32. c has at most five bits, so its products are exact as
// pairs. From c = 1/2 on, the result is at least 0.46 and t's rounding is under a sixteenth of its last
// place, so t needs one double; below, t is formed to two.
ArcTangentParts ArcTangentOfRatio(DoubleDouble num, DoubleDouble den) {
  const int k = static_cast<int>(num.hi / den.hi * 16.0 + 0.5);
  const double c = k * (1.0 / 16.0);
  const DoubleDouble cDen = detail::TwoProductShort(den.hi, c);
  const DoubleDouble numerator = detail::Add(detail::TwoSum(num.hi, -cDen.hi), (num.lo - c * den.lo) - cDen.lo);
  const DoubleDouble cNum = detail::TwoProductShort(num.hi, c);
  const arc_tangent::Pair& base = arc_tangent::kOfSixteenths[static_cast<std::size_t>(k)];
  if (k >= arc_tangent::kOneDoubleFrom) {
    const double t = numerator.hi / ((den.hi + cNum.hi) + ((den.lo + c * num.lo) + cNum.lo));
    return {base.hi, t, base.lo + ArcTangentTail(t)};
  }
  const DoubleDouble denominator = detail::Add(detail::TwoSum(den.hi, cNum.hi), (den.lo + c * num.lo) + cNum.lo);
  const double inverse = 1.0 / denominator.hi;
  const double tHi = numerator.hi * inverse;
  const DoubleDouble back = detail::TwoProduct(tHi, denominator.hi);
  const double tLo = (((numerator.hi - back.hi) - back.lo) + numerator.lo - tHi * denominator.lo) * inverse;
  return {base.hi, tHi, base.lo + (tLo + ArcTangentTail(tHi))};
}

// An angle offset + sign * atan: offset 0, pi/2 or pi, sign +1 or -1.
struct Angle {
  DoubleDouble offset;
  double sign;
  ArcTangentParts arcTangent;
};

// The angle of the point (x, y) for x, y >= 0, not both zero, of moderate size.
Angle FirstQuadrantAngle(DoubleDouble y, DoubleDouble x) {
  if (y.hi > x.hi) return {kHalfPi, -1.0, ArcTangentOfRatio(x, y)};
  return {{0.0, 0.0}, 1.0, ArcTangentOfRatio(y, x)};
}

// The angle mirrored about the y axis: pi minus it.
Angle Mirrored(const Angle& a) {
  const DoubleDouble offset = detail::Add(kPi, DoubleDouble{-a.offset.hi, -a.offset.lo});
  return {offset, -a.sign, a.arcTangent};
}

// The angle rounded once: its three large terms summed exactly, the small ones after.
double Rounded(const Angle& a) {
  const DoubleDouble first = detail::TwoSum(a.offset.hi, a.sign * a.arcTangent.table);
  const DoubleDouble second = detail::TwoSum(first.hi, a.sign * a.arcTangent.t);
  return second.hi + (second.lo + (first.lo + (a.offset.lo + a.sign * a.arcTangent.small)));
}

}  // namespace

double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const bool negativeY = std::signbit(y);
  const bool negativeX = std::signbit(x);
  const double ay = std::fabs(y), ax = std::fabs(x);
  double angle;
  if (ay == 0.0) {
    angle = negativeX ? kPi.hi : 0.0;
  } else if (ax == 0.0) {
    angle = kHalfPi.hi;
  } else if (std::isinf(ax)) {
    if (std::isinf(ay)) angle = negativeX ? kThreeQuarterPi : kQuarterPi;
    else angle = negativeX ? kPi.hi : 0.0;
  } else if (std::isinf(ay)) {
    angle = kHalfPi.hi;
  } else {
    // The ratio's parts stay exact while the larger of the two is of moderate size; scaling both by the
    // same power of two keeps the ratio.
    const double larger = ay > ax ? ay : ax;
    const double scale =
        larger > arc_tangent::kModerateBelow ? 0x1p-600 : larger < arc_tangent::kModerateAbove ? 0x1p600 : 1.0;
    const Angle a = FirstQuadrantAngle({ay * scale, 0.0}, {ax * scale, 0.0});
    angle = Rounded(negativeX ? Mirrored(a) : a);
  }
  return negativeY ? -angle : angle;
}

namespace {

// sqrt(1 - x^2) for |x| <= 1 as a pair, 1 - x^2 formed exactly before the root.
DoubleDouble RootOfOneMinusSquare(double x) {
  const DoubleDouble square = detail::TwoProduct(x, x);
  const DoubleDouble d = detail::Add(detail::TwoSum(1.0, -square.hi), -square.lo);
  if (d.hi <= 0.0) return {0.0, 0.0};
  const double root = std::sqrt(d.hi);
  const DoubleDouble rootSquare = detail::TwoProduct(root, root);
  return detail::FastTwoSum(root, (((d.hi - rootSquare.hi) - rootSquare.lo) + d.lo) / (2.0 * root));
}

// Below this asin x rounds to x (x^3/6 under half a unit in the last place of x).
constexpr double kArcSineIsArgument = 0x1p-26;

}  // namespace

double Asin(double x) {
  if (std::isnan(x)) return x;
  const double ax = std::fabs(x);
  if (ax > 1.0) return std::numeric_limits<double>::quiet_NaN();
  if (ax < kArcSineIsArgument) return x;
  const double angle = Rounded(FirstQuadrantAngle({ax, 0.0}, RootOfOneMinusSquare(x)));
  return x < 0.0 ? -angle : angle;
}

double Acos(double x) {
  if (std::isnan(x)) return x;
  if (std::fabs(x) > 1.0) return std::numeric_limits<double>::quiet_NaN();
  const Angle a = FirstQuadrantAngle(RootOfOneMinusSquare(x), {std::fabs(x), 0.0});
  return Rounded(x < 0.0 ? Mirrored(a) : a);
}

}  // namespace portable
