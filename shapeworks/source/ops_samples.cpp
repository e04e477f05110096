// Spline samples, surface points and normals. SampleSpline reaches LerpVector and GoldenAngleDisc
// reaches DegreesToRadians through the client side, like every caller of the table.
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "portable_math/portable_math.h"
#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"

namespace shapeworks::ops {

VectorArray SampleSpline(const host::SplineObject& spline, std::int32_t n, std::int32_t count, double tMax) {
  VectorArray result;
  // Mended: fewer than two samples would divide by count - 1 <= 0 and leave no span to interpolate.
  if (n <= 0 || count < 2) return result;

  // 1. Samples along segment 0.
  VectorArray S;
  FloatArray cum;
  if (!S.Resize(count) || !cum.Resize(count)) return result;
  for (std::int32_t i = 0; i < count; ++i) {
    const double t = detail::SingleQuotient(i, count - 1) * tMax;
    S[i] = spline.GetSplinePoint(t, 0);
  }
  // 2. Cumulative lengths; the total is their sum from 0 in order.
  cum[0] = 0.0;
  double total = 0.0;
  for (std::int32_t i = 0; i + 1 < count; ++i) {
    const double length = host::Length(S[i + 1] - S[i]);
    total = total + length;
    cum[i + 1] = cum[i] + length;
  }

  // 3.-4. Evenly spaced targets, each interpolated on the span that reaches it.
  detail::ReserveFor(result, n);
  for (std::int32_t k = 0; k < n; ++k) {
    // Mended: n = 1 would divide 0 by 0; its single target is the start, 0.
    const double g =
        n == 1 ? 0.0 : (static_cast<double>(static_cast<float>(k)) * total) / static_cast<double>(n - 1);
    std::int32_t off = count - 1;
    for (std::int32_t i = 0; i < count; ++i) {
      if (cum[i] >= g) {
        off = i;
        break;
      }
    }
    const std::int32_t hi = off == 0 ? 1 : off;
    const std::int32_t lo = off - 1 > 0 ? off - 1 : 0;
    const double span = cum[hi] - cum[lo];
    // Mended: a zero-length span (coinciding samples) would give 0/0; its weight is 0.
    const double weight = span == 0.0 ? 0.0 : (g - cum[lo]) / span;
    if (!result.Append(shapeworks::LerpVector(S[lo], S[hi], weight))) break;
  }
  return result;
}

Vector PolygonCenter(const host::PointObject& object, const host::Polygon& polygon) {
  std::int32_t indices[4] = {polygon.a, polygon.b, polygon.c, polygon.d};
  const int used = polygon.d != polygon.c ? 4 : 3;
  const std::int32_t pointCount = object.GetPointCount();
  Vector sum{};
  for (int i = 0; i < used; ++i) {
    // Mended: a corner outside the object's points would be read out of bounds.
    if (indices[i] < 0 || indices[i] >= pointCount) return Vector{};
    const Vector* points = object.GetPointR();
    sum = sum + points[indices[i]];
  }
  return sum / static_cast<double>(used);
}

VectorArray GoldenAngleDisc(std::int32_t count, double scale, double angle) {
  VectorArray result;
  if (count <= 0) return result;
  const double c = 0.01 / static_cast<double>(count);
  const Matrix turn = host::RotY(shapeworks::DegreesToRadians(angle));
  detail::ReserveFor(result, count);
  for (std::int32_t i = 0; i < count; ++i) {
    const double y = static_cast<double>(i) * c - 1.0 + c * 0.5;
    // y squared as the correctly rounded product: a power call is folded into this product by an optimising
    // build but stays a library call (one unit in the last place apart) in a debug build, and 1 - y*y
    // cancels so strongly that the difference grows to dozens of units in r.
    const double r = std::sqrt(1.0 - y * y);
    const double phi = shapeworks::DegreesToRadians(static_cast<double>(i) * 137.508);
    const portable::SineCosine around = portable::SinCos(phi);
    const Vector p{around.cosine * (r * 100.0) * scale, 0.0, around.sine * (r * 100.0) * scale};
    if (!result.Append(turn * p)) break;
  }
  return result;
}

// One pass over the polygons: each face normal is computed once and added to the sums of its distinct
// corners. The polygons are visited in ascending order, so every point sums its faces in the order of the
// host's adjacency lists (ascending polygon index), and the bits are those of a walk over that adjacency.
VectorArray VertexNormals(const host::PolygonObject& object) {
  VectorArray result;
  const std::int32_t n = object.GetPointCount();
  if (!result.Resize(n)) return result;
  const Vector* points = object.GetPointR();
  const host::Polygon* polygons = object.GetPolygonR();
  const std::int32_t polygonCount = object.GetPolygonCount();
  // Zeroes every normal: what a mesh whose adjacency cannot be built gets.
  const auto zeroNormals = [&] {
    for (std::int32_t i = 0; i < n; ++i) result[i] = {};
  };
  if (polygonCount < 0 || (polygons == nullptr && polygonCount > 0)) {
    zeroNormals();
    return result;
  }
  std::vector<std::int32_t> faces;  // how many polygons use each point
  try {
    faces.assign(static_cast<std::size_t>(n), 0);
  } catch (const std::bad_alloc&) {
    zeroNormals();
    return result;
  }
  zeroNormals();  // the sums start at zero
  for (std::int32_t index = 0; index < polygonCount; ++index) {
    const host::Polygon& p = polygons[index];
    std::int32_t corners[4];
    const int count = detail::DistinctCorners(p, corners);
    for (int k = 0; k < count; ++k) {
      if (corners[k] >= 0 && corners[k] < n) continue;
      zeroNormals();
      return result;
    }
    const Vector& A = points[p.a];
    const Vector& B = points[p.b];
    const Vector& C = points[p.c];
    const Vector& D = p.IsTriangle() ? A : points[p.d];
    Vector f = host::Cross(B - D, C - A);
    f = detail::NormaliseByReciprocal(f);
    f = detail::NormaliseByReciprocal(f);
    for (int k = 0; k < count; ++k) {
      result[corners[k]] = result[corners[k]] + f;
      ++faces[static_cast<std::size_t>(corners[k])];
    }
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t used = faces[static_cast<std::size_t>(i)];
    if (used == 0) {
      result[i] = {0.0, 1.0, 0.0};
      continue;
    }
    const Vector mean = result[i] * (1.0 / static_cast<double>(used));
    result[i] = detail::NormaliseByReciprocal(mean);
  }
  return result;
}

}  // namespace shapeworks::ops
