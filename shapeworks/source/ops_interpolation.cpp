// Interpolation, spacing and ranges.
#include <algorithm>
#include <bit>
#include <cmath>

#include "portable_math/portable_math.h"
#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"
#include "shapeworks_spacing.h"

namespace shapeworks::ops {
namespace {

using detail::SingleQuotient;
using detail::TruncToInt32;
using detail::WrapAdd;
using detail::WrapMul;
using detail::WrapSub;

// The single-precision value of pi/180, widened: bit pattern 0x3F91DF46A0000000.
constexpr double kDegreesToRadians = 0.01745329238474369;
// These two checks tie the decimal literal to one exact double, so changing a digit stops the
// build instead of shifting results in the last bits.
static_assert(std::bit_cast<std::uint64_t>(kDegreesToRadians) == 0x3F91DF46A0000000ULL);
static_assert(kDegreesToRadians == static_cast<double>(static_cast<float>(3.14159265358979323846 / 180.0)));

constexpr double kPi = 3.141592653589793;

// (a + b) / 2 in 32-bit integer arithmetic (wrapping sum), rounded toward zero.
std::int32_t IntMidpoint(std::int32_t a, std::int32_t b) {
  // The division truncates: -3 and 0 give -1, not -2. A wrapped sum is halved as it stands, so
  // 2147483647 and 1 give -1073741824.
  return WrapAdd(a, b) / 2;
}

// a + trunc(float(p) / float(d)), the integer spacing of LinspaceInt and LinspaceIntEx.
std::int32_t SpacedInt(std::int32_t a, std::int32_t p, std::int32_t d) {
  // Both operands are rounded to single precision first, so magnitudes above 2^24 can lose low
  // bits. d must not be 0; both callers deal with a count of 1 before dividing by count - 1.
  const float q = static_cast<float>(p) / static_cast<float>(d);
  return WrapAdd(a, TruncToInt32(static_cast<double>(q)));
}

}  // namespace

bool IsNot42(std::int32_t value, std::string /*text*/) {
  return value != 42;
}

std::int32_t MaxInt(const IntArray& values) {
  if (values.Empty()) return 0;  // there is no first element to start from
  // Starting from the first element rather than 0 keeps all-negative arrays right: {-5, -2} gives
  // -2.
  std::int32_t best = values[0];
  for (std::int64_t i = 1; i < values.Count(); ++i) {
    if (values[i] > best) best = values[i];
  }
  return best;
}

// t is not clamped, so values outside 0 to 1 extrapolate. With finite input, t = 0 gives a
// exactly, while t = 1 can miss b by rounding.
double Lerp(double a, double b, double t) {
  return (b - a) * t + a;
}

Vector LerpVector(Vector a, Vector b, double t) { return detail::Lerped(a, b, t); }

FloatArray LinspaceFloat(double a, double b, std::int32_t count) {
  FloatArray result;
  if (count <= 0) return result;
  // A single value is the midpoint, because the count - 1 handed to Spaced below would be 0.
  if (count == 1) {
    result.Append((a + b) * 0.5);
    return result;
  }
  detail::ReserveFor(result, count);
  for (std::int32_t i = 0; i < count; ++i) {
    // A failed Append ends the loop, so the caller may receive fewer than count values.
    if (!result.Append(Spaced(a, b, i, count - 1))) break;
  }
  return result;
}

VectorArray LinspaceVector(Vector a, Vector b, std::int32_t count) {
  VectorArray result;
  // Unlike LinspaceFloat, a zero or negative count still yields one point, the midpoint.
  if (count <= 1) {
    result.Append(Midpoint(a, b));
    return result;
  }
  detail::ReserveFor(result, count);
  for (std::int32_t i = 0; i < count; ++i) {
    if (!result.Append(SpacedVector(a, b, i, count - 1))) break;
  }
  return result;
}

VectorArray LinspaceVectorEx(Vector a, Vector b, std::int32_t count, bool includeEnd,
                             bool midpointWhenSingle) {
  VectorArray result;
  if (count > 1) detail::ReserveFor(result, count);
  LinspaceVectorExEach(a, b, count, includeEnd, midpointWhenSingle, [&result](const Vector& p) {
    return result.Append(p);
  });
  return result;
}

IntArray LinspaceInt(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd) {
  IntArray result;
  if (count <= 0) return result;
  if (count == 1) {
    result.Append(IntMidpoint(a, b));
    return result;
  }
  // Dividing by count - 1 lands the last value on b; dividing by count stops one step short. From
  // 0 to 10 with count 5, that is 0, 2, 5, 7, 10 against 0, 2, 4, 6, 8.
  const std::int32_t d = includeEnd ? count - 1 : count;
  const std::int32_t span = WrapSub(b, a);
  detail::ReserveFor(result, count);
  for (std::int32_t i = 0; i < count; ++i) {
    if (!result.Append(SpacedInt(a, WrapMul(i, span), d))) break;
  }
  return result;
}

IntArray LinspaceIntEx(std::int32_t a, std::int32_t b, std::int32_t count, bool includeEnd) {
  IntArray result;
  if (count <= 1) {
    result.Append(IntMidpoint(a, b));
    return result;
  }
  const std::int32_t d = includeEnd ? count - 1 : count;
  const std::int32_t span = WrapSub(b, a);
  std::int32_t previous = -7654321;  // the 32-bit pattern 0xFF8B344F
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    // sum holds i * span, built by wrapping additions, and must advance even when the value is
    // skipped below.
    const std::int32_t v = SpacedInt(a, sum, d);
    sum = WrapAdd(sum, span);
    // Only neighbouring repeats are dropped, so the result can be shorter than count: 0 to 2 with
    // count 5 and the end included computes 0, 0, 1, 1, 2 and keeps 0, 1, 2.
    if (v == previous) continue;
    previous = v;
    if (!result.Append(v)) break;
  }
  return result;
}

