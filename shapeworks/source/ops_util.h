// Small helpers shared by the operation sources; internal to the shapeworks module.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <vector>

#include "portable_math/portable_math.h"
#include "host/allocator.h"
#include "host/array.h"
#include "host/math.h"
#include "host/objects.h"
#include "host/thread_kept.h"

namespace shapeworks::ops::detail {

// Normalising as the library does it: each component multiplied by the reciprocal of the
// length sqrt(x*x + y*y + z*z); a vector of length 0 becomes (0, 0, 0). (host::Normalize divides instead,
// which rounds differently.)
//
// The zero vector is masked in, not branched to, so that loops of normalisations run in vector lanes: the
// reciprocal of a zero length is formed and its products cleared to +0.0 bit by bit, which changes no result.
inline host::Vector NormaliseByReciprocal(const host::Vector& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  const double inverse = 1.0 / length;
  const std::uint64_t keep = length == 0.0 ? 0 : ~std::uint64_t{0};
  const auto masked = [keep](double product) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(product) & keep);
  };
  return {masked(v.x * inverse), masked(v.y * inverse), masked(v.z * inverse)};
}

// i / d formed in single precision (both converted to 32-bit floats and divided) and widened to double.
inline double SingleQuotient(std::int64_t i, std::int64_t d) {
  const float q = static_cast<float>(i) / static_cast<float>(d);
  return static_cast<double>(q);
}

// Truncation toward zero into 32 bits without undefined behaviour: values beyond the int32 range give the
// nearest int32 bound, not-a-number gives 0. Values inside the range truncate exactly as a cast would.
inline std::int32_t TruncToInt32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// 32-bit two's-complement arithmetic that wraps instead of overflowing.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// cos and sin of `radians` into `r_cos` and `r_sin`. Sweeps ask for the same few angles over and over (the
// frame turn, a ring's template angles), so each thread remembers the last angle asked for at each of
// `slot`'s places and answers it again without recomputing; angles are compared bit for bit. An empty
// place holds a not-a-number angle and its answer (not a number), so an angle of those bits is answered
// rightly too.
struct SinCosMemo {
  std::uint64_t angleBits = ~std::uint64_t{0};
  double cosine = std::numeric_limits<double>::quiet_NaN();
  double sine = std::numeric_limits<double>::quiet_NaN();
};
inline void RememberedSinCos(double radians, SinCosMemo& slot, double& r_cos, double& r_sin) {
  std::uint64_t bits;
  std::memcpy(&bits, &radians, sizeof bits);
  if (bits != slot.angleBits) {
    const portable::SineCosine turn = portable::SinCos(radians);
    slot.cosine = turn.cosine;
    slot.sine = turn.sine;
    slot.angleBits = bits;
  }
  r_cos = slot.cosine;
  r_sin = slot.sine;
}

