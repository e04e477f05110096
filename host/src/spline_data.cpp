#include "host/spline_data.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "host/lanes/compiled_for.h"
#include "host/lanes/lane_types.h"
#include "host/lanes/processor.h"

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
constexpr int kBisectionSteps = 60;
// The first halvings of [0, 1] are exact: every bound and midpoint they reach is a multiple of 2^-52 in
// [0, 1] and the sum of two bounds one of 2^-51 in [0, 2], all of which a double holds exactly, so they
// are followed in whole units of 2^-52. (An even count: the rest are taken in pairs.)
constexpr int kExactSteps = 52;
constexpr double kUnit = 0x1p-52;
constexpr std::uint64_t kUnitsBelowOne = (std::uint64_t{1} << kExactSteps) - 1;
// Newton steps towards the parameter where the curve reaches x, and the step size at which they stop.
constexpr int kNewtonSteps = 12;
constexpr double kNewtonTolerance = 0x1p-40;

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
  for (int step = 0; step < kNewtonSteps; ++step) {
    const double next = std::clamp(s - (curve.At(s) - x) / curve.Slope(s), 0.0, 1.0);
    const bool settled = !(std::abs(next - s) > kNewtonTolerance);
    s = next;
    if (settled) break;
  }
  return s;
}

// The guess as a whole number of units inside [0, 1), a NaN at 0.
std::uint64_t UnitsOf(double s) {
  if (!(s > 0.0)) return 0;
  if (!(s < 1.0)) return kUnitsBelowOne;
  return std::min(static_cast<std::uint64_t>(s * (1.0 / kUnit)), kUnitsBelowOne);
}

// Exact doubles from whole numbers below 2^52: the number's bits under the exponent of 2^52, less 2^52.
constexpr std::uint64_t kTwoTo52Bits = 0x4330000000000000;
constexpr double kTwoTo52 = 0x1p52;

// The exact halvings on the way to `target` (in units): bit 51 - d tells whether the curve is below x at
// the midpoint halving d takes. A midpoint is the target cut to d binary places plus half the interval
// width.
#if HOST_LANES_HAVE_VECTOR_TYPES
// Four halvings side by side, all midpoints computed in vector lanes: each lane computes what a single
// halving does, in the same order.
constexpr int kLanes = 4;
static_assert(kExactSteps % kLanes == 0);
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
  for (int d = 0; d < kExactSteps; d += kLanes) {
    const VectorBits4 shift = kExactSteps - 1 - d - VectorBits4{0, 1, 2, 3};
    const VectorBits4 half = VectorBits4{1, 1, 1, 1} << shift;
    const VectorBits4 mid = (target & ~(2 * half - 1)) | half;
    const auto s = (reinterpret_cast<VectorDoubles4>(mid | kTwoTo52Bits) - kTwoTo52) * kUnit;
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
  for (int d = 0; d < kExactSteps; ++d) {
    const std::uint64_t half = std::uint64_t{1} << (kExactSteps - 1 - d);
    const std::uint64_t mid = (target & ~(2 * half - 1)) | half;
    const double s = (std::bit_cast<double>(mid | kTwoTo52Bits) - kTwoTo52) * kUnit;
    double curveAtMid;
    WriteBezier(curve.p0, curve.p1, curve.p2, curve.p3, s, curveAtMid);
    below |= curveAtMid < x ? half : 0;
  }
  return below;
}
#endif

