/*
 * Finds the spline an object stands for, measures its length and samples positions along it.
 * Lengths and uniform sampling treat a segment's points as a polyline with straight spans, while
 * other sampling asks the spline itself. SplineSampler::Init must succeed before GetPosition can
 * give useful results, since it gathers the form, its matrix and the points of segment 0, the only
 * segment sampled.
 */
#include "host/spline_form.h"

#include <algorithm>
#include <cmath>

#include "host/evaluation.h"

namespace host {
namespace {

bool gSamplerAvailable = true;

// The points and the closed flag of one segment; false when it does not exist.
bool SegmentPoints(const SplineObject& spline, std::int32_t segment, std::vector<Vector>& r_points, bool& r_closed) {
  r_points.clear();
  r_closed = false;
  const PointList& points = spline.Points();
  std::int64_t first = 0;
  std::int64_t count = static_cast<std::int64_t>(points.size());
  const std::vector<SplineSegment>& segments = spline.Segments();
  // Without a segment list, all points form one open segment with index 0.
  if (!segments.empty()) {
    if (segment < 0 || segment >= static_cast<std::int32_t>(segments.size())) return false;
    for (std::int32_t s = 0; s < segment; ++s) first += segments[static_cast<std::size_t>(s)].count;
    // Clamped to the points left: counts 4 and 6 over 8 points give segment 1 first = 4 and count
    // = 4. A start beyond the end makes this negative, which is rejected below.
    count = std::min<std::int64_t>(segments[static_cast<std::size_t>(segment)].count,
                                   static_cast<std::int64_t>(points.size()) - first);
    r_closed = segments[static_cast<std::size_t>(segment)].closed;
  } else if (segment != 0) {
    return false;
  }
  if (first < 0 || count < 0) return false;
  r_points.assign(points.begin() + first, points.begin() + first + count);
  return true;
}

double PolylineLength(const std::vector<Vector>& points, bool closed) {
  double length = 0.0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Length(points[i] - points[i - 1]);
  if (closed && points.size() > 1) length += Length(points.front() - points.back());
  return length;
}

// The point at `distance` along the polyline.
Vector PointAlong(const std::vector<Vector>& points, bool closed, double distance) {
  // Needs at least one point, or the unsigned size() - 1 wraps for an open polyline.
  const std::size_t spans = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < spans; ++i) {
    const Vector& a = points[i];
    const Vector& b = points[(i + 1) % points.size()];
    const double span = Length(b - a);
    // The last span takes whatever distance is left, so rounding cannot run past the end. With
    // points at 0, 3 and 5 on a line, distance 4 leaves 1 of the second span's 2 and lands
    // halfway, at 4.
    if (distance <= span || i + 1 == spans) return span > 0.0 ? a + (b - a) * std::min(1.0, distance / span) : a;
    distance -= span;
  }
  return points.front();
}

}  // namespace

const SplineObject* GetSplineForm(const BaseObject& object) {
  if (const auto* spline = dynamic_cast<const SplineObject*>(&object)) return spline;
  if (IsGenerator(object) && object.GetCache() != nullptr) {
    return dynamic_cast<const SplineObject*>(object.GetCache());
  }
  return nullptr;
}

Matrix SplineFormMatrix(const BaseObject& object, const SplineObject& form) {
  // A form taken from a cache is placed relative to its generator, so both matrices apply.
  return &form == &object ? object.GetMg() : object.GetMg() * form.GetMl();
}

bool SplineLengthData::Init(const SplineObject& spline, std::int32_t segment, std::int32_t) {
  std::vector<Vector> points;
  bool closed = false;
  length_ = 0.0;
  if (!SegmentPoints(spline, segment, points, closed)) return false;
  length_ = PolylineLength(points, closed);
  return true;
}

bool SplineSampler::Init(const BaseObject& object, std::int32_t flags) {
  const SplineObject* form = GetSplineForm(object);
  if (form == nullptr) return false;
  form_ = form;
  flags_ = flags;
  matrix_ = SplineFormMatrix(object, *form);
  return SegmentPoints(*form, 0, points_, closed_);
}

bool SplineSampler::IsClosed(std::int32_t segment) const { return segment == 0 && closed_; }

Vector SplineSampler::GetPosition(double t, std::int32_t segment, bool uniform, bool global) const {
  if (segment != 0 || points_.empty()) return {};
  // Written as a negation so that NaN also becomes 0.
  if (!(t >= 0.0)) t = 0.0;
  if (t > 1.0) t = 1.0;
  Vector p;
  if (points_.size() == 1) {
    // uniform and global each take effect only if the matching flag was also passed to Init.
    p = points_.front();
  } else if (uniform && (flags_ & HOST_SPLINE_SAMPLER_UNIFORM) != 0) {
    p = PointAlong(points_, closed_, t * PolylineLength(points_, closed_));
  } else {
    p = form_->GetSplinePoint(t, 0);
  }
  return global && (flags_ & HOST_SPLINE_SAMPLER_GLOBAL) != 0 ? matrix_ * p : p;
}

bool SplineSamplerLibraryAvailable() { return gSamplerAvailable; }

void SetSplineSamplerLibraryAvailable(bool available) { gSamplerAvailable = available; }

std::unique_ptr<SplineSampler> AllocSplineSampler() {
  if (!gSamplerAvailable) return nullptr;
  return std::make_unique<SplineSampler>();
}

}  // namespace host
