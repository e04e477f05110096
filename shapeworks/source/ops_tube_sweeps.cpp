// Tube ring sweeps. Lerp, LerpVector, DegreesToRadians and PolylineDirections are reached through the
// client side, like every caller of the table.
//
// Each ring is oriented as OrientPoints orients it, with the same frame and the same arithmetic per
// point, and written straight into the result with its centre added: no ring is kept in a working array
// of its own. Values that depend only on the ring (the taper factor, the twist and section rotations, the
// frame) are computed once per ring; they are pure functions of the same arguments, so the results are the
// same. RingSweep makes the frames of all its directions at once, side by side, before writing a ring; the
// last ring, whose direction is the one before it, takes that ring's frame.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "portable_math/portable_math.h"
#include "host/array.h"
#include "host/lanes/compiled_for.h"
#include "host/lanes/processor.h"
#include "host/lanes/vector_types.h"
#include "host/thread_kept.h"
#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"

namespace shapeworks::ops {
namespace {

constexpr std::int64_t kMaxRings = std::numeric_limits<std::int32_t>::max() - 1;

double Rad(double degrees) { return shapeworks::DegreesToRadians(degrees); }

// What each thread keeps for its sweeps from one to the next, in storage the host keeps per thread (no
// thread_local object, whose making allocates where memory may be short).
struct TubeSweepsKept {
  // The cos and sin of every template point's angle: every branch of a tree asks for the same N angles.
  host::HostArray<detail::SinCosMemo> angles;
  // pow(1 - j/(R - 1), e) of every ring j < R - 1 for the last R and e (their bits) asked.
  std::int32_t taperRings = -1;
  std::uint64_t taperExponentBits = 0;
  host::FloatArray taperPowers;
  // Working arrays of one sweep: the template ring, the ups and frames of the directions, the tapers.
  host::VectorArray templateRing;
  host::VectorArray ups;
  host::MatrixArray frames;
  host::FloatArray tapers;
};

TubeSweepsKept* Kept() { return host::ThreadKeptOf<TubeSweepsKept>(); }

}  // namespace

bool detail::AppendRing(VectorArray& result, const VectorArray& oriented, const Vector& centre) {
  const std::int64_t at = result.Count();
  if (!result.ResizeForOverwrite(at + oriented.Count())) return false;
  Vector* out = result.Data() + at;
  for (const Vector& o : oriented) *out++ = o + centre;
  return true;
}

void detail::WriteTemplateRing(std::int32_t N, double radius, double startDegrees, Vector* r_ring) {
  // Every branch of a tree asks for the same N angles: their cos and sin are remembered per point (and
  // worked out afresh, to the same bits, without memory to remember them in).
  TubeSweepsKept* kept = Kept();
  SinCosMemo* angles = nullptr;
  if (kept != nullptr && (kept->angles.Count() >= N || kept->angles.Resize(N))) angles = kept->angles.Data();
  for (std::int32_t i = 0; i < N; ++i) {
    const double theta = static_cast<double>(i) * 360.0 / static_cast<double>(N) + startDegrees;
    double c;
    double s;
    detail::SinCosMemo fresh;
    RememberedSinCos(Rad(theta), angles != nullptr ? angles[i] : fresh, c, s);
    const Matrix turn{{0.0, 0.0, 0.0}, {c, 0.0, s}, {0.0, 1.0, 0.0}, {-s, 0.0, c}};  // RotY
    r_ring[i] = turn * Vector{radius, 0.0, 0.0};
  }
}

VectorArray detail::TemplateRing(std::int32_t N, double radius, double startDegrees) {
  VectorArray ring;
  if (N <= 0 || !ring.ResizeForOverwrite(N)) return ring;
  WriteTemplateRing(N, radius, startDegrees, ring.Data());
  return ring;
}

namespace {

// pow(1 - j/(R - 1), e) of every ring j < R - 1 of a RingSweep, the quotient in single precision. Every
// branch of one level has the same R and e, so each thread keeps the last table it made. Null without
// memory for the table.
const double* TaperPowers(TubeSweepsKept& kept, std::int32_t R, double e) {
  std::uint64_t bits;
  std::memcpy(&bits, &e, sizeof bits);
  if (kept.taperRings != R || kept.taperExponentBits != bits) {
    kept.taperRings = -1;
    if (!kept.taperPowers.ResizeForOverwrite(R > 1 ? R - 1 : 0)) return nullptr;
    for (std::int32_t j = 0; j + 1 < R; ++j) {
      const float q = static_cast<float>(j) / static_cast<float>(R - 1);
      kept.taperPowers[j] = portable::Pow(static_cast<double>(1.0f - q), e);
    }
    kept.taperRings = R;
    kept.taperExponentBits = bits;
  }
  return kept.taperPowers.Data();
}

// Point k of ring j, as Oriented(frame, p) + centre forms it with p = T0[k] times the ring's taper f, for a
// ring's frame axes X, Y, Z and centre C given as V: host::Vector, or the x, y and z side by side in four
// lanes. The collapsed ring is the tapered points multiplied by 0.0, which keeps their signs of zero (and
// turns infinities into not-a-number) exactly as zeroing them in place does. Both widths run this one
// formula, so the lanes have the plain loop's bits.
template <typename V>
[[gnu::always_inline]] inline void RingPoint(const V& X, const V& Y, const V& Z, const V& C, const Vector& t, double f,
                                             bool collapsed, V& r_point) {
  double px = t.x * f;
  double py = t.y * f;
  double pz = t.z * f;
  if (collapsed) {
    px *= 0.0;
    py *= 0.0;
    pz *= 0.0;
  }
  r_point = X * px + Y * py + Z * pz + C;
}

// A ring's frame axes and centre as RingPoint takes them, as V: a host::Vector as it is, or its x, y and z
// side by side in the first three of four lanes (the fourth unused).
[[gnu::always_inline]] inline void RingLanes(const Vector& v, Vector& r_lanes) { r_lanes = v; }
#if HOST_LANES_HAVE_VECTOR_TYPES
[[gnu::always_inline]] inline void RingLanes(const Vector& v, host::lanes::VectorDoubles4& r_lanes) {
  r_lanes = host::lanes::VectorDoubles4{v.x, v.y, v.z, 0.0};
}
#endif

// Stores `point` to `out`. Four lanes are stored whole, the fourth lane into the next point, which
// overwrites it; the last point of the rings (`last`) without it, so that nothing past them is touched.
[[gnu::always_inline]] inline void StoreRingPoint(const Vector& point, bool, Vector* out) { *out = point; }
#if HOST_LANES_HAVE_VECTOR_TYPES
[[gnu::always_inline]] inline void StoreRingPoint(const host::lanes::VectorDoubles4& point, bool last, Vector* out) {
  if (!last) {
    std::memcpy(&out->x, &point, sizeof point);
  } else {
    *out = {point[0], point[1], point[2]};
  }
}
#endif

// Writes rings [first, end) to `out`, one point at a time, a point's x, y and z in the lanes of V (see
// RingLanes): every lane runs RingPoint for its component as the plain loop does.
template <typename V>
[[gnu::always_inline]] inline void WriteRingsOf(const detail::SweepRings& rings, std::int32_t first, std::int32_t end,
                                                Vector* out) {
  Vector* const last = out + static_cast<std::int64_t>(end - first) * rings.N - 1;
  for (std::int32_t j = first; j < end; ++j) {
    const bool collapsed = j == rings.R - 1;
    const std::int64_t at = j < rings.n ? j : rings.n - 1;
    const Matrix& frame = rings.frames[at];
    V X;
    V Y;
    V Z;
    V C;
    RingLanes(frame.xAxis, X);
    RingLanes(frame.yAxis, Y);
    RingLanes(frame.zAxis, Z);
    RingLanes(rings.path[at], C);
    const double f = rings.tapers[j];
    for (std::int32_t k = 0; k < rings.N; ++k) {
      V point;
      RingPoint(X, Y, Z, C, rings.T0[k], f, collapsed, point);
      StoreRingPoint(point, out == last, out);
      ++out;
    }
  }
}

}  // namespace

void detail::WriteRings(const SweepRings& rings, std::int32_t first, std::int32_t end, Vector* out) {
#if HOST_LANES_HAVE_VECTOR_TYPES
  if (host::lanes::Runs(host::lanes::kFour)) {
    host::lanes::CompiledForFour<WriteRingsOf<host::lanes::VectorDoubles4>>(rings, first, end, out);
    return;
  }
#endif
  WriteRingsOf<Vector>(rings, first, end, out);
}

VectorArray RingSweep(const VectorArray& path, std::int32_t N, double radius, double taperAmount, double taperExponent,
                      double frameBlend) {
  VectorArray result;
  const std::int64_t n = path.Count();
  // Mended: fewer than two path points has no second direction to take the reference vector from.
  if (N <= 0 || n < 2 || n > kMaxRings) return result;
  const std::int32_t R = static_cast<std::int32_t>(n + 1);  // the path with its last point once more

  // The template ring, in storage each thread keeps for its sweeps rather than a new array per tube.
  TubeSweepsKept* kept = Kept();
  if (kept == nullptr || (kept->templateRing.Count() < N && !kept->templateRing.ResizeForOverwrite(N))) return result;
  const Vector* T0 = kept->templateRing.Data();
  detail::WriteTemplateRing(N, radius, detail::RingStartAngle(N), kept->templateRing.Data());

  const VectorArray D = shapeworks::PolylineDirections(path);
  if (D.Count() != n) return result;  // the directions could not be made

  // The reference vector, the same for every ring.
  Vector d = D[1];
  if (d.y > 0.999) {
    d.x += 0.1;
    d.z += 0.1;
  }
  const Vector up = shapeworks::LerpVector({0.01, 1.0, 0.01}, {1.0, 0.01, 0.01}, frameBlend);
  Vector c = host::Cross(d, up);
  const double cLength = host::Length(c);
  c = cLength == 0.0 ? Vector{} : c / cLength;

  const double e = static_cast<double>(static_cast<float>(taperExponent));
  const double* powers = TaperPowers(*kept, R, e);
  // The frame of every direction, made side by side before the rings are written, and the taper of every
  // ring (in storage each thread keeps for its sweeps).
  host::VectorArray& ups = kept->ups;
  host::MatrixArray& frames = kept->frames;
  host::FloatArray& tapers = kept->tapers;
  if (powers == nullptr || !ups.ResizeForOverwrite(n) || !frames.ResizeForOverwrite(n) ||
      !tapers.ResizeForOverwrite(R)) {
    return result;
  }
  detail::ReserveFor(result, static_cast<std::int64_t>(R) * N);
  // The last direction repeats the one before it: a direction that is bit for bit the one before it
  // takes that one's frame, which is the frame it would get.
  const std::int64_t made = std::memcmp(&D[n - 1], &D[n - 2], sizeof(Vector)) == 0 ? n - 1 : n;
  for (std::int64_t i = 0; i < made; ++i) ups[i] = host::Cross(D[i], c);
  detail::FramesOfDirections(D.Span().first(static_cast<std::size_t>(made)), ups.Span(), frames.Span());
  if (made < n) frames[n - 1] = frames[n - 2];
  // The taper factor of every ring; the collapsed last ring keeps the one before it.
  double f = 1.0;
  for (std::int32_t j = 0; j + 1 < R; ++j) {
    f = shapeworks::Lerp(1.0, powers[j], taperAmount);
    tapers[j] = f;
  }
  tapers[R - 1] = f;
  const detail::SweepRings rings{T0, N, R, n, tapers.Data(), frames.Data(), path.Data()};
  detail::AppendRows(result, R, N,
                     [&](std::int32_t first, std::int32_t end, Vector* out) { detail::WriteRings(rings, first, end, out); });
  return result;
}

VectorArray RingSweepCapped(const VectorArray& path, std::int32_t N, double radius, const FloatArray& profile,
                            double /*reserved1*/, bool shapeOn, const VectorArray& shape, double shapeFadeExponent,
                            double twist, double twistScale, std::int32_t /*reserved2*/, double /*reserved3*/,
                            double /*reserved4*/, std::int32_t ribCount, double ribDepth, double ribFadeExponent,
                            double sectionAngle, bool sideAxisZ) {
  VectorArray result;
  const std::int64_t n = path.Count();
  // Mended: fewer than two path points would divide by R - 1 = 0.
  if (N <= 0 || n < 2 || n > kMaxRings) return result;
  const std::int32_t R = static_cast<std::int32_t>(n);

  // 1. Working arrays, all (0, 0, 0); with shapeOn, T takes the shape (mended: points missing below N stay
  // (0, 0, 0)) and the radius becomes the shape's extent E in x and z.
  VectorArray T;
  VectorArray A;
  if (!T.Resize(N) || !A.Resize(N)) return result;
  double E = 0.0;
  if (shapeOn) {
    const std::int64_t available = shape.Count() < N ? shape.Count() : N;
    for (std::int64_t i = 0; i < available; ++i) {
      T[i] = shape[i];
      const double ax = std::fabs(shape[i].x);
      const double az = std::fabs(shape[i].z);
      if (ax > E) E = ax;
      if (az > E) E = az;
    }
  }

  // 2. Cross-sections.
  const double start = N == 4 ? 45.0 : 0.0;
  if (shapeOn) {
    const Matrix earlier = host::RotY(Rad(-90.0));
    const Matrix carry = host::RotY(Rad(-180.0)) * host::RotX(Rad(-90.0));
    for (std::int32_t i = 0; i < N; ++i) {
      const double theta = static_cast<double>(i) * 360.0 / static_cast<double>(N) + start;
      A[i] = earlier * (host::RotY(Rad(theta)) * Vector{E, 0.0, 0.0});
      T[i] = carry * T[i];
    }
  } else {
    const std::int32_t ribStep = detail::WrapMul(ribCount, 360);
    std::int32_t ribProduct = 0;  // i * ribCount * 360, accumulated in 32 bits
    for (std::int32_t i = 0; i < N; ++i) {
      const double theta = static_cast<double>(i) * 360.0 / static_cast<double>(N) + start;
      const Matrix turn = host::RotY(Rad(theta));
      A[i] = turn * Vector{radius, 0.0, 0.0};
      const std::int32_t ribAngle = ribProduct / N;
      ribProduct = detail::WrapAdd(ribProduct, ribStep);
      const double rr = portable::Sin(Rad(static_cast<double>(ribAngle))) * ribDepth + radius;
      T[i] = turn * Vector{rr, 0.0, 0.0};
    }
  }

  // 3. The base sections.
  VectorArray T0;
  if (!T0.Resize(N)) return result;
  for (std::int32_t k = 0; k < N; ++k) T0[k] = T[k];

  // 4. Directions and side vectors.
  const VectorArray D = shapeworks::PolylineDirections(path);
  if (D.Count() != n) return result;
  const Vector axis = sideAxisZ ? Vector{0.0, 0.0, 1.0} : Vector{1.0, 0.0, 0.0};
  const Vector u = host::RotY(Rad(sectionAngle)) * axis;

  // 5. Rings.
  const double exponent = shapeOn ? shapeFadeExponent : ribFadeExponent;
  detail::ReserveFor(result, static_cast<std::int64_t>(R) * N);
  for (std::int32_t j = 0; j < R; ++j) {
    const double tj = detail::SingleQuotient(j, R - 1);
    const double tau = tj * twist * twistScale;
    const Matrix twistTurn = host::RotY(Rad(tau));
    const Matrix sectionTurn = host::RotY(Rad(-sectionAngle));
    const double factor = j < profile.Count() ? profile[j] : 1.0;  // mended: a missing value counts as 1.0
    const double p = portable::Pow(factor, exponent);
    for (std::int32_t k = 0; k < N; ++k) {
      const Vector L = shapeworks::LerpVector(T0[k], A[k], 1.0 - p) * factor;
      T[k] = sectionTurn * (twistTurn * L);
    }
    const Matrix frame = detail::OrientationFrame(D[j], host::Cross(D[j], u));
    Vector* out = detail::AppendRoom(result, N);
    if (out == nullptr) break;
    for (std::int32_t k = 0; k < N; ++k) out[k] = detail::Oriented(frame, T[k]) + path[j];
  }
  return result;
}

}  // namespace shapeworks::ops
