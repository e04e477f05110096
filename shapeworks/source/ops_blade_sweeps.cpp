// Blade and stem sweeps. Lerp, LerpVector (once per new reference vector), MapRangeClamped, DegreesToRadians and
// PolylineDirections are reached through the client side, like every caller of the table.
//
// As in ops_tube_sweeps.cpp, the frames of all rings or cross-sections are made side by side first, each
// point is oriented as OrientPoints orients it, with the same frame and the same arithmetic, and written
// straight into the result; values that depend only on the ring are computed once per ring, and a
// section's blend of folded and flat points takes LerpVector's arithmetic in place (detail::Lerped).
// ArcSweep writes its sections a group of points side by side in eight or four lanes where the processor has
// them, RingSweepB its rings through the tube sweeps' writer (detail::WriteRings).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "portable_math/portable_math.h"
#include "host/allocator.h"
#include "host/lanes/compiled_for.h"
#include "host/lanes/eight.h"
#include "host/lanes/lane_types.h"
#include "host/lanes/processor.h"
#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"

namespace shapeworks::ops {
namespace {

constexpr std::int64_t kMaxRings = std::numeric_limits<std::int32_t>::max() - 1;
constexpr double kPi = 3.141592653589793;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The frames ArcSweeps makes side by side, at most.
constexpr std::int64_t kFramesPerGroup = 256;

// The working arrays the sweeps make their frames in, which each thread keeps from one sweep to the next:
// the paths' segments, the directions and side vectors the frames are made from, and the frames.
struct FrameArrays {
  std::vector<Vector> segments;
  std::vector<Vector> directions;
  std::vector<Vector> sides;
  std::vector<Matrix> frames;
};

// This thread's frame arrays, sized for `segmentCount` segments and `frameCount` frames. Throws
// std::bad_alloc, which the table's guard answers, when memory runs out.
FrameArrays& ThreadFrameArrays(std::size_t segmentCount, std::size_t frameCount) {
  FrameArrays& arrays = detail::ThreadScratch<FrameArrays>();
  arrays.segments.resize(segmentCount);
  arrays.directions.resize(frameCount);
  arrays.sides.resize(frameCount);
  arrays.frames.resize(frameCount);
  return arrays;
}

// The frames of many paths side by side, one per point, which RingSweepsB makes from the frame arrays.
struct PathFrames {
  std::vector<Matrix> frames;
};

double Rad(double degrees) {
  return shapeworks::DegreesToRadians(degrees);
}

// The cross-sections of one ArcSweep: point k of section j blends the folded point folded[k] (scaled by
// s[j], its z by depth[j]) into the flat one flat[k] (scaled by s[j]) by blend[j], turns the blend by the
// section rotation S, orients it by frames[j] and moves it to spine[j] plus the centring offset C. The
// sections from `framed` on, whose directions repeat the one before them, take the last of the frames.
struct ArcSections {
  const Vector* folded;
  const Vector* flat;
  std::int32_t N;
  const double* s;
  const double* depth;
  const double* blend;
  const Matrix* frames;
  std::int32_t framed;
  const Vector* spine;
  Matrix S;
  Vector C;
  // The folded and flat points again, eight at a time component by component: the x, y and z of eight
  // folded points, then of the eight flat ones, 48 values a group (the lanes past N zero), from which a
  // writer of four or eight lanes reads its points' components whole.
  const double* across;
  // Whether S turns nothing and every blend is finite (TurnsNothing, BlendsFinite): S * e is then +0 + e.
  bool turnless;
};

// Whether the section rotation S turns nothing, to the bit: an offset of +0 and unit axes (1 on the
// diagonal, zeros of either sign beside it), as RotY gives for 0 degrees. Each component of S * e is then
// ((+0 + 1 * e_c) + 0 * e_a) + 0 * e_b: the first sum, +0 + e_c, is never -0, and adding the products
// 0 * e_a and 0 * e_b, zeros while e_a and e_b are finite, leaves it as it is; so wherever the blend e is
// finite, S * e is +0 + e, bit for bit.
bool TurnsNothing(const Matrix& S) {
  const auto positiveZero = [](double v) { return std::bit_cast<std::uint64_t>(v) == 0; };
  return positiveZero(S.offset.x) && positiveZero(S.offset.y) && positiveZero(S.offset.z) && S.xAxis.x == 1.0 &&
         S.yAxis.y == 1.0 && S.zAxis.z == 1.0 && S.xAxis.y == 0.0 && S.xAxis.z == 0.0 && S.yAxis.x == 0.0 &&
         S.yAxis.z == 0.0 && S.zAxis.x == 0.0 && S.zAxis.y == 0.0;
}

// Whether every blend of a sweep is finite, from bounds: with every component of the section points at
// most `largest` in size and every section's |s| * max(1, |depth|) * (1 + |blend|) at most `largestScale`,
// a blend's components are at most about 2 * largest * largestScale, below 2e300 for bounds below 1e150.
constexpr double kFiniteBlendBound = 1e150;
bool BlendsFinite(double largest, double largestScale) {
  return largest < kFiniteBlendBound && largestScale < kFiniteBlendBound;
}

// The values of `across` for the N points `folded` and `flat`, to r_across (room for SectionGroups(N) * 48):
// eight points a group, so that a writer of eight lanes reads a group's components whole and one of four
// each half of one.
constexpr std::int32_t kSectionGroup = 8;
constexpr std::int32_t SectionGroups(std::int32_t N) { return (N + kSectionGroup - 1) / kSectionGroup; }
void LayAcross(const Vector* folded, const Vector* flat, std::int32_t N, double* r_across) {
  for (std::int32_t q = 0; q < SectionGroups(N); ++q) {
    double* group = r_across + static_cast<std::ptrdiff_t>(q) * 6 * kSectionGroup;
    for (std::int32_t i = 0; i < kSectionGroup; ++i) {
      const std::int32_t k = q * kSectionGroup + i;
      const Vector a = k < N ? folded[k] : Vector{};
      const Vector b = k < N ? flat[k] : Vector{};
      const double values[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
      for (int c = 0; c < 6; ++c) group[c * kSectionGroup + i] = values[c];
    }
  }
}

// What the section point formula takes, spread over the lanes of D (a double, or a vector of lanes): the
// section rotation S and the centring offset C, the same for every section of a sweep, ...
template <typename D>
struct TurnLanes {
  D offset[3];
  D xAxis[3];
  D yAxis[3];
  D zAxis[3];
  D C[3];
};
// ... and what one section's points share: its scale, depth factor and blend, the axes of its frame and
// its spine point.
template <typename D>
struct SectionLanes {
  D s;
  D depth;
  D m;
  D X[3];
  D Y[3];
  D Z[3];
  D at[3];
};

// The section point of the folded point a and the flat point b (x, y, z), lane by lane: both scaled by s,
// a's z by the depth factor, blended by m as LerpVector blends, turned by S as a Matrix turns a point
// (where `turnless`, +0 + e, the same bits: see TurnsNothing), oriented as OrientPoints orients it, moved
// to the spine point and by C. Every width runs this one formula, so each lane's point has the bits of
// the plain loop's.
template <typename D>
[[gnu::always_inline]] inline void SectionPoint(const TurnLanes<D>& turn, const SectionLanes<D>& section,
                                                const D (&a)[3], const D (&b)[3], bool turnless, D (&r_point)[3]) {
  const D fx = a[0] * section.s;
  const D fy = a[1] * section.s;
  const D fz = (a[2] * section.s) * section.depth;
  const D lx = b[0] * section.s;
  const D ly = b[1] * section.s;
  const D lz = b[2] * section.s;
  const D e[3] = {(lx - fx) * section.m + fx, (ly - fy) * section.m + fy, (lz - fz) * section.m + fz};
  D c[3] = {turn.offset[0] + e[0], turn.offset[1] + e[1], turn.offset[2] + e[2]};
  if (!turnless) {
    for (int axis = 0; axis < 3; ++axis) {
      c[axis] = ((turn.offset[axis] + turn.xAxis[axis] * e[0]) + turn.yAxis[axis] * e[1]) + turn.zAxis[axis] * e[2];
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    r_point[axis] = turn.C[axis] +
                    (((section.X[axis] * c[0] + section.Y[axis] * c[1]) + section.Z[axis] * c[2]) + section.at[axis]);
  }
}

// The x, y and z of `v` each in every lane of r_lanes[0], [1] and [2], for the lanes L (host::lanes::Lanes
// of a width).
template <typename L>
[[gnu::always_inline]] inline void SpreadVector(const Vector& v, typename L::Doubles (&r_lanes)[3]) {
  L::Splat(v.x, r_lanes[0]);
  L::Splat(v.y, r_lanes[1]);
  L::Splat(v.z, r_lanes[2]);
}

// The rotation and offset of `sections` spread over the lanes L.
template <typename L>
[[gnu::always_inline]] inline void SpreadTurn(const ArcSections& sections, TurnLanes<typename L::Doubles>& r_turn) {
  SpreadVector<L>(sections.S.offset, r_turn.offset);
  SpreadVector<L>(sections.S.xAxis, r_turn.xAxis);
  SpreadVector<L>(sections.S.yAxis, r_turn.yAxis);
  SpreadVector<L>(sections.S.zAxis, r_turn.zAxis);
  SpreadVector<L>(sections.C, r_turn.C);
}

// Section j of `sections` spread over the lanes L.
template <typename L>
[[gnu::always_inline]] inline void SpreadSection(const ArcSections& sections, std::int32_t j,
                                                 SectionLanes<typename L::Doubles>& r_section) {
  const Matrix& f = sections.frames[std::min(j, sections.framed - 1)];
  L::Splat(sections.s[j], r_section.s);
  L::Splat(sections.depth[j], r_section.depth);
  L::Splat(sections.blend[j], r_section.m);
  SpreadVector<L>(f.xAxis, r_section.X);
  SpreadVector<L>(f.yAxis, r_section.Y);
  SpreadVector<L>(f.zAxis, r_section.Z);
  SpreadVector<L>(sections.spine[j], r_section.at);
}

// Writes sections [first, end) to `out`, W points of a section side by side in W lanes (1, 4 or 8), their
// x, y and z in vectors of their own: every lane does the plain loop's products and sums for its point, in
// the same order, with the section's values spread over the lanes. (With a point's x, y and z side by side
// instead, each product waited for a lane spread over the vector, and the long chain of one point after
// another kept the processor's queues full.) Where `turnless`, a blend is turned by S as +0 + e, the same
// bits (see TurnsNothing).
template <int W>
[[gnu::always_inline]] inline void WriteSectionsInGroups(const ArcSections& sections, std::int32_t first,
                                                         std::int32_t end, bool turnless, Vector* out) {
  using L = host::lanes::Lanes<W>;
  using D = typename L::Doubles;
  TurnLanes<D> turn;
  SpreadTurn<L>(sections, turn);
  const std::int32_t N = sections.N;
  const Vector* const folded = sections.folded;
  const Vector* const flat = sections.flat;
  for (std::int32_t j = first; j < end; ++j) {
    // Value-initialised: the compiler takes the four-lane spread for a read of what it writes.
    SectionLanes<D> section{};
    SpreadSection<L>(sections, j, section);
    Vector* const row = out + static_cast<std::int64_t>(j - first) * N;
    for (std::int32_t k = 0; k < N; k += W) {
      D a[3];
      D b[3];
      if constexpr (W == 1) {
        // One point, read where it is (through `across` it took a tenth longer).
        a[0] = folded[k].x;
        a[1] = folded[k].y;
        a[2] = folded[k].z;
        b[0] = flat[k].x;
        b[1] = flat[k].y;
        b[2] = flat[k].z;
      } else {
        // Points k to k + W - 1 within their group of eight: the folded points' x, y and z, then the flat ones'.
        const double* group = sections.across +
                              static_cast<std::ptrdiff_t>(k / kSectionGroup) * 6 * kSectionGroup + k % kSectionGroup;
        for (int axis = 0; axis < 3; ++axis) {
          L::Load(group + axis * kSectionGroup, a[axis]);
          L::Load(group + (3 + axis) * kSectionGroup, b[axis]);
        }
      }
      D p[3];
      SectionPoint(turn, section, a, b, turnless, p);
      L::StorePoints(p, std::min(W, N - k), &row[k].x);
    }
  }
}

#if HOST_LANES_HAVE_EIGHT
// Where the lanes of WriteSectionPairsInEights take their values for sections of N = 3 or 4 points: lane
// l is point l % N of the pair's section l / N, the lanes from 2N counted with the second section (they
// are never stored).
struct PairLanes {
  std::int64_t point[8];     // the point's lane in a group of `across`
  std::int64_t section[8];   // the section's among two values side by side
  std::int64_t frame[8][8];  // frame component c: lane c of the first section's eight frame values, or 8 + c
  std::int64_t spine[3][8];  // the spine point's axis among the two sections' six values
  std::uint8_t second;       // the lanes of the second section
};
constexpr PairLanes MakePairLanes(int N) {
  PairLanes lanes{};
  for (int l = 0; l < 8; ++l) {
    const int section = l < N ? 0 : 1;
    lanes.point[l] = l % N;
    lanes.section[l] = section;
    for (int c = 0; c < 8; ++c) lanes.frame[c][l] = 8 * section + c;
    for (int axis = 0; axis < 3; ++axis) lanes.spine[axis][l] = 3 * section + axis;
    if (section == 1) lanes.second = static_cast<std::uint8_t>(lanes.second | (1u << l));
  }
  return lanes;
}
constexpr PairLanes kPairLanes[2] = {MakePairLanes(3), MakePairLanes(4)};

// WriteSectionsInGroups for sections of three or four points, two sections side by side in eight lanes
// (in groups of four a section's values were spread over lanes of which three or four worked): each lane
// takes its section's values and its point's, and the pair's points, consecutive in the output, are
// stored whole. Flattened, as InEightLanes is, so that the spreads over Lanes<8> are inlined here.
[[HOST_LANES_EIGHT_KERNEL, gnu::flatten]] void WriteSectionPairsInEights(const ArcSections& sections,
                                                                         std::int32_t first, std::int32_t end,
                                                                         Vector* out) {
  using host::lanes::Doubles8;
  using host::lanes::Mask8;
  using host::lanes::Order8;
  using host::lanes::Pick;
  using L = host::lanes::Lanes<8>;
  using D = L::Doubles;
  const std::int32_t N = sections.N;
  const PairLanes& lanes = kPairLanes[N - 3];
  const Order8 section = Order8::Load(lanes.section);
  const Mask8 second{lanes.second};
  TurnLanes<D> turn;
  SpreadTurn<L>(sections, turn);
  // The folded points' x, y and z, then the flat points', of each lane's point.
  const Order8 point = Order8::Load(lanes.point);
  const double* group = sections.across;
  D a[3];
  D b[3];
  for (int axis = 0; axis < 3; ++axis) {
    a[axis] = Pick(point, Doubles8::Load(group + axis * kSectionGroup)).v;
    b[axis] = Pick(point, Doubles8::Load(group + (3 + axis) * kSectionGroup)).v;
  }
  const Doubles8 none = Doubles8::Zero();
  for (std::int32_t j = first; j < end; j += 2) {
    const std::int32_t pair = std::min(2, end - j);
    const Mask8 taken = Mask8::First(static_cast<std::size_t>(pair));
    SectionLanes<D> lanesOf;
    lanesOf.s = Pick(section, Doubles8::LoadTaken(taken, sections.s + j, none)).v;
    lanesOf.depth = Pick(section, Doubles8::LoadTaken(taken, sections.depth + j, none)).v;
    lanesOf.m = Pick(section, Doubles8::LoadTaken(taken, sections.blend + j, none)).v;
    // The frame's axes but the last component from its eight values from xAxis.x on.
    const Matrix& f0 = sections.frames[std::min(j, sections.framed - 1)];
    const Matrix& f1 = sections.frames[std::min(j + pair - 1, sections.framed - 1)];
    const Doubles8 F0 = Doubles8::Load(&f0.xAxis.x);
    const Doubles8 F1 = Doubles8::Load(&f1.xAxis.x);
    for (int axis = 0; axis < 3; ++axis) {
      lanesOf.X[axis] = Pick(Order8::Load(lanes.frame[axis]), F0, F1).v;
      lanesOf.Y[axis] = Pick(Order8::Load(lanes.frame[3 + axis]), F0, F1).v;
    }
    lanesOf.Z[0] = Pick(Order8::Load(lanes.frame[6]), F0, F1).v;
    lanesOf.Z[1] = Pick(Order8::Load(lanes.frame[7]), F0, F1).v;
    lanesOf.Z[2] = host::lanes::Select(second, Doubles8::Splat(f1.zAxis.z), Doubles8::Splat(f0.zAxis.z)).v;
    const Doubles8 at =
        Doubles8::LoadTaken(Mask8::First(static_cast<std::size_t>(3 * pair)), &sections.spine[j].x, none);
    for (int axis = 0; axis < 3; ++axis) lanesOf.at[axis] = Pick(Order8::Load(lanes.spine[axis]), at).v;
    D p[3];
    SectionPoint(turn, lanesOf, a, b, sections.turnless, p);
    L::StorePoints(p, pair * N, &out[static_cast<std::int64_t>(j - first) * N].x);
  }
}
#endif

// The sections one point at a time, always turned by S (never by the turnless shortcut), so that the lane
// tests check the shortcut of the vector paths against it. Built on its own, not inlined into the
// dispatch: there the registers for the wider paths' arguments crowded its loop.
[[gnu::noinline]] void WriteSectionsOneByOne(const ArcSections& sections, std::int32_t first, std::int32_t end,
                                             Vector* out) {
  WriteSectionsInGroups<1>(sections, first, end, false, out);
}

void WriteSections(const ArcSections& sections, std::int32_t first, std::int32_t end, Vector* out) {
#if HOST_LANES_HAVE_EIGHT
  if (host::lanes::Runs(host::lanes::kEight)) {
    // Of fewer than five points, most of a section's eight lanes would work for nothing.
    if (sections.N > host::lanes::kFour) {
      host::lanes::InEightLanes<WriteSectionsInGroups<8>>(sections, first, end, sections.turnless, out);
      return;
    }
    if (sections.N >= 3) {
      WriteSectionPairsInEights(sections, first, end, out);
      return;
    }
  }
#endif
#if HOST_LANES_HAVE_VECTOR_TYPES
  if (host::lanes::Runs(host::lanes::kFour)) {
    host::lanes::CompiledForFour<WriteSectionsInGroups<4>>(sections, first, end, sections.turnless, out);
    return;
  }
#endif
  WriteSectionsOneByOne(sections, first, end, out);
}

// The two cross-sections of an ArcSweep, folded and flat, and the fold's depth.
struct Sections {
  std::int32_t N = 0;
  std::uint64_t widthBits = 0;
  std::uint64_t foldBits = 0;
  bool made = false;
  std::vector<Vector> folded;
  std::vector<Vector> flat;
  std::vector<double> across;  // ArcSections::across
  double depth = 0.0;
  double largest = 0.0;  // the largest size of a component of the points, infinite for one not finite
};

// The sections of N points across `width` folded by `foldAngle`. The strips of one part mostly share
// them (every grass blade, every stigma), so each thread keeps the last ones it made; the arguments are
// compared bit for bit.
const Sections& SectionsOf(std::int32_t N, double width, double foldAngle) {
  Sections& kept = detail::ThreadScratch<Sections>();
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
  detail::SinCosTable<256>& angles = detail::ThreadScratch<detail::SinCosTable<256>>();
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
  kept.across.resize(static_cast<std::size_t>(SectionGroups(N)) * 6 * kSectionGroup);
  LayAcross(kept.folded.data(), kept.flat.data(), N, kept.across.data());
  // Summed in a local, which the compiler keeps in a register: the kept sections' own member would be
  // stored and read back for every component, as the points' stores may alias it.
  double largest = 0.0;
  for (const std::vector<Vector>* points : {&kept.folded, &kept.flat}) {
    for (const Vector& p : *points) {
      for (const double c : {p.x, p.y, p.z}) largest = std::isfinite(c) ? std::max(largest, std::fabs(c)) : kInfinity;
    }
  }
  kept.largest = largest;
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
  // The largest |scale| * max(1, |depth|) * (1 + |blend|) of a section, infinite for one not finite.
  double largestScale = 0.0;
};

// The values of R sections with these arguments. The strips of one part mostly share them (every grass
// blade), so each thread keeps the last ones it made; the arguments, the profile's first R values among
// them, are compared bit for bit.
const RingValues& RingValuesOf(std::int32_t R, const FloatArray& profile, double profileAmount, double tipFactor,
                               double fadeStart, double fadeEnd) {
  RingValues& kept = detail::ThreadScratch<RingValues>();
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
  kept.largestScale = 0.0;
  for (std::size_t j = 0; j < static_cast<std::size_t>(R); ++j) {
    const double scale =
        std::fabs(kept.scales[j]) * std::max(1.0, std::fabs(kept.depths[j])) * (1.0 + std::fabs(kept.blends[j]));
    kept.largestScale = std::isfinite(scale) ? std::max(kept.largestScale, scale) : kInfinity;
  }
  std::memcpy(kept.argumentBits, bits, sizeof bits);
  kept.R = R;
  return kept;
}

// The template ring of N > 0 points and `radius` with RingSweep's start angle; nullptr when memory cannot
// hold it. The tubes of one part share their sides and radius, so each thread keeps the last ring it made;
// the radius is compared bit for bit.
const Vector* TemplateRingOf(std::int32_t N, double radius) {
  struct Kept : detail::KeptByBits<std::vector<Vector>, 2> {};
  const std::vector<Vector>* ring = detail::ThreadScratch<Kept>().For(
      {static_cast<std::uint64_t>(N), std::bit_cast<std::uint64_t>(radius)}, [&](std::vector<Vector>& r_ring) {
        if (!detail::ResizedOrReported(r_ring, static_cast<std::size_t>(N))) return false;
        detail::WriteTemplateRing(N, radius, detail::RingStartAngle(N), r_ring.data());
        return true;
      });
  return ring == nullptr ? nullptr : ring->data();
}

// The section rotation of an ArcSweep, RotY of `sectionAngle` degrees. The strips of one part share the
// angle, so each thread keeps the last turn it made; the angle is compared bit for bit.
Matrix SectionTurn(double sectionAngle) {
  struct Kept : detail::KeptByBits<Matrix, 1> {};
  return *detail::ThreadScratch<Kept>().For({std::bit_cast<std::uint64_t>(sectionAngle)}, [&](Matrix& r_turn) {
    r_turn = host::RotY(Rad(sectionAngle));
    return true;
  });
}

// The reference vector of RingSweepB's rings, the same for every ring: blended, normalised by division,
// turned about Y. The tubes of one part share their arguments, so each thread keeps the last one it made;
// the arguments are compared bit for bit.
Vector TurnedUp(double frameBlend, double frameAngle) {
  struct Kept : detail::KeptByBits<Vector, 2> {};
  return *detail::ThreadScratch<Kept>().For(
      {std::bit_cast<std::uint64_t>(frameBlend), std::bit_cast<std::uint64_t>(frameAngle)}, [&](Vector& r_up) {
        Vector up = shapeworks::LerpVector({0.01, 0.01, 1.0}, {0.01, 1.0, 0.01}, frameBlend);
        const double upLength = host::Length(up);
        up = upLength == 0.0 ? Vector{} : up / upLength;
        r_up = host::RotY(Rad(frameAngle)) * up;
        return true;
      });
}

// The taper factor of every ring j of a RingSweepB of R rings, Lerp(1, pow(1 - j/(R - 2), e), amount) with
// the quotient in single precision; the collapsed last ring keeps the one before it. The tubes of one part
// share their arguments, so each thread keeps the last table it made; the arguments are compared bit for
// bit. nullptr when memory cannot hold the table.
const double* RingTapers(std::int32_t R, double e, double taperAmount) {
  struct Kept : detail::KeptByBits<std::vector<double>, 3> {};
  const std::vector<double>* tapers = detail::ThreadScratch<Kept>().For(
      {static_cast<std::uint64_t>(R), std::bit_cast<std::uint64_t>(e), std::bit_cast<std::uint64_t>(taperAmount)},
      [&](std::vector<double>& r_tapers) {
        if (!detail::ResizedOrReported(r_tapers, static_cast<std::size_t>(R))) return false;
        double f = 1.0;
        for (std::int32_t j = 0; j + 1 < R; ++j) {
          const float q = static_cast<float>(j) / static_cast<float>(R - 2);
          const double u = static_cast<double>(1.0f - q);
          f = shapeworks::Lerp(1.0, portable::Pow(u, e), taperAmount);
          r_tapers[static_cast<std::size_t>(j)] = f;
        }
        r_tapers[static_cast<std::size_t>(R - 1)] = f;
        return true;
      });
  return tapers == nullptr ? nullptr : tapers->data();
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
  FrameArrays& work = ThreadFrameArrays(0, static_cast<std::size_t>(n));
  std::vector<Vector>& sides = work.sides;
  std::vector<Matrix>& frames = work.frames;
  const std::int64_t made = std::memcmp(&D[n - 1], &D[n - 2], sizeof(Vector)) == 0 ? n - 1 : n;
  for (std::int64_t j = 0; j < made; ++j) sides[static_cast<std::size_t>(j)] = host::Cross(D[j], turnedUp);
  detail::FramesOfDirections(D.Span().first(static_cast<std::size_t>(made)), sides, frames);
  if (made < n) frames[static_cast<std::size_t>(n - 1)] = frames[static_cast<std::size_t>(n - 2)];

  // Ring j: the template ring tapered (the collapsed last ring: the tapered points of the ring before it
  // multiplied by 0.0), oriented, moved to its centre.
  const double* tapers = RingTapers(R, e, taperAmount);
  if (tapers == nullptr) return result;
  const detail::SweepRings rings{templateRing, N, R, n, tapers, frames.data(), path.Data()};
  detail::AppendRows(result, R, N,
                     [&](std::int32_t first, std::int32_t end, Vector* out) { detail::WriteRings(rings, first, end, out); });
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
  FrameArrays& work = ThreadFrameArrays(static_cast<std::size_t>(points), static_cast<std::size_t>(made));
  std::vector<Vector>& directions = work.segments;
  std::vector<Vector>& madeDirections = work.directions;
  std::vector<Vector>& sides = work.sides;
  std::vector<Matrix>& madeFrames = work.frames;
  // Each path's frames side by side, its last repeating the one before it.
  std::vector<Matrix>& frames = detail::ThreadScratch<PathFrames>().frames;
  frames.resize(static_cast<std::size_t>(points));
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
  // each thread keeps for its sweeps). The last direction repeats the one before it: a direction that is
  // bit for bit the one before it takes that one's frame, which is the frame it would get.
  const VectorArray D = shapeworks::PolylineDirections(spine);
  if (D.Count() != spineCount) return result;
  const Vector up0 = frame * Vector{1.0, 0.0, 0.0};
  const std::int32_t framed = std::memcmp(&D[R - 1], &D[R - 2], sizeof(Vector)) == 0 ? R - 1 : R;
  FrameArrays& work = ThreadFrameArrays(0, static_cast<std::size_t>(framed));
  std::vector<Vector>& sides = work.sides;
  std::vector<Matrix>& frames = work.frames;
  for (std::int32_t j = 0; j < framed; ++j) sides[static_cast<std::size_t>(j)] = host::Cross(D[j], up0);
  detail::FramesOfDirections(D.Span().first(static_cast<std::size_t>(framed)), sides, frames);

  // 5. The centring offset and the section rotation.
  const double centreFactor = centre ? 1.0 : 0.0;
  const Vector C = frame * Vector{0.0, -depth * 0.5 * centreFactor, 0.0};
  const Matrix S = SectionTurn(sectionAngle);

  // 6. Cross-sections, each written straight into the result: point k of section j is the section point
  // oriented by the frame as OrientPoints orients it, plus the spine point, plus C. What depends on the
  // section alone is formed first, section by section.
  const RingValues& rings = RingValuesOf(R, profile, profileAmount, tipFactor, fadeStart, fadeEnd);
  const ArcSections sections{cross.folded.data(), cross.flat.data(), N, rings.scales.data(), rings.depths.data(), rings.blends.data(),
                             frames.data(), framed, spine.Data(), S, C, cross.across.data(),
                             TurnsNothing(S) && BlendsFinite(cross.largest, rings.largestScale)};
  detail::AppendRows(result, R, N,
                     [&](std::int32_t first, std::int32_t end, Vector* out) { WriteSections(sections, first, end, out); });
  return result;
}

bool ArcSweeps(const ArcStripArguments& shared, const Vector* spines, const double* widths, const Matrix* frames,
               std::int64_t count, Vector* r_points) {
  const std::int32_t N = shared.N;
  const std::int32_t R = shared.spinePoints;
  if (N <= 0 || R < 2 || R > kMaxRings || count < 0 || shared.profile == nullptr) return false;
  const RingValues& rings = RingValuesOf(R, *shared.profile, shared.profileAmount, shared.tipFactor, shared.fadeStart,
                                         shared.fadeEnd);
  const Matrix S = SectionTurn(shared.sectionAngle);
  const bool turnless = TurnsNothing(S);
  const double centreFactor = shared.centre ? 1.0 : 0.0;
  // The last direction of a strip repeats the one before it, and so does its frame: each strip has R - 1
  // frames of its own. The frames of a group of strips are made together, so that their lanes are full
  // and their chains of square roots and divisions overlap; the group's working arrays each thread keeps.
  const std::int32_t framed = R - 1;
  const std::int64_t group = std::max<std::int64_t>(1, kFramesPerGroup / framed);
  // The segments of a group's spines are normalised in one call, their chains of square roots and
  // divisions side by side; the segment from one strip's last point to the next strip's first belongs to
  // neither and is left out.
  const std::int64_t groupStrips = std::min(group, count);
  FrameArrays& work =
      ThreadFrameArrays(static_cast<std::size_t>(groupStrips * R), static_cast<std::size_t>(groupStrips * framed));
  std::vector<Vector>& segments = work.segments;
  std::vector<Vector>& directions = work.directions;
  std::vector<Vector>& sides = work.sides;
  std::vector<Matrix>& groupFrames = work.frames;
  const std::int64_t pointsPerStrip = static_cast<std::int64_t>(R) * N;
  for (std::int64_t first = 0; first < count; first += group) {
    const std::int64_t end = std::min(count, first + group);
    detail::SegmentDirections(spines + first * R, (end - first) * R, segments.data());
    for (std::int64_t i = first; i < end; ++i) {
      const auto at = static_cast<std::size_t>((i - first) * framed);
      const Vector* strip = segments.data() + (i - first) * R;
      const Vector up0 = frames[i] * Vector{1.0, 0.0, 0.0};
      for (std::int32_t j = 0; j < framed; ++j) {
        directions[at + j] = strip[j];
        sides[at + j] = host::Cross(strip[j], up0);
      }
    }
    const auto made = static_cast<std::size_t>((end - first) * framed);
    detail::FramesOfDirections(std::span(directions).first(made), std::span(sides).first(made),
                               std::span(groupFrames).first(made));
    for (std::int64_t i = first; i < end; ++i) {
      const Sections& cross = SectionsOf(N, widths[i], shared.foldAngle);
      const Vector C = frames[i] * Vector{0.0, -cross.depth * 0.5 * centreFactor, 0.0};
      const ArcSections sections{cross.folded.data(), cross.flat.data(), N, rings.scales.data(), rings.depths.data(),
                                 rings.blends.data(), groupFrames.data() + (i - first) * framed, framed,
                                 spines + i * R, S, C, cross.across.data(),
                                 turnless && BlendsFinite(cross.largest, rings.largestScale)};
      WriteSections(sections, 0, R, r_points + i * pointsPerStrip);
    }
  }
  return true;
}

}  // namespace shapeworks::ops
