// Directions and frames.
#include <cmath>

#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"

namespace shapeworks::ops {
namespace {

using detail::NormaliseByReciprocal;

// Steps 1 to 6 of the frame of a direction; DegreesToRadians is reached through the client side.
Matrix FrameOfDirection(const Vector& direction, const Vector& up) {
  const Vector d = NormaliseByReciprocal(direction);
  const Vector x = NormaliseByReciprocal(host::Cross(d, up));
  const Vector y = NormaliseByReciprocal(host::Cross(x, d));
  const Vector z = NormaliseByReciprocal(d);
  const double r = shapeworks::DegreesToRadians(-90.0);
  thread_local detail::SinCosMemo turn;
  double c;
  double s;
  detail::RememberedSinCos(r, turn, c, s);
  Matrix m;
  m.offset = {0.0, 0.0, 0.0};
  m.xAxis = x;
  m.yAxis = y * c - z * s;
  m.zAxis = y * s + z * c;
  return m;
}

}  // namespace

VectorArray PolylineDirections(const VectorArray& points) {
  VectorArray result;
  const std::int64_t n = points.Count();
  if (n == 0) return result;
  if (n == 1) {  // no segment to take a direction from
    result.Append(Vector{});
    return result;
  }
  detail::ReserveFor(result, n);
  for (std::int64_t i = 0; i + 1 < n; ++i) {
    if (!result.Append(NormaliseByReciprocal(points[i + 1] - points[i]))) return result;
  }
  const Vector last = result[result.Count() - 1];  // a copy: Append may move the storage
  result.Append(last);
  return result;
}

VectorArray PolylineDirectionsBack(const VectorArray& points) {
  VectorArray result;
  const std::int64_t n = points.Count();
  if (n == 0) return result;
  if (n == 1) {
    result.Append(Vector{});
    return result;
  }
  detail::ReserveFor(result, n);
  if (!result.Append(NormaliseByReciprocal(points[0] - points[1]))) return result;
  for (std::int64_t i = 1; i < n; ++i) {
    if (!result.Append(NormaliseByReciprocal(points[i - 1] - points[i]))) break;
  }
  return result;
}

Matrix MatrixFromDirection(Vector direction, Vector up) { return FrameOfDirection(direction, up); }

Matrix detail::OrientationFrame(const Vector& direction, const Vector& up) { return FrameOfDirection(direction, up); }

VectorArray OrientPoints(const VectorArray& points, Vector direction, Vector up) {
  VectorArray result;
  if (points.Empty()) return result;
  const Matrix f = detail::OrientationFrame(direction, up);
  if (!result.ResizeForOverwrite(points.Count())) return result;
  Vector* out = result.Data();
  for (const Vector& p : points) *out++ = detail::Oriented(f, p);
  return result;
}

}  // namespace shapeworks::ops