// cos and sin of `radians` as RememberedSinCos gives them, each thread remembering many angles at once in
// `r_table`, an angle's place found from its bits: for sweeps whose angles differ from call to call in a
// few last bits (the fold of every strip of its own width), which a single remembered angle would miss.
template <std::size_t PLACES>
struct SinCosTable {
  static_assert((PLACES & (PLACES - 1)) == 0, "a power of two");
  SinCosMemo places[PLACES];
};
template <std::size_t PLACES>
inline void TabledSinCos(double radians, SinCosTable<PLACES>& r_table, double& r_cos, double& r_sin) {
  std::uint64_t bits;
  std::memcpy(&bits, &radians, sizeof bits);
  const std::uint64_t mixed = (bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15ull;
  RememberedSinCos(radians, r_table.places[(mixed >> 40) & (PLACES - 1)], r_cos, r_sin);
}

// The template ring of the ring sweeps: point i is RotY(rad(i*360.0/N + startDegrees))*(radius, 0, 0), a
// circle in the XZ plane, with rad through the client side. Empty for N <= 0 (or when it cannot grow).
host::VectorArray TemplateRing(std::int32_t N, double radius, double startDegrees);
// Writes the N > 0 points of that template ring to `r_ring`.
void WriteTemplateRing(std::int32_t N, double radius, double startDegrees, host::Vector* r_ring);
// The start angle of RingSweep's and RingSweepB's template: 0 for four points, -45 degrees otherwise.
inline double RingStartAngle(std::int32_t N) { return N == 4 ? 0.0 : -45.0; }

// The rings of one tube sweep (RingSweep, RingSweepB): ring j of R is the template ring T0 of N points tapered by tapers[j], turned
// by frames[i] and moved to path[i], with i = j for the n path points and i = n - 1 for the last ring,
// which is collapsed.
struct SweepRings {
  const host::Vector* T0;
  std::int32_t N;
  std::int32_t R;
  std::int64_t n;
  const double* tapers;
  const host::Matrix* frames;
  const host::Vector* path;
};

// Writes rings [first, end) of `rings` to `out`: point k of ring j is Oriented(frame, p) + centre with p =
// T0[k] times the taper, the collapsed ring's tapered points multiplied by 0.0 (which keeps their signs of
// zero). In four lanes where the processor has them, the same bits as the plain loop.
void WriteRings(const SweepRings& rings, std::int32_t first, std::int32_t end, host::Vector* out);

// Appends oriented[k] + centre for every point of a ring; false when the result cannot grow.
bool AppendRing(host::VectorArray& result, const host::VectorArray& oriented, const host::Vector& centre);

// out[i] = the normalised segment from points[i] to points[i + 1] for every i + 1 < n, the directions
// PolylineDirections gives; in four lanes where the processor has them, the same bits as one at a time.
void SegmentDirections(const host::Vector* points, std::int64_t n, host::Vector* out);

// The frame OrientPoints turns its points with: the frame of `direction` with `up` as MatrixFromDirection
// gives it. A pure function of its arguments, so a frame made once serves every ring of the same arguments.
host::Matrix OrientationFrame(const host::Vector& direction, const host::Vector& up);
// r_frames[i] = OrientationFrame(directions[i], ups[i]) for every i below the shortest of the three spans,
// the same to the bit; the frames are made side by side in vector lanes where the processor has them.
void FramesOfDirections(std::span<const host::Vector> directions, std::span<const host::Vector> ups,
                        std::span<host::Matrix> r_frames);
// out[i] = the normalised segment from points[i] to points[i + 1] for every i + 1 < n, as
// PolylineDirections forms its first n - 1 directions.
void SegmentDirections(const host::Vector* points, std::int64_t n, host::Vector* out);
// `p` turned by `frame` as OrientPoints turns each point: frame.xAxis*p.x + frame.yAxis*p.y + frame.zAxis*p.z,
// summed in that order (the offset is not added).
inline host::Vector Oriented(const host::Matrix& frame, const host::Vector& p) {
  return frame.xAxis * p.x + frame.yAxis * p.y + frame.zAxis * p.z;
}

// The point a fraction `t` of the way from `a` to `b`, as LerpVector forms it: (b - a) * t + a per
// component. The sweeps that blend every point of a section use it in place of a call through the table.
inline host::Vector Lerped(const host::Vector& a, const host::Vector& b, double t) {
  return {(b.x - a.x) * t + a.x, (b.y - a.y) * t + a.y, (b.z - a.z) * t + a.z};
}

// Room for `count` more points at the end of `result`, whose count grows by `count`; nullptr (result
// unchanged) when it cannot grow. The sweeps write each ring straight into this room.
inline host::Vector* AppendRoom(host::VectorArray& result, std::int64_t count) {
  const std::int64_t at = result.Count();
  if (!result.ResizeForOverwrite(at + count)) return nullptr;
  return result.Data() + at;
}

// Appends `rows` rows of `perRow` points to `result`, written by write(first, end, out), which writes rows
// [first, end) to `out`: all rows into room made for them at once, or, without room for them all, as many
// rows as there is room for, one at a time (the result then ends after the last whole row).
template <typename WriteRows>
void AppendRows(host::VectorArray& result, std::int32_t rows, std::int32_t perRow, const WriteRows& write) {
  if (host::Vector* out = AppendRoom(result, static_cast<std::int64_t>(rows) * perRow)) {
    write(0, rows, out);
    return;
  }
  for (std::int32_t j = 0; j < rows; ++j) {
    host::Vector* out = AppendRoom(result, perRow);
    if (out == nullptr) return;
    write(j, j + 1, out);
  }
}

// This thread's T, which the sweeps keep from one call to the next (the tables and working arrays they
// made last), in storage the host keeps per thread: a thread_local object would be made by allocating on a
// thread's first use, which ends the process when memory is short. Throws std::bad_alloc, as the growth of
// a std::vector member of T does, when the host has no memory for it.
template <typename T>
T& ThreadScratch() {
  T* kept = host::ThreadKeptOf<T>();
  if (kept == nullptr) throw std::bad_alloc();
  return *kept;
}

// The value a thread made last and the bits of the arguments it made it from: the strips and tubes of one
// part mostly share their arguments, so each sweep keeps its last table or turn instead of making it anew.
// One type per kind of value: a sweep names its own type derived from this one for ThreadScratch.
template <typename Value, std::size_t Arguments>
struct KeptByBits {
  // The value kept for `arguments`, compared bit for bit; otherwise `make(value)` makes it anew and it is
  // kept when that answers true. nullptr when it answers false (no memory), with nothing kept.
  template <typename Make>
  const Value* For(const std::array<std::uint64_t, Arguments>& arguments, Make&& make) {
    if (made && bits == arguments) return &value;
    made = false;
    if (!make(value)) return nullptr;
    bits = arguments;
    made = true;
    return &value;
  }

  bool made = false;
  std::array<std::uint64_t, Arguments> bits{};
  Value value{};
};

// Resizes `array` to `count` elements; false, with the failure reported to the host, when memory cannot
// hold them.
template <typename T>
bool ResizedOrReported(std::vector<T>& array, std::size_t count) {
  try {
    array.resize(count);
  } catch (const std::bad_alloc&) {
    host::ReportAllocationFailure();
    return false;
  }
  return true;
}

// Reserves room for `count` elements; on failure the array grows element by element as far as it can.
template <typename T>
void ReserveFor(host::HostArray<T>& array, std::int64_t count) {
  if (count > 0) (void)array.Reserve(count);
}

// The distinct corners of a polygon in the order a, b, c, d (a triangle's d left out), as the host's
// adjacency counts them; returns how many.
inline int DistinctCorners(const host::Polygon& p, std::int32_t (&r_corners)[4]) {
  const std::int32_t corners[4] = {p.a, p.b, p.c, p.d};
  const int used = p.IsTriangle() ? 3 : 4;
  int count = 0;
  for (int i = 0; i < used; ++i) {
    bool seen = false;
    for (int k = 0; k < count; ++k) seen = seen || r_corners[k] == corners[i];
    if (!seen) r_corners[count++] = corners[i];
  }
  return count;
}

}  // namespace shapeworks::ops::detail
