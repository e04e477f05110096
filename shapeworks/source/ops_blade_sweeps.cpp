// Blade and stem sweeps. Lerp, LerpVector, MapRangeClamped, DegreesToRadians, PolylineDirections and
// OrientPoints are reached through the client side, like every caller of the table.
//
// As in ops_tube_sweeps.cpp, each ring or cross-section is oriented once after its N points are set (the
// same points as orienting point by point), and values that depend only on the ring are computed once per
// ring.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"

namespace shapeworks::ops {
namespace {

constexpr std::int64_t kMaxRings = std::numeric_limits<std::int32_t>::max() - 1;
constexpr double kPi = 3.141592653589793;

double Rad(double degrees) {
  return shapeworks::DegreesToRadians(degrees);
}

}  // namespace

VectorArray RingSweepB(const VectorArray& path, std::int32_t N, double radius, double taperAmount,
                       double taperExponent, double frameBlend, double frameAngle) {
  VectorArray result;
  const std::int64_t n = path.Count();
  // Mended: fewer than two path points would divide by R - 2 = n - 1 <= 0.
  if (N <= 0 || n < 2 || n > kMaxRings) return result;
  const std::int32_t R = static_cast<std::int32_t>(n + 1);  // the path with its last point once more

  // The template ring of RingSweep, with its start angle.
  const VectorArray T0 = detail::TemplateRing(N, radius, detail::RingStartAngle(N));
  if (T0.Count() != N) return result;
  VectorArray T;
  if (!T.Resize(N)) return result;
  for (std::int32_t k = 0; k < N; ++k) T[k] = T0[k];

  const VectorArray D = shapeworks::PolylineDirections(path);
  if (D.Count() != n) return result;

  // The reference vector (the same for every ring): blended, normalised by division, turned about Y.
  Vector up = shapeworks::LerpVector({0.01, 0.01, 1.0}, {0.01, 1.0, 0.01}, frameBlend);
  const double upLength = host::Length(up);
  up = upLength == 0.0 ? Vector{} : up / upLength;
  const Vector turnedUp = host::RotY(Rad(frameAngle)) * up;

  const double e = static_cast<double>(static_cast<float>(taperExponent));
  detail::ReserveFor(result, static_cast<std::int64_t>(R) * N);
  for (std::int32_t j = 0; j < R; ++j) {
    if (j == R - 1) {
      for (Vector& p : T) p = p * 0.0;
    } else {
      const float q = static_cast<float>(j) / static_cast<float>(R - 2);
      const double u = static_cast<double>(1.0f - q);
      const double f = shapeworks::Lerp(1.0, std::pow(u, e), taperAmount);
      for (std::int32_t k = 0; k < N; ++k) T[k] = T0[k] * f;
    }
    const Vector& direction = D[j < n ? j : n - 1];
    const Vector& centre = path[j < n ? j : n - 1];
    const Vector side = host::Cross(direction, turnedUp);
    const VectorArray O = shapeworks::OrientPoints(T, direction, side);
    if (!detail::AppendRing(result, O, centre)) break;
  }
  return result;
}

VectorArray ArcSweep(const VectorArray& spine, std::int32_t N, double width, const FloatArray& profile,
                     double foldAngle, double fadeStart, double fadeEnd, double tipFactor, Matrix frame,
                     double sectionAngle, double profileAmount, bool centre) {
  VectorArray result;
  const std::int64_t spineCount = spine.Count();
  // Mended: a spine of fewer than two points is not swept.
  if (N <= 0 || spineCount < 2 || spineCount > kMaxRings) return result;
  const std::int32_t R = static_cast<std::int32_t>(spineCount);

  // 1.-3. The folded section A1 with its depth d, and the flat section A2.
  VectorArray A1c;
  VectorArray A2c;
  if (!A1c.Resize(N) || !A2c.Resize(N)) return result;
  double depth = 0.0;
  const double E = foldAngle == 0.0 ? 0.0 : -(width / kPi) * (180.0 / foldAngle);
  // Mended: a fold angle too small to divide by puts the fold's radius E beyond the range of numbers; it
  // folds nothing, as an angle of 0 does.
  const bool folded = foldAngle != 0.0 && std::isfinite(E);
  for (std::int32_t i = 0; i < N; ++i) {
    // Mended: N = 1 would divide 0 by 0; its single cross point sits in the middle, on the spine.
    const double ti = N == 1 ? 0.5 : detail::SingleQuotient(i, N - 1);
    const double xi = (ti * width - width * 0.5) * 2.0;
    A2c[i] = {xi, 0.0, 0.0};
    if (!folded) {
      A1c[i] = {xi, 0.0, 0.0};
      continue;
    }
    // Mended: a width of 0 would divide 0 by 0; the strip is a point, its fold angle 0.
    const double theta = width == 0.0 ? 0.0 : (ti * width - width * 0.5) * 2.0 * foldAngle / width;
    const double a = Rad(theta);
    const Vector q{E * std::cos(a) - E, 0.0, E * std::sin(a)};
    A1c[i] = host::RotY(Rad(90.0)) * q;
    if (depth < std::fabs(A1c[i].z)) depth = A1c[i].z;
  }
  for (Vector& p : A1c) p.z -= depth * 0.5;

  // 4. Directions and side vectors.
  const VectorArray D = shapeworks::PolylineDirections(spine);
  if (D.Count() != spineCount) return result;
  const Vector up0 = frame * Vector{1.0, 0.0, 0.0};

  // 5. The centring offset and the section rotation.
  const double centreFactor = centre ? 1.0 : 0.0;
  const Vector C = frame * Vector{0.0, -depth * 0.5 * centreFactor, 0.0};
  const Matrix S = host::RotY(Rad(sectionAngle));

  // 6. Cross-sections.
  VectorArray A1;
  if (!A1.Resize(N)) return result;
  detail::ReserveFor(result, static_cast<std::int64_t>(R) * N);
  for (std::int32_t j = 0; j < R; ++j) {
    const double tj = detail::SingleQuotient(j, R);
    const double factor = j < profile.Count() ? profile[j] : 1.0;  // mended: a missing value counts as 1.0
    const double s = shapeworks::Lerp(1.0, factor, profileAmount);
    const double depthFactor = shapeworks::Lerp(1.0, -tipFactor, tj);
    const double m =
        shapeworks::MapRangeClamped(tj, fadeStart, std::max(fadeEnd, fadeStart + 0.01), 0.0, 1.0);
    for (std::int32_t k = 0; k < N; ++k) {
      Vector folded = A1c[k] * s;
      folded.z = folded.z * depthFactor;
      const Vector flat = A2c[k] * s;
      A1[k] = S * shapeworks::LerpVector(folded, flat, m);
    }
    const Vector side = host::Cross(D[j], up0);
    const VectorArray O = shapeworks::OrientPoints(A1, D[j], side);
    bool grown = true;
    for (const Vector& o : O) {
      if (!(grown = result.Append(C + (o + spine[j])))) break;
    }
    if (!grown) break;
  }
  return result;
}

}  // namespace shapeworks::ops
