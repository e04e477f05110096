#include "host/spline_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "host/lanes/compiled_for.h"
#include "host/lanes/processor.h"
#include "host/lanes/vector_types.h"

#if HOST_LANES_HAVE_VECTOR_TYPES
// The lanes of doubles below are only ever handed to inlined code, so how a call would pass them
// without AVX does not matter.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace host {

SplineData::SplineData() {
  ResetToLine(2);
}

std::unique_ptr<CustomData> SplineData::Clone() const {
  return std::make_unique<SplineData>(*this);
}

bool SplineData::Equals(const CustomData& other) const {
  const auto* o = dynamic_cast<const SplineData*>(&other);
  return o != nullptr && o->knots_ == knots_;
}

void SplineData::ResetToLine(std::int32_t count) {
  knots_.clear();
  for (std::int32_t i = 0; i < count; ++i) {
    const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    knots_.push_back(SplineKnot{t, t, 0, {}, {}});
  }
}

void SplineData::ResetToLevel(std::int32_t count) {
  ResetToLine(count);
  for (SplineKnot& knot : knots_) knot.y = 1.0;
}

void SplineData::FlattenEndTangents(bool first, bool last) {
  if (knots_.empty()) return;
  if (first) knots_.front().leftTangent = {};
  if (last) knots_.back().rightTangent = {};
}

void SplineData::SortKnots() {
  std::stable_sort(knots_.begin(), knots_.end(),
                   [](const SplineKnot& a, const SplineKnot& b) { return a.x < b.x; });
}

std::int32_t SplineData::InsertKnot(double x, double y, std::int32_t flags) {
  auto at = std::upper_bound(knots_.begin(), knots_.end(), x,
                             [](double value, const SplineKnot& k) { return value < k.x; });
  at = knots_.insert(at, SplineKnot{x, y, flags, {}, {}});
  return static_cast<std::int32_t>(at - knots_.begin());
}

void SplineData::DeleteKnot(std::int32_t index) {
  if (index < 0 || index >= KnotCount()) return;
  knots_.erase(knots_.begin() + index);
}

SplineKnot* SplineData::GetKnot(std::int32_t index) {
  return index >= 0 && index < KnotCount() ? &knots_[static_cast<std::size_t>(index)] : nullptr;
}

const SplineKnot* SplineData::GetKnot(std::int32_t index) const {
  return index >= 0 && index < KnotCount() ? &knots_[static_cast<std::size_t>(index)] : nullptr;
}

namespace {

// Halvings of the span parameter; the last ones are taken two at a time.
constexpr int BISECTION_STEPS = 60;
// The first halvings of [0, 1] are exact: every bound and midpoint they reach is a multiple of 2^-52 in
// [0, 1] and the sum of two bounds one of 2^-51 in [0, 2], all of which a double holds exactly, so they
// are followed in whole units of 2^-52. (An even count: the rest are taken in pairs.)
constexpr int EXACT_STEPS = 52;
constexpr double UNIT = 0x1p-52;
constexpr std::uint64_t UNITS_BELOW_ONE = (std::uint64_t{1} << EXACT_STEPS) - 1;
// Newton steps towards the parameter where the curve reaches x, and the step size at which they stop.
constexpr int NEWTON_STEPS = 12;
constexpr double NEWTON_TOLERANCE = 0x1p-40;

// One coordinate of a cubic Bezier curve at s, written to `r_value`.
[[gnu::always_inline]] inline void WriteBezier(double p0, double p1, double p2, double p3, double s, double& r_value) {
  const double u = 1.0 - s;
  r_value = u * u * u * p0 + 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s * p3;
}

double Bezier(double p0, double p1, double p2, double p3, double s) {
  double value;
  WriteBezier(p0, p1, p2, p3, s, value);
  return value;
}

// One coordinate of a span: a cubic Bezier curve over the span parameter s in [0, 1].
struct SpanCubic {
  double p0, p1, p2, p3;

