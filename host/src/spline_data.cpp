#include "host/spline_data.h"

#include <algorithm>
#include <cmath>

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

// Halvings of the span parameter; an even count, taken two at a time.
constexpr int BISECTION_STEPS = 60;

double Bezier(double p0, double p1, double p2, double p3, double s) {
  const double u = 1.0 - s;
  return u * u * u * p0 + 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s * p3;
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
  const double ax = a.x + a.rightTangent.x, bx = b.x + b.leftTangent.x;
  const double ay = a.y + a.rightTangent.y, by = b.y + b.leftTangent.y;
  // Bisection on the span parameter: x(s) is monotonic for tangents that stay inside the span.
  const auto below = [&](double s) { return Bezier(a.x, ax, bx, b.x, s) < x; };
  double lo = 0.0, hi = 1.0;
  for (int step = 0; step < BISECTION_STEPS; step += 2) {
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
  return Bezier(a.y, ay, by, b.y, 0.5 * (lo + hi));
}

}  // namespace host