std::uint64_t BelowOnTheWay(const SpanCubic& curve, double x, std::uint64_t target) {
  return lanes::CompiledForWidest<BelowOnTheWayInLanes>(curve, x, target);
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
  while (depth < kExactSteps) {
    const std::uint64_t unchecked = (std::uint64_t{1} << (kExactSteps - depth)) - 1;
    const std::uint64_t wrong = (BelowOnTheWay(curve, x, target) ^ target) & unchecked;
    if (wrong == 0) break;
    const int bit = std::bit_width(wrong) - 1;  // the first halving that went the other way
    const std::uint64_t half = std::uint64_t{1} << bit;
    const std::uint64_t low = target & ~(2 * half - 1);
    target = (target & half) != 0 ? low + half - 1 : low + half;
    depth = kExactSteps - bit;
  }
  double lo = static_cast<double>(target) * kUnit, hi = static_cast<double>(target + 1) * kUnit;
  for (int step = kExactSteps; step < kBisectionSteps; step += 2) {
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

// --- Many x at once: the search of each x in a lane of its own, every lane doing the plain search's
// operations in its order (the guess, the exact halvings checked along a laid-out path), the last halvings
// taken one at a time only while some lane's interval is still wider than two neighbouring values (the
// plain search's pairs of halvings land where single ones do), so each value has the bits of Evaluate.

// The spans of one group of searches, lane by lane: the x control values of each lane's span, its y
// control values and the x searched for.
template <int W>
struct SearchGroup {
  double x0[W], x1[W], x2[W], x3[W];
  double y0[W], y1[W], y2[W], y3[W];
  double x[W];
};

#if HOST_LANES_HAVE_VECTOR_TYPES
template <typename V>
[[gnu::always_inline]] inline V LoadLanes(const void* from) {
  V v;
  std::memcpy(&v, from, sizeof(V));
  return v;
}

template <typename V>
[[gnu::always_inline]] inline void StoreLanes(const V& v, void* to) {
  std::memcpy(to, &v, sizeof(V));
}

template <typename Doubles>
[[gnu::always_inline]] inline Doubles BezierInLanes(const Doubles& p0, const Doubles& p1, const Doubles& p2,
                                                    const Doubles& p3, const Doubles& s) {
  const Doubles u = 1.0 - s;
  return u * u * u * p0 + 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s * p3;
}

// The x control values of a group's spans and the x searched for, in lanes: what every step of the
// searches reads.
template <int W>
struct XSpan {
  typename lanes::Lanes<W>::Doubles p0, p1, p2, p3, x;
};

template <int W>
[[gnu::always_inline]] inline XSpan<W> XSpanOf(const SearchGroup<W>& group) {
  using Doubles = typename lanes::Lanes<W>::Doubles;
  return {LoadLanes<Doubles>(group.x0), LoadLanes<Doubles>(group.x1), LoadLanes<Doubles>(group.x2),
          LoadLanes<Doubles>(group.x3), LoadLanes<Doubles>(group.x)};
}

// The span's x at parameter s, lane by lane.
template <int W>
[[gnu::always_inline]] inline typename lanes::Lanes<W>::Doubles BezierInLanes(const XSpan<W>& span,
                                                                           const typename lanes::Lanes<W>::Doubles& s) {
  return BezierInLanes(span.p0, span.p1, span.p2, span.p3, s);
}

// GuessParameter of every lane of `groups[0 .. G)`, side by side: Newton's steps, each lane frozen at the
// step that settles it, until every lane of every group has settled. (The steps of one group wait for each
// other, so the groups' steps fill each other's waits.)
template <int W, int G>
[[gnu::always_inline]] inline void GuessInLanes(const SearchGroup<W>* groups,
                                                typename lanes::Lanes<W>::Doubles (&r_guess)[G]) {
  using Doubles = typename lanes::Lanes<W>::Doubles;
  using Bits = typename lanes::Lanes<W>::Bits;
  using Mask = typename lanes::Lanes<W>::Mask;
  const Doubles zero{};
  const Doubles one = zero + 1.0;
  const Bits noSign = Bits{} + ~(std::uint64_t{1} << 63);
  XSpan<W> span[G];
  Mask moving[G];
  for (int g = 0; g < G; ++g) {
    span[g] = XSpanOf(groups[g]);
    r_guess[g] = (span[g].x - span[g].p0) / (span[g].p3 - span[g].p0);
    moving[g] = Mask{} - 1;
  }
  for (int step = 0; step < kNewtonSteps; ++step) {
    bool any = false;
    for (int g = 0; g < G; ++g) {
      Doubles& s = r_guess[g];
      const XSpan<W>& c = span[g];
      const Doubles u = 1.0 - s;
      const Doubles at = BezierInLanes(c, s);
      const Doubles slope = 3.0 * (u * u * (c.p1 - c.p0) + 2.0 * u * s * (c.p2 - c.p1) + s * s * (c.p3 - c.p2));
      const Doubles v = s - (at - c.x) / slope;
      const Doubles next = v < zero ? zero : (one < v ? one : v);
      const Doubles distance = reinterpret_cast<Doubles>(reinterpret_cast<Bits>(next - s) & noSign);
      const Mask settled = ~(distance > kNewtonTolerance);
      s = moving[g] != 0 ? next : s;
      moving[g] &= ~settled;
      for (int l = 0; l < W; ++l) any = any || moving[g][l] != 0;
    }
    if (!any) break;
  }
}

// The exact halvings of every lane of the G groups from the guess of each lane, the groups' passes side
// by side: the interval of width 2^-52 each lane's plain search reaches, in `r_lo` and `r_hi`.
template <int W, int G>
[[gnu::always_inline]] inline void ExactHalvingsInLanes(const SearchGroup<W>* groups,
                                                        const typename lanes::Lanes<W>::Doubles (&guess)[G],
                                                        typename lanes::Lanes<W>::Doubles (&r_lo)[G],
                                                        typename lanes::Lanes<W>::Doubles (&r_hi)[G]) {
  using Doubles = typename lanes::Lanes<W>::Doubles;
  using Bits = typename lanes::Lanes<W>::Bits;
  XSpan<W> span[G];
  // The exact halvings: each lane's path laid out towards its target and checked, until every lane's
  // path holds.
  Bits targets[G];
  Bits depth[G];
  for (int g = 0; g < G; ++g) {
    span[g] = XSpanOf(groups[g]);
    double lanesGuess[W];
    StoreLanes(guess[g], lanesGuess);
    std::uint64_t target[W];
    for (int l = 0; l < W; ++l) target[l] = UnitsOf(lanesGuess[l]);
    targets[g] = LoadLanes<Bits>(target);
    depth[g] = Bits{};
  }
  // A pass lays out only the halvings from the shallowest unchecked depth of any group on: those above a
  // lane's depth are checked already, and a lane reads only the halvings below it. The check of each
  // lane's path is done in the lanes too.
  const Bits one = Bits{} + 1;
  const Bits allChecked = Bits{} + kExactSteps;
  for (int from = 0; from < kExactSteps;) {
    Bits below[G] = {};
    for (int d = from; d < kExactSteps; ++d) {
      const std::uint64_t half = std::uint64_t{1} << (kExactSteps - 1 - d);
      for (int g = 0; g < G; ++g) {
        const Bits mid = (targets[g] & ~(2 * half - 1)) | half;
        const Doubles at = (reinterpret_cast<Doubles>(mid | kTwoTo52Bits) - kTwoTo52) * kUnit;
        below[g] |= reinterpret_cast<Bits>(BezierInLanes(span[g], at) < span[g].x) & half;
      }
    }
    from = kExactSteps;
    for (int g = 0; g < G; ++g) {
      const Bits unchecked = (one << (allChecked - depth[g])) - 1;  // none in a lane already checked
      const Bits wrong = (below[g] ^ targets[g]) & unchecked;
      const Bits holds = reinterpret_cast<Bits>(wrong == 0);
      // The first halving that went the other way: the highest bit of `wrong` (below 2^52), read from the
      // exponent of the double it makes exactly; a lane whose path holds takes bit 0 and keeps its target.
      const Bits wrongOrOne = (wrong & ~holds) | (one & holds);
      const Bits bit =
          (reinterpret_cast<Bits>(reinterpret_cast<Doubles>(wrongOrOne | kTwoTo52Bits) - kTwoTo52) >> kExactSteps) -
          1023;
      const Bits half = one << bit;
      const Bits low = targets[g] & ~(2 * half - 1);
      const Bits moved = (targets[g] & half) != 0 ? low + half - 1 : low + half;
      targets[g] = (moved & ~holds) | (targets[g] & holds);
      depth[g] = (allChecked & holds) | ((allChecked - bit) & ~holds);
      for (int l = 0; l < W; ++l) from = std::min(from, static_cast<int>(depth[g][l]));
    }
  }
  for (int g = 0; g < G; ++g) {
    std::uint64_t target[W];
    StoreLanes(targets[g], target);
    double loOf[W], hiOf[W];
    for (int l = 0; l < W; ++l) {
      loOf[l] = static_cast<double>(target[l]) * kUnit;
      hiOf[l] = static_cast<double>(target[l] + 1) * kUnit;
    }
    r_lo[g] = LoadLanes<Doubles>(loOf);
    r_hi[g] = LoadLanes<Doubles>(hiOf);
  }
}

// The last halvings of every lane of the G groups one at a time, the groups' steps side by side, and the
// curve's y at each lane's parameter to r_values[0 .. G W). A lane whose interval is down to neighbouring
// values stays where its next step leaves it, so the halvings stop once that step is taken in every lane
// of every group.
template <int W, int G>
[[gnu::always_inline]] inline void LastHalvingsInLanes(const SearchGroup<W>* groups,
                                                       typename lanes::Lanes<W>::Doubles (&lo)[G],
                                                       typename lanes::Lanes<W>::Doubles (&hi)[G], double* r_values) {
  using Doubles = typename lanes::Lanes<W>::Doubles;
  using Mask = typename lanes::Lanes<W>::Mask;
  XSpan<W> span[G];
  for (int g = 0; g < G; ++g) {
    span[g] = XSpanOf(groups[g]);
  }
  for (int step = kExactSteps; step < kBisectionSteps; ++step) {
    bool all = true;
    for (int g = 0; g < G; ++g) {
      const Doubles mid = 0.5 * (lo[g] + hi[g]);
      const Mask settled = (mid == lo[g]) | (mid == hi[g]);
      const Mask midBelow = BezierInLanes(span[g], mid) < span[g].x;
      lo[g] = midBelow != 0 ? mid : lo[g];
      hi[g] = midBelow != 0 ? hi[g] : mid;
      for (int l = 0; l < W; ++l) all = all && settled[l] != 0;
    }
    if (all) break;
  }
  for (int g = 0; g < G; ++g) {
    const SearchGroup<W>& group = groups[g];
    const Doubles y = BezierInLanes(LoadLanes<Doubles>(group.y0), LoadLanes<Doubles>(group.y1),
                                    LoadLanes<Doubles>(group.y2), LoadLanes<Doubles>(group.y3), 0.5 * (lo[g] + hi[g]));
    StoreLanes(y, r_values + g * W);
  }
}

// Writes the curve's y of every lane of the G groups to r_values[0 .. G W).
template <int W, int G>
[[gnu::always_inline]] inline void SearchGroupsInLanes(const SearchGroup<W>* groups, double* r_values) {
  typename lanes::Lanes<W>::Doubles guess[G], lo[G], hi[G];
  GuessInLanes<W, G>(groups, guess);
  ExactHalvingsInLanes<W, G>(groups, guess, lo, hi);
  LastHalvingsInLanes<W, G>(groups, lo, hi, r_values);
}

// The groups a search takes side by side: their steps fill each other's waits.
constexpr int kSearchGroups = 4;

[[gnu::always_inline]] inline void SearchEight(const SearchGroup<8>* groups, double* r_values) {
  SearchGroupsInLanes<8, kSearchGroups>(groups, r_values);
}
[[gnu::always_inline]] inline void SearchFour(const SearchGroup<4>* groups, double* r_values) {
  SearchGroupsInLanes<4, kSearchGroups>(groups, r_values);
}
[[gnu::always_inline]] inline void SearchOneEight(const SearchGroup<8>* group, double* r_values) {
  SearchGroupsInLanes<8, 1>(group, r_values);
}
[[gnu::always_inline]] inline void SearchOneFour(const SearchGroup<4>* group, double* r_values) {
  SearchGroupsInLanes<4, 1>(group, r_values);
}
#endif

// The span of the curve that x falls in, or the value Evaluate answers without a search.
struct SpanOrValue {
  const SplineKnot* a = nullptr;  // null: `value` is the answer
  const SplineKnot* b = nullptr;
  double value = 0.0;
};

SpanOrValue FindSpan(const std::vector<SplineKnot>& knots, double x) {
  if (knots.empty()) return {nullptr, nullptr, 0.0};
  if (x <= knots.front().x) return {nullptr, nullptr, knots.front().y};
  if (x >= knots.back().x) return {nullptr, nullptr, knots.back().y};
  std::size_t i = 0;
  while (i + 2 < knots.size() && x > knots[i + 1].x) ++i;
  const SplineKnot& a = knots[i];
  const SplineKnot& b = knots[i + 1];
  if (b.x <= a.x) return {nullptr, nullptr, b.y};
  return {&a, &b, 0.0};
}

// Lane `from` of `group` copied to lane `to`.
template <int W>
void CopyLane(SearchGroup<W>& group, int from, int to) {
  for (double* values : {group.x0, group.x1, group.x2, group.x3, group.y0, group.y1, group.y2, group.y3, group.x}) {
    values[to] = values[from];
  }
}

// Evaluate of the x of every lane, G groups of W at a time (`search`); what is left over a group at a time
// (`searchOne`), the last group filled up with copies of its first lane, whose values are dropped.
template <int W, int G, typename Search, typename SearchOne>
void EvaluateInGroups(const SplineData& curve, std::span<const double> x, std::span<double> r_values, Search search,
                      SearchOne searchOne) {
  SearchGroup<W> groups[G];
  std::size_t at[G * W];
  int filled = 0;
  double values[G * W];
  for (std::size_t i = 0; i < x.size(); ++i) {
    const SpanOrValue span = FindSpan(curve.Knots(), x[i]);
    if (span.a == nullptr) {
      r_values[i] = span.value;
      continue;
    }
    const SplineKnot& a = *span.a;
    const SplineKnot& b = *span.b;
    SearchGroup<W>& group = groups[filled / W];
    const int lane = filled % W;
    group.x0[lane] = a.x;
    group.x1[lane] = a.x + a.rightTangent.x;
    group.x2[lane] = b.x + b.leftTangent.x;
    group.x3[lane] = b.x;
    group.y0[lane] = a.y;
    group.y1[lane] = a.y + a.rightTangent.y;
    group.y2[lane] = b.y + b.leftTangent.y;
    group.y3[lane] = b.y;
    group.x[lane] = x[i];
    at[filled++] = i;
    if (filled < G * W) continue;
    search(groups, values);
    for (int l = 0; l < G * W; ++l) r_values[at[l]] = values[l];
    filled = 0;
  }
  for (int first = 0; first < filled; first += W) {
    SearchGroup<W>& group = groups[first / W];
    const int lanes = std::min(W, filled - first);
    for (int lane = lanes; lane < W; ++lane) CopyLane(group, 0, lane);
    searchOne(&group, values);
    for (int l = 0; l < lanes; ++l) r_values[at[first + l]] = values[l];
  }
}

}  // namespace

double SplineData::Evaluate(double x) const {
  const SpanOrValue span = FindSpan(knots_, x);
  if (span.a == nullptr) return span.value;
  const SplineKnot& a = *span.a;
  const SplineKnot& b = *span.b;
  // x(s) is monotonic for tangents that stay inside the span.
  const double s = SearchSpan({a.x, a.x + a.rightTangent.x, b.x + b.leftTangent.x, b.x}, x);
  return Bezier(a.y, a.y + a.rightTangent.y, b.y + b.leftTangent.y, b.y, s);
}

void SplineData::EvaluateMany(std::span<const double> x, std::span<double> r_values) const {
  const std::size_t count = std::min(x.size(), r_values.size());
  x = x.first(count);
  r_values = r_values.first(count);
#if HOST_LANES_HAVE_VECTOR_TYPES
  if (lanes::Runs(lanes::kEight)) {
    EvaluateInGroups<8, kSearchGroups>(
        *this, x, r_values,
        [](const SearchGroup<8>* groups, double* values) { lanes::CompiledForEight<SearchEight>(groups, values); },
        [](const SearchGroup<8>* group, double* values) { lanes::CompiledForEight<SearchOneEight>(group, values); });
    return;
  }
  if (lanes::Runs(lanes::kFour)) {
    EvaluateInGroups<4, kSearchGroups>(
        *this, x, r_values,
        [](const SearchGroup<4>* groups, double* values) { lanes::CompiledForFour<SearchFour>(groups, values); },
        [](const SearchGroup<4>* group, double* values) { lanes::CompiledForFour<SearchOneFour>(group, values); });
    return;
  }
#endif
  for (std::size_t i = 0; i < count; ++i) r_values[i] = Evaluate(x[i]);
}

}  // namespace host