  double At(double s) const { return Bezier(p0, p1, p2, p3, s); }
  double Slope(double s) const {
    const double u = 1.0 - s;
    return 3.0 * (u * u * (p1 - p0) + 2.0 * u * s * (p2 - p1) + s * s * (p3 - p2));
  }
};

// Where Newton's method, started on the chord, finds the curve reaching x: only a guess, good to the last
// bits for a curve that rises through the span. The search checks every halving it takes from it.
double GuessParameter(const SpanCubic& curve, double x) {
  double s = (x - curve.p0) / (curve.p3 - curve.p0);
  for (int step = 0; step < NEWTON_STEPS; ++step) {
    const double next = std::clamp(s - (curve.At(s) - x) / curve.Slope(s), 0.0, 1.0);
    const bool settled = !(std::abs(next - s) > NEWTON_TOLERANCE);
    s = next;
    if (settled) break;
  }
  return s;
}

// The guess as a whole number of units inside [0, 1), a NaN at 0.
std::uint64_t UnitsOf(double s) {
  if (!(s > 0.0)) return 0;
  if (!(s < 1.0)) return UNITS_BELOW_ONE;
  return std::min(static_cast<std::uint64_t>(s * (1.0 / UNIT)), UNITS_BELOW_ONE);
}

// Exact doubles from whole numbers below 2^52: the number's bits under the exponent of 2^52, less 2^52.
constexpr std::uint64_t TWO_TO_52_BITS = 0x4330000000000000;
constexpr double TWO_TO_52 = 0x1p52;

// The exact halvings on the way to `target` (in units): bit 51 - d tells whether the curve is below x at
// the midpoint halving d takes. A midpoint is the target cut to d binary places plus half the interval
// width.
#if HOST_LANES_HAVE_VECTOR_TYPES
// Four halvings side by side, all midpoints computed in vector lanes: each lane computes what a single
// halving does, in the same order.
constexpr int LANES = 4;
static_assert(EXACT_STEPS % LANES == 0);
using lanes::VectorBits4;
using lanes::VectorDoubles4;

[[gnu::always_inline]] inline void WriteBezierInLanes(double p0, double p1, double p2, double p3,
                                                      const VectorDoubles4& s, VectorDoubles4& r_value) {
  const VectorDoubles4 u = 1.0 - s;
  r_value = u * u * u * p0 + 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s * p3;
}

[[gnu::always_inline]] inline std::uint64_t BelowOnTheWayInLanes(const SpanCubic& curve, double x,
                                                                 std::uint64_t target) {
  VectorBits4 below{};
  for (int d = 0; d < EXACT_STEPS; d += LANES) {
    const VectorBits4 shift = EXACT_STEPS - 1 - d - VectorBits4{0, 1, 2, 3};
    const VectorBits4 half = VectorBits4{1, 1, 1, 1} << shift;
    const VectorBits4 mid = (target & ~(2 * half - 1)) | half;
    const auto s = (reinterpret_cast<VectorDoubles4>(mid | TWO_TO_52_BITS) - TWO_TO_52) * UNIT;
    VectorDoubles4 curveAtMid;
    WriteBezierInLanes(curve.p0, curve.p1, curve.p2, curve.p3, s, curveAtMid);
    below |= reinterpret_cast<VectorBits4>(curveAtMid < x) & half;
  }
  return below[0] | below[1] | below[2] | below[3];
}
#else
[[gnu::always_inline]] inline std::uint64_t BelowOnTheWayInLanes(const SpanCubic& curve, double x,
                                                                 std::uint64_t target) {
  std::uint64_t below = 0;
  for (int d = 0; d < EXACT_STEPS; ++d) {
    const std::uint64_t half = std::uint64_t{1} << (EXACT_STEPS - 1 - d);
    const std::uint64_t mid = (target & ~(2 * half - 1)) | half;
    const double s = (std::bit_cast<double>(mid | TWO_TO_52_BITS) - TWO_TO_52) * UNIT;
    double curveAtMid;
    WriteBezier(curve.p0, curve.p1, curve.p2, curve.p3, s, curveAtMid);
    below |= curveAtMid < x ? half : 0;
  }
  return below;
}
#endif

std::uint64_t BelowOnTheWay(const SpanCubic& curve, double x, std::uint64_t target) {
  if (lanes::Runs(lanes::EIGHT)) return lanes::CompiledForEight<BelowOnTheWayInLanes>(curve, x, target);
  if (lanes::Runs(lanes::FOUR)) return lanes::CompiledForFour<BelowOnTheWayInLanes>(curve, x, target);
  return BelowOnTheWayInLanes(curve, x, target);
}

// The span parameter the plain search lands at: sixty halvings of [0, 1], each keeping the upper half when
// the curve at the midpoint is below x and the lower half otherwise, answering the middle of the last interval.
//
// Each halving waits for the one before it, so the exact first ones are taken on trust instead: the path
// to a guessed parameter is laid out, the curve is computed at all its midpoints side by side, and the
// path is followed up to the first halving that goes the other way; from there it is laid out again
// towards the nearest end of the interval that halving kept. The halvings followed are the plain search's
// own: the same midpoints, the same comparisons.
double SearchSpan(const SpanCubic& curve, double x) {
  const auto below = [&](double s) { return curve.At(s) < x; };
  // The exact halvings: `target` lies in the interval reached at `depth`, and its bits from 51 - depth
  // down are the way still to check (bit set: the upper half).
  std::uint64_t target = UnitsOf(GuessParameter(curve, x));
  int depth = 0;
  while (depth < EXACT_STEPS) {
    const std::uint64_t unchecked = (std::uint64_t{1} << (EXACT_STEPS - depth)) - 1;
    const std::uint64_t wrong = (BelowOnTheWay(curve, x, target) ^ target) & unchecked;
    if (wrong == 0) break;
    const int bit = std::bit_width(wrong) - 1;  // the first halving that went the other way
    const std::uint64_t half = std::uint64_t{1} << bit;
    const std::uint64_t low = target & ~(2 * half - 1);
    target = (target & half) != 0 ? low + half - 1 : low + half;
    depth = EXACT_STEPS - bit;
  }
  double lo = static_cast<double>(target) * UNIT, hi = static_cast<double>(target + 1) * UNIT;
  for (int step = EXACT_STEPS; step < BISECTION_STEPS; step += 2) {
    const double mid = 0.5 * (lo + hi);
    if (mid == lo || mid == hi) {
      // The interval is down to neighbouring values: one more step leaves it where every later one would.
      (below(mid) ? lo : hi) = mid;
      break;
    }
    // Two steps at once: the midpoint and both points the second step may halve at are independent, so
    // their curve points are computed side by side. The pick is what two single steps would do.
    const double lowQuarter = 0.5 * (lo + mid);
    const double highQuarter = 0.5 * (mid + hi);
    const bool midBelow = below(mid);
    const bool lowBelow = below(lowQuarter);
    const bool highBelow = below(highQuarter);
    (midBelow ? lo : hi) = mid;
    const double next = midBelow ? highQuarter : lowQuarter;
    ((midBelow ? highBelow : lowBelow) ? lo : hi) = next;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

double SplineData::Evaluate(double x) const {
  if (knots_.empty()) return 0.0;
  if (x <= knots_.front().x) return knots_.front().y;
  if (x >= knots_.back().x) return knots_.back().y;
  std::size_t i = 0;
  while (i + 2 < knots_.size() && x > knots_[i + 1].x) ++i;
  const SplineKnot& a = knots_[i];
  const SplineKnot& b = knots_[i + 1];
  if (b.x <= a.x) return b.y;
  // x(s) is monotonic for tangents that stay inside the span.
  const double s = SearchSpan({a.x, a.x + a.rightTangent.x, b.x + b.leftTangent.x, b.x}, x);
  return Bezier(a.y, a.y + a.rightTangent.y, b.y + b.leftTangent.y, b.y, s);
}

}  // namespace host
