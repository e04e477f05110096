// Blade and stem sweeps. Lerp, LerpVector (once per new reference vector), MapRangeClamped, DegreesToRadians and
// PolylineDirections are reached through the client side, like every caller of the table.
//
// As in ops_tube_sweeps.cpp, the frames of all rings or cross-sections are made side by side first, each
// point is oriented as OrientPoints orients it, with the same frame and the same arithmetic, and written
// straight into the result; values that depend only on the ring are computed once per ring, and a
// section's blend of folded and flat points takes LerpVector's arithmetic in place (detail::Lerped).
// ArcSweep writes its sections with x, y and z side by side in four lanes where the processor has them,
// RingSweepB its rings through the tube sweeps' writer (detail::WriteRings).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "portable_math/portable_math.h"
#include "host/lanes/compiled_for.h"
#include "host/lanes/processor.h"
#include "host/lanes/vector_types.h"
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

// The cross-sections of one ArcSweep: point k of section j blends the folded point folded[k] (scaled by
// s[j], its z by depth[j]) into the flat one flat[k] (scaled by s[j]) by blend[j], turns the blend by the
// section rotation S, orients it by frames[j] and moves it to spine[j] plus the centring offset C.
struct ArcSections {
  const Vector* folded;
  const Vector* flat;
  std::int32_t N;
  const double* s;
  const double* depth;
  const double* blend;
  const Matrix* frames;
  const Vector* spine;
  Matrix S;
  Vector C;
};

// Writes sections [first, end) to `out`.
void WriteSectionsPlain(const ArcSections& sections, std::int32_t first, std::int32_t end, Vector* out) {
  for (std::int32_t j = first; j < end; ++j) {
    const double s = sections.s[j];
    const double depth = sections.depth[j];
    const double m = sections.blend[j];
    const Matrix& f = sections.frames[j];
    const Vector& at = sections.spine[j];
    for (std::int32_t k = 0; k < sections.N; ++k) {
      Vector folded = sections.folded[k] * s;
      folded.z = folded.z * depth;
      const Vector flat = sections.flat[k] * s;
      const Vector section = sections.S * detail::Lerped(folded, flat, m);
      *out++ = sections.C + (detail::Oriented(f, section) + at);
    }
  }
}

#if HOST_LANES_HAVE_VECTOR_TYPES
// WriteSectionsPlain with the x, y and z of a vector side by side in four lanes (the fourth unused): every
// lane does the same products and sums as the plain loop does for its component, in the same order. Each
// point is written with the first three lanes of a four-lane store, whose fourth lane the next point
// overwrites; the last point is written without it, so that nothing past the sections is touched.
[[gnu::always_inline]] inline void WriteSectionsInLanes(const ArcSections& sections, std::int32_t first,
                                                        std::int32_t end, Vector* out) {
  using host::lanes::VectorDoubles4;
  const Matrix& S = sections.S;
  const VectorDoubles4 SO = {S.offset.x, S.offset.y, S.offset.z, 0.0};
  const VectorDoubles4 SX = {S.xAxis.x, S.xAxis.y, S.xAxis.z, 0.0};
  const VectorDoubles4 SY = {S.yAxis.x, S.yAxis.y, S.yAxis.z, 0.0};
  const VectorDoubles4 SZ = {S.zAxis.x, S.zAxis.y, S.zAxis.z, 0.0};
  const VectorDoubles4 C = {sections.C.x, sections.C.y, sections.C.z, 0.0};
  Vector* const last = out + static_cast<std::int64_t>(end - first) * sections.N - 1;
  for (std::int32_t j = first; j < end; ++j) {
    const double s = sections.s[j];
    const double depth = sections.depth[j];
    const double m = sections.blend[j];
    const Matrix& f = sections.frames[j];
    const Vector& centre = sections.spine[j];
    const VectorDoubles4 X = {f.xAxis.x, f.xAxis.y, f.xAxis.z, 0.0};
    const VectorDoubles4 Y = {f.yAxis.x, f.yAxis.y, f.yAxis.z, 0.0};
    const VectorDoubles4 Z = {f.zAxis.x, f.zAxis.y, f.zAxis.z, 0.0};
    const VectorDoubles4 at = {centre.x, centre.y, centre.z, 0.0};
    for (std::int32_t k = 0; k < sections.N; ++k) {
      const Vector& a = sections.folded[k];
      const VectorDoubles4 folded = {a.x * s, a.y * s, (a.z * s) * depth, 0.0};
      const Vector& b = sections.flat[k];
      const VectorDoubles4 flat = VectorDoubles4{b.x, b.y, b.z, 0.0} * s;
      const VectorDoubles4 blended = (flat - folded) * m + folded;
      const VectorDoubles4 section = SO + SX * blended[0] + SY * blended[1] + SZ * blended[2];
      const VectorDoubles4 point = C + ((X * section[0] + Y * section[1] + Z * section[2]) + at);
      if (out != last) {
        std::memcpy(&out->x, &point, sizeof point);
      } else {
        *out = {point[0], point[1], point[2]};
      }
      ++out;
    }
  }
}
#endif