// Segments fill one after another, each worth 100 units. For progress 0.5 and count 3, grown is
// 300 - 150 = 150, giving 1.0, 0.5 and 0.0. The two max calls hold every fraction within 0 to 1.
FloatArray SegmentFractions(double progress, std::int32_t count) {
  FloatArray result;
  if (count < 1) return result;
  const std::int32_t total = WrapMul(100, count);
  const double totalThroughFloat = static_cast<double>(static_cast<float>(total));
  // 64-bit from here on, so extreme progress values cannot overflow (the truncation saturates).
  const std::int64_t grown = static_cast<std::int64_t>(total) -
                             TruncToInt32(shapeworks::Lerp(0.0, totalThroughFloat, 1.0 - progress));
  detail::ReserveFor(result, count);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int64_t over = std::max<std::int64_t>(100 * (static_cast<std::int64_t>(i) + 1) - grown, 0);
    const std::int64_t part = std::max<std::int64_t>(100 - over, 0);
    if (!result.Append(static_cast<double>(part) / 100.0)) break;
  }
  return result;
}

FloatArray PowerRamp(double base, std::int32_t count, double power, double steps) {
  FloatArray r = shapeworks::LinspaceFloat(0.0, base, count);
  // A ramp often clamps a long run of values to the same end: a value with the bits of the one before it
  // takes the step computed for that one.
  std::uint64_t previousBits = 0;
  double previousStep = 0.0;
  bool hasPrevious = false;
  for (double& value : r) {
    // The ramp runs from base to twice base before clamping. With base 0.25, count 3, power 1 and
    // steps 4, the values 0.25, 0.375, 0.5 become 0.25, 0.5, 0.5.
    value = base + value;
    if (value < 0.0) value = 0.0;
    if (value > 1.0) value = 1.0;
    // The key is taken after clamping but before the power, since value is overwritten below.
    // Comparing bits keeps 0.0 and -0.0 apart and lets identical NaNs match.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (hasPrevious && bits == previousBits) {
      value = previousStep;
      continue;
    }
    value = std::floor(portable::Pow(value, power) * steps + 0.5) / steps;
    if (value < 0.0) value = 0.0;
    if (value > 1.0) value = 1.0;
    // NaN passes both clamps because its comparisons are false; steps = 0 reaches here as 0/0.
    if (std::isnan(value)) value = 0.0;
    previousBits = bits;
    previousStep = value;
    hasPrevious = true;
  }
  return r;
}

