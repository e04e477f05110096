// Blade and stem sweeps. Lerp, LerpVector (once per sweep), MapRangeClamped, DegreesToRadians and
// PolylineDirections are reached through the client side, like every caller of the table.
//
// As in ops_tube_sweeps.cpp, the frames of all rings or cross-sections are made side by side first, each
// point is oriented as OrientPoints orients it, with the same frame and the same arithmetic, and written
// straight into the result; values that depend only on the ring are computed once per ring, and a
// section's blend of folded and flat points takes LerpVector's arithmetic in place (detail::Lerped).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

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

  const VectorArray D = shapeworks::PolylineDirections(path);
  if (D.Count() != n) return result;

  // The reference vector (the same for every ring): blended, normalised by division, turned about Y.
  Vector up = shapeworks::LerpVector({0.01, 0.01, 1.0}, {0.01, 1.0, 0.01}, frameBlend);
  const double upLength = host::Length(up);
  up = upLength == 0.0 ? Vector{} : up / upLength;
  const Vector turnedUp = host::RotY(Rad(frameAngle)) * up;

  const double e = static_cast<double>(static_cast<float>(taperExponent));
  // The frame of every ring (ring j of the path's n points, the collapsed last ring that of point n - 1),
  // made side by side in storage each thread keeps for its sweeps.
  thread_local std::vector<Vector> sides;
  thread_local std::vector<Matrix> frames;
  sides.resize(static_cast<std::size_t>(n));
  frames.resize(static_cast<std::size_t>(n));
  for (std::int64_t j = 0; j < n; ++j) sides[static_cast<std::size_t>(j)] = host::Cross(D[j], turnedUp);
  detail::FramesOfDirections(D.Span(), sides, frames);

  // Ring j: the template ring tapered (the collapsed last ring: the tapered points of the ring before it
  // multiplied by 0.0, which keeps their signs of zero as zeroing in place does), oriented, moved to its
  // centre.
  double f = 1.0;
  const auto writeRing = [&](std::int32_t j, Vector* out) {
    const bool collapsed = j == R - 1;
    if (!collapsed) {
      const float q = static_cast<float>(j) / static_cast<float>(R - 2);
      const double u = static_cast<double>(1.0f - q);
      f = shapeworks::Lerp(1.0, std::pow(u, e), taperAmount);
    }
    const std::size_t at = static_cast<std::size_t>(j < n ? j : n - 1);
    const Matrix& frame = frames[at];
    const Vector& centre = path[static_cast<std::int64_t>(at)];
    for (std::int32_t k = 0; k < N; ++k) {
      const Vector p = collapsed ? (T0[k] * f) * 0.0 : T0[k] * f;
      *out++ = detail::Oriented(frame, p) + centre;
    }
  };
  if (Vector* out = detail::AppendRoom(result, static_cast<std::int64_t>(R) * N)) {
    for (std::int32_t j = 0; j < R; ++j) writeRing(j, out + static_cast<std::int64_t>(j) * N);
    return result;
  }
  // Without room for all rings at once, as many rings as there is room for, one at a time.
  for (std::int32_t j = 0; j < R; ++j) {
    Vector* out = detail::AppendRoom(result, N);
    if (out == nullptr) break;
    writeRing(j, out);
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

  // 4. Directions and side vectors, and the frame of every cross-section, made side by side (in storage
  // each thread keeps for its sweeps).
  const VectorArray D = shapeworks::PolylineDirections(spine);
  if (D.Count() != spineCount) return result;
  const Vector up0 = frame * Vector{1.0, 0.0, 0.0};
  thread_local std::vector<Vector> sides;
  thread_local std::vector<Matrix> frames;
  sides.resize(static_cast<std::size_t>(R));
  frames.resize(static_cast<std::size_t>(R));
  for (std::int32_t j = 0; j < R; ++j) sides[static_cast<std::size_t>(j)] = host::Cross(D[j], up0);
  detail::FramesOfDirections(D.Span(), sides, frames);

  // 5. The centring offset and the section rotation.
  const double centreFactor = centre ? 1.0 : 0.0;
  const Vector C = frame * Vector{0.0, -depth * 0.5 * centreFactor, 0.0};
  const Matrix S = host::RotY(Rad(sectionAngle));

  // 6. Cross-sections, each written straight into the result: point k of section j is the section point
  // oriented by the frame as OrientPoints orients it, plus the spine point, plus C.
  const auto writeSection = [&](std::int32_t j, Vector* out) {
    const double tj = detail::SingleQuotient(j, R);
    const double factor = j < profile.Count() ? profile[j] : 1.0;  // mended: a missing value counts as 1.0
    const double s = shapeworks::Lerp(1.0, factor, profileAmount);
    const double depthFactor = shapeworks::Lerp(1.0, -tipFactor, tj);
    const double m =
        shapeworks::MapRangeClamped(tj, fadeStart, std::max(fadeEnd, fadeStart + 0.01), 0.0, 1.0);
    const Matrix& f = frames[static_cast<std::size_t>(j)];
    const Vector& at = spine[j];
    for (std::int32_t k = 0; k < N; ++k) {
      Vector folded = A1c[k] * s;
      folded.z = folded.z * depthFactor;
      const Vector flat = A2c[k] * s;
      const Vector section = S * detail::Lerped(folded, flat, m);
      *out++ = C + (detail::Oriented(f, section) + at);
    }
  };
  if (Vector* out = detail::AppendRoom(result, static_cast<std::int64_t>(R) * N)) {
    for (std::int32_t j = 0; j < R; ++j) writeSection(j, out + static_cast<std::int64_t>(j) * N);
    return result;
  }
  // Without room for all sections at once, as many sections as there is room for, one at a time.
  for (std::int32_t j = 0; j < R; ++j) {
    Vector* out = detail::AppendRoom(result, N);
    if (out == nullptr) break;
    writeSection(j, out);
  }
  return result;
}

}  // namespace shapeworks::ops