void WriteSections(const ArcSections& sections, std::int32_t first, std::int32_t end, Vector* out) {
#if HOST_LANES_HAVE_VECTOR_TYPES
  if (host::lanes::Runs(host::lanes::FOUR)) {
    host::lanes::CompiledForFour<WriteSectionsInLanes>(sections, first, end, out);
    return;
  }
#endif
  WriteSectionsPlain(sections, first, end, out);
}

// The two cross-sections of an ArcSweep, folded and flat, and the fold's depth.
struct Sections {
  std::int32_t N = 0;
  std::uint64_t widthBits = 0;
  std::uint64_t foldBits = 0;
  bool made = false;
  std::vector<Vector> folded;
  std::vector<Vector> flat;
  double depth = 0.0;
};

// The sections of N points across `width` folded by `foldAngle`. The strips of one part mostly share
// them (every grass blade, every stigma), so each thread keeps the last ones it made; the arguments are
// compared bit for bit.
const Sections& SectionsOf(std::int32_t N, double width, double foldAngle) {
  thread_local Sections kept;
  const std::uint64_t widthBits = std::bit_cast<std::uint64_t>(width);
  const std::uint64_t foldBits = std::bit_cast<std::uint64_t>(foldAngle);
  if (kept.made && kept.N == N && kept.widthBits == widthBits && kept.foldBits == foldBits) return kept;
  kept.made = false;
  kept.folded.resize(static_cast<std::size_t>(N));
  kept.flat.resize(static_cast<std::size_t>(N));
  double depth = 0.0;
  const double E = foldAngle == 0.0 ? 0.0 : -(width / kPi) * (180.0 / foldAngle);
  // Mended: a fold angle too small to divide by puts the fold's radius E beyond the range of numbers; it
  // folds nothing, as an angle of 0 does.
  const bool folded = foldAngle != 0.0 && std::isfinite(E);
  // The sines and cosines of the fold's angles, which for strips of nearly the same width differ in their
  // last bits only, kept from strip to strip by their bits (as is the quarter turn's).
  thread_local detail::SinCosTable<256> angles;
  double quarterCos;
  double quarterSin;
  detail::TabledSinCos(Rad(90.0), angles, quarterCos, quarterSin);
  const Matrix quarterTurn = host::RotYCosSin(quarterCos, quarterSin);
  for (std::int32_t i = 0; i < N; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Mended: N = 1 would divide 0 by 0; its single cross point sits in the middle, on the spine.
    const double ti = N == 1 ? 0.5 : detail::SingleQuotient(i, N - 1);
    const double xi = (ti * width - width * 0.5) * 2.0;
    kept.flat[at] = {xi, 0.0, 0.0};
    if (!folded) {
      kept.folded[at] = {xi, 0.0, 0.0};
      continue;
    }
    // Mended: a width of 0 would divide 0 by 0; the strip is a point, its fold angle 0.
    const double theta = width == 0.0 ? 0.0 : (ti * width - width * 0.5) * 2.0 * foldAngle / width;
    double cosine;
    double sine;
    detail::TabledSinCos(Rad(theta), angles, cosine, sine);
    const Vector q{E * cosine - E, 0.0, E * sine};
    kept.folded[at] = quarterTurn * q;
    if (depth < std::fabs(kept.folded[at].z)) depth = kept.folded[at].z;
  }
  for (Vector& p : kept.folded) p.z -= depth * 0.5;
  kept.depth = depth;
  kept.N = N;
  kept.widthBits = widthBits;
  kept.foldBits = foldBits;
  kept.made = true;
  return kept;
}