double MapRangeClamped(double value, double inMin, double inMax, double outMin, double outMax) {
  const double span = inMax - inMin;
  // An empty input range maps to outMin. A reversed one works, as the signs cancel: 2.5 in 10 to 0
  // gives -7.5 / -10 = 0.75.
  double t = span == 0.0 ? 0.0 : (value - inMin) / span;
  t = std::min(std::max(t, 0.0), 1.0);
  return t * (outMax - outMin) + outMin;
}

double DegreesToRadians(double degrees) {
  return degrees * kDegreesToRadians;
}

// Reads back the angles that AnglesToMatrix encodes: there yAxis.z is -sin x, and cos x scales
// both arguments of each atan2, so it drops out. Normalising removes axis scale, and the offset is
// ignored.
Vector MatrixToAngles(const Matrix& m) {
  const Vector e1 = detail::NormaliseByReciprocal(m.xAxis);
  const Vector e2 = detail::NormaliseByReciprocal(m.yAxis);
  const Vector e3 = detail::NormaliseByReciprocal(m.zAxis);
  const double s = -e2.z;
  double x = 0.0;
  // Rounding can push s just past 1 or -1, outside the domain of arcsine.
  if (s >= 1.0) {
    x = kPi / 2.0;
  } else if (s <= -1.0) {
    x = -kPi / 2.0;
  } else {
    x = portable::Asin(s);
  }
  double y = 0.0;
  double z = 0.0;
  if (std::fabs(portable::Cos(x)) > 1e-7) {
    y = portable::Atan2(e1.z, e3.z);
    z = portable::Atan2(e2.x, e2.y);
  } else {
    // With cos x near 0, y and z turn about the same axis and only their combination can be
    // recovered, so y carries it all and z is 0.
    y = portable::Atan2(e1.y, e1.x);
    // At x = -pi/2 the xAxis holds the combined angle negated, so the sign is flipped; the full
    // turn added leaves the rotation unchanged.
    if (e2.z > 0.0) y = 2.0 * kPi - y;
    z = 0.0;
  }
  return {x, y, z};
}

Matrix AnglesToMatrix(const Vector& angles) {
  const double sx = portable::Sin(angles.x), cx = portable::Cos(angles.x);
  const double sy = portable::Sin(angles.y), cy = portable::Cos(angles.y);
  const double sz = portable::Sin(angles.z), cz = portable::Cos(angles.z);
  Matrix m;
  m.offset = {0.0, 0.0, 0.0};
  m.xAxis = {cy * cz + sx * sy * sz, sx * sy * cz - cy * sz, cx * sy};
  m.yAxis = {cx * sz, cx * cz, -sx};
  m.zAxis = {sx * cy * sz - sy * cz, sy * sz + sx * cy * cz, cx * cy};
  return m;
}

Matrix BlendMatrix(Matrix a, Matrix b, double t) {
  const Vector anglesA = MatrixToAngles(a);
  const Vector anglesB = MatrixToAngles(b);
  // Angles blend as plain numbers with no wrap at a full turn: y of 3 and -3 radians meets at 0
  // for t = 0.5. The result has unit axes and a zero offset, whatever a and b had.
  return AnglesToMatrix(shapeworks::LerpVector(anglesA, anglesB, t));
}

}  // namespace shapeworks::ops