// What depends on the section alone: the profile scale, the depth factor towards the tip and the blend
// from folded to flat of each section j of R.
struct RingValues {
  std::int32_t R = -1;
  std::vector<double> profile;
  std::uint64_t argumentBits[4] = {};
  std::vector<double> scales;
  std::vector<double> depths;
  std::vector<double> blends;
};

// The values of R sections with these arguments. The strips of one part mostly share them (every grass
// blade), so each thread keeps the last ones it made; the arguments, the profile's first R values among
// them, are compared bit for bit.
const RingValues& RingValuesOf(std::int32_t R, const FloatArray& profile, double profileAmount, double tipFactor,
                               double fadeStart, double fadeEnd) {
  thread_local RingValues kept;
  const std::uint64_t bits[4] = {std::bit_cast<std::uint64_t>(profileAmount), std::bit_cast<std::uint64_t>(tipFactor),
                                 std::bit_cast<std::uint64_t>(fadeStart), std::bit_cast<std::uint64_t>(fadeEnd)};
  // The profile values the sections read: the first R, fewer when the profile is shorter.
  const auto read = static_cast<std::size_t>(std::min<std::int64_t>(R, profile.Count()));
  const bool same = kept.R == R && kept.profile.size() == read &&
                    std::memcmp(kept.argumentBits, bits, sizeof bits) == 0 &&
                    (read == 0 || std::memcmp(kept.profile.data(), profile.Data(), read * sizeof(double)) == 0);
  if (same) return kept;
  kept.R = -1;
  kept.profile.assign(profile.Data(), profile.Data() + read);
  kept.scales.resize(static_cast<std::size_t>(R));
  kept.depths.resize(static_cast<std::size_t>(R));
  kept.blends.resize(static_cast<std::size_t>(R));
  for (std::int32_t j = 0; j < R; ++j) {
    const double tj = detail::SingleQuotient(j, R);
    const double factor = j < profile.Count() ? profile[j] : 1.0;  // mended: a missing value counts as 1.0
    const auto at = static_cast<std::size_t>(j);
    kept.scales[at] = shapeworks::Lerp(1.0, factor, profileAmount);
    kept.depths[at] = shapeworks::Lerp(1.0, -tipFactor, tj);
    kept.blends[at] = shapeworks::MapRangeClamped(tj, fadeStart, std::max(fadeEnd, fadeStart + 0.01), 0.0, 1.0);
  }
  std::memcpy(kept.argumentBits, bits, sizeof bits);
  kept.R = R;
  return kept;
}

// The template ring of N > 0 points and `radius` with RingSweep's start angle; nullptr when memory cannot
// hold it. The tubes of one part share their sides and radius, so each thread keeps the last ring it made;
// the radius is compared bit for bit.
const Vector* TemplateRingOf(std::int32_t N, double radius) {
  thread_local std::int32_t points = -1;
  thread_local std::uint64_t radiusBits = 0;
  thread_local std::vector<Vector> ring;
  const auto bits = std::bit_cast<std::uint64_t>(radius);
  if (points == N && radiusBits == bits) return ring.data();
  points = -1;
  try {
    ring.resize(static_cast<std::size_t>(N));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  detail::WriteTemplateRing(N, radius, detail::RingStartAngle(N), ring.data());
  points = N;
  radiusBits = bits;
  return ring.data();
}

// The section rotation of an ArcSweep, RotY of `sectionAngle` degrees. The strips of one part share the
// angle, so each thread keeps the last turn it made; the angle is compared bit for bit.
Matrix SectionTurn(double sectionAngle) {
  thread_local bool made = false;
  thread_local std::uint64_t angleBits = 0;
  thread_local Matrix kept;
  const auto bits = std::bit_cast<std::uint64_t>(sectionAngle);
  if (made && angleBits == bits) return kept;
  kept = host::RotY(Rad(sectionAngle));
  angleBits = bits;
  made = true;
  return kept;
}

// The reference vector of RingSweepB's rings, the same for every ring: blended, normalised by division,
// turned about Y. The tubes of one part share their arguments, so each thread keeps the last one it made;
// the arguments are compared bit for bit.
Vector TurnedUp(double frameBlend, double frameAngle) {
  thread_local bool made = false;
  thread_local std::uint64_t blendBits = 0;
  thread_local std::uint64_t angleBits = 0;
  thread_local Vector kept;
  const auto blend = std::bit_cast<std::uint64_t>(frameBlend);
  const auto angle = std::bit_cast<std::uint64_t>(frameAngle);
  if (made && blendBits == blend && angleBits == angle) return kept;
  Vector up = shapeworks::LerpVector({0.01, 0.01, 1.0}, {0.01, 1.0, 0.01}, frameBlend);
  const double upLength = host::Length(up);
  up = upLength == 0.0 ? Vector{} : up / upLength;
  kept = host::RotY(Rad(frameAngle)) * up;
  blendBits = blend;
  angleBits = angle;
  made = true;
  return kept;
}

// The taper factor of every ring j of a RingSweepB of R rings, Lerp(1, pow(1 - j/(R - 2), e), amount) with
// the quotient in single precision; the collapsed last ring keeps the one before it. The tubes of one part
// share their arguments, so each thread keeps the last table it made; the arguments are compared bit for
// bit. nullptr when memory cannot hold the table.
const double* RingTapers(std::int32_t R, double e, double taperAmount) {
  thread_local std::int32_t rings = -1;
  thread_local std::uint64_t exponentBits = 0;
  thread_local std::uint64_t amountBits = 0;
  thread_local std::vector<double> tapers;
  const auto exponent = std::bit_cast<std::uint64_t>(e);
  const auto amount = std::bit_cast<std::uint64_t>(taperAmount);
  if (rings == R && exponentBits == exponent && amountBits == amount) return tapers.data();
  rings = -1;
  try {
    tapers.resize(static_cast<std::size_t>(R));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  double f = 1.0;
  for (std::int32_t j = 0; j + 1 < R; ++j) {
    const float q = static_cast<float>(j) / static_cast<float>(R - 2);
    const double u = static_cast<double>(1.0f - q);
    f = shapeworks::Lerp(1.0, portable::Pow(u, e), taperAmount);
    tapers[static_cast<std::size_t>(j)] = f;
  }
  tapers[static_cast<std::size_t>(R - 1)] = f;
  rings = R;
  exponentBits = exponent;
  amountBits = amount;
  return tapers.data();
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
  const Vector* templateRing = TemplateRingOf(N, radius);
  if (templateRing == nullptr) return result;

  const VectorArray D = shapeworks::PolylineDirections(path);
  if (D.Count() != n) return result;

  const Vector turnedUp = TurnedUp(frameBlend, frameAngle);
  const double e = static_cast<double>(static_cast<float>(taperExponent));
  // The frame of every ring (ring j of the path's n points, the collapsed last ring that of point n - 1),
  // made side by side in storage each thread keeps for its sweeps. The last direction repeats the one
  // before it: a direction that is bit for bit the one before it takes that one's frame, which is the
  // frame it would get.
  thread_local std::vector<Vector> sides;
  thread_local std::vector<Matrix> frames;
  sides.resize(static_cast<std::size_t>(n));
  frames.resize(static_cast<std::size_t>(n));
  const std::int64_t made = std::memcmp(&D[n - 1], &D[n - 2], sizeof(Vector)) == 0 ? n - 1 : n;
  for (std::int64_t j = 0; j < made; ++j) sides[static_cast<std::size_t>(j)] = host::Cross(D[j], turnedUp);
  detail::FramesOfDirections(D.Span().first(static_cast<std::size_t>(made)), sides, frames);
  if (made < n) frames[static_cast<std::size_t>(n - 1)] = frames[static_cast<std::size_t>(n - 2)];

  // Ring j: the template ring tapered (the collapsed last ring: the tapered points of the ring before it
  // multiplied by 0.0), oriented, moved to its centre.
  const double* tapers = RingTapers(R, e, taperAmount);
  if (tapers == nullptr) return result;
  const detail::SweepRings rings{templateRing, N, R, n, tapers, frames.data(), path.Data()};
  if (Vector* out = detail::AppendRoom(result, static_cast<std::int64_t>(R) * N)) {
    detail::WriteRings(rings, 0, R, out);
    return result;
  }
  // Without room for all rings at once, as many rings as there is room for, one at a time.
  for (std::int32_t j = 0; j < R; ++j) {
    Vector* out = detail::AppendRoom(result, N);
    if (out == nullptr) break;
    detail::WriteRings(rings, j, j + 1, out);
  }
  return result;
}

bool RingSweepsB(const Vector* paths, std::int64_t n, std::int64_t count, std::int32_t N, double radius,
                 double taperAmount, double taperExponent, double frameBlend, double frameAngle, Vector* r_points) {
  if (N <= 0 || n < 2 || n > kMaxRings || count < 0) return false;
  if (count == 0) return true;
  const std::int32_t R = static_cast<std::int32_t>(n + 1);
  const Vector* templateRing = TemplateRingOf(N, radius);
  if (templateRing == nullptr) return false;
  const Vector turnedUp = TurnedUp(frameBlend, frameAngle);
  const double e = static_cast<double>(static_cast<float>(taperExponent));
  const double* tapers = RingTapers(R, e, taperAmount);
  if (tapers == nullptr) return false;

  // The directions of all paths at once, as PolylineDirections gives each path's: the segment from one
  // path's last point to the next path's first is taken over by the path's last direction, which repeats
  // the one before it. Its frame, too, repeats that one's, so only the n - 1 first directions of every
  // path take a frame, all paths' side by side in one call; each frame is the one RingSweepB makes.
  const std::int64_t points = n * count;
  const std::int64_t made = (n - 1) * count;
  thread_local std::vector<Vector> directions;
  thread_local std::vector<Vector> madeDirections;
  thread_local std::vector<Vector> sides;
  thread_local std::vector<Matrix> madeFrames;
  thread_local std::vector<Matrix> frames;
  try {
    directions.resize(static_cast<std::size_t>(points));
    madeDirections.resize(static_cast<std::size_t>(made));
    sides.resize(static_cast<std::size_t>(made));
    madeFrames.resize(static_cast<std::size_t>(made));
    frames.resize(static_cast<std::size_t>(points));
  } catch (const std::bad_alloc&) {
    return false;
  }
  detail::SegmentDirections(paths, points, directions.data());
  for (std::int64_t t = 0; t < count; ++t) {
    for (std::int64_t j = 0; j + 1 < n; ++j) {
      const Vector& d = directions[static_cast<std::size_t>(t * n + j)];
      madeDirections[static_cast<std::size_t>(t * (n - 1) + j)] = d;
      sides[static_cast<std::size_t>(t * (n - 1) + j)] = host::Cross(d, turnedUp);
    }
  }
  detail::FramesOfDirections(madeDirections, sides, madeFrames);
  for (std::int64_t t = 0; t < count; ++t) {
    for (std::int64_t j = 0; j + 1 < n; ++j) {
      frames[static_cast<std::size_t>(t * n + j)] = madeFrames[static_cast<std::size_t>(t * (n - 1) + j)];
    }
    frames[static_cast<std::size_t>(t * n + n - 1)] = frames[static_cast<std::size_t>(t * n + n - 2)];
  }
  for (std::int64_t t = 0; t < count; ++t) {
    const detail::SweepRings rings{templateRing, N, R, n, tapers, frames.data() + t * n, paths + t * n};
    detail::WriteRings(rings, 0, R, r_points + t * R * N);
  }
  return true;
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
  const Sections& cross = SectionsOf(N, width, foldAngle);
  const double depth = cross.depth;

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
  const Matrix S = SectionTurn(sectionAngle);

  // 6. Cross-sections, each written straight into the result: point k of section j is the section point
  // oriented by the frame as OrientPoints orients it, plus the spine point, plus C. What depends on the
  // section alone is formed first, section by section.
  const RingValues& rings = RingValuesOf(R, profile, profileAmount, tipFactor, fadeStart, fadeEnd);
  const ArcSections sections{cross.folded.data(), cross.flat.data(), N, rings.scales.data(), rings.depths.data(), rings.blends.data(),
                             frames.data(), spine.Data(), S, C};
  if (Vector* out = detail::AppendRoom(result, static_cast<std::int64_t>(R) * N)) {
    WriteSections(sections, 0, R, out);
    return result;
  }
  // Without room for all sections at once, as many sections as there is room for, one at a time.
  for (std::int32_t j = 0; j < R; ++j) {
    Vector* out = detail::AppendRoom(result, N);
    if (out == nullptr) break;
    WriteSections(sections, j, j + 1, out);
  }
  return result;
}

}  // namespace shapeworks::ops
