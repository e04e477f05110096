// Directions and frames.
#include <algorithm>
#include <cmath>

#include "host/lanes/compiled_for.h"
#include "host/lanes/eight.h"
#include "host/lanes/processor.h"
#include "host/thread_kept.h"
#include "ops.h"
#include "ops_util.h"
#include "shapeworks_client.h"

namespace shapeworks::ops {
namespace {

using detail::NormaliseByReciprocal;

// The cosine `r_c` and sine `r_s` of the quarter turn every frame ends with; DegreesToRadians is reached
// through the client side.
void QuarterTurn(double& r_c, double& r_s) {
  const double r = shapeworks::DegreesToRadians(-90.0);
  // Remembered in storage the host keeps per thread; worked out afresh (the same bits) without it.
  detail::SinCosMemo fresh;
  detail::SinCosMemo* kept = host::ThreadKeptOf<detail::SinCosMemo>();
  detail::RememberedSinCos(r, kept != nullptr ? *kept : fresh, r_c, r_s);
}

// Steps 1 to 6 of the frame of a direction, given the quarter turn's cosine c and sine s. Free of
// branches, so that the loop of FramesInLanes runs it lane by lane with the same operations.
[[gnu::always_inline]] inline Matrix FrameWithTurn(const Vector& direction, const Vector& up, double c, double s) {
  const Vector d = NormaliseByReciprocal(direction);
  const Vector x = NormaliseByReciprocal(host::Cross(d, up));
  const Vector y = NormaliseByReciprocal(host::Cross(x, d));
  const Vector z = NormaliseByReciprocal(d);
  Matrix m;
  m.offset = {0.0, 0.0, 0.0};
  m.xAxis = x;
  m.yAxis = y * c - z * s;
  m.zAxis = y * s + z * c;
  return m;
}

Matrix FrameOfDirection(const Vector& direction, const Vector& up) {
  double c;
  double s;
  QuarterTurn(c, s);
  return FrameWithTurn(direction, up, c, s);
}

// FramesOfDirections works on blocks of up to kLanes frames laid out component by component: the
// directions' x, y, z and the ups' x, y, z in, the three axes' nine components out. A loop over a block's
// lanes becomes vector operations, each lane doing the scalar operations of FrameWithTurn in their order.
// The block is cut to the frames asked for, rounded up to the lanes of one vector, eight where the
// processor runs them (their square roots and divisions cost about as much a lane as in four, the rest
// of the work half), else four; a block of several vectors lets their chains of square roots and
// divisions overlap.
constexpr int kLanes = 16;
int LaneStep() { return host::lanes::Runs(host::lanes::kEight) ? host::lanes::kEight : host::lanes::kFour; }
struct FrameBlock {
  double in[6][kLanes];
  double out[9][kLanes];
};

// The frames of the first `used` lanes of the block, a multiple of LaneStep().
[[gnu::always_inline]] inline void FramesInLanes(FrameBlock& r_block, int used, double c, double s) {
  for (int i = 0; i < used; ++i) {
    const double(&in)[6][kLanes] = r_block.in;
    const Matrix m = FrameWithTurn({in[0][i], in[1][i], in[2][i]}, {in[3][i], in[4][i], in[5][i]}, c, s);
    r_block.out[0][i] = m.xAxis.x;
    r_block.out[1][i] = m.xAxis.y;
    r_block.out[2][i] = m.xAxis.z;
    r_block.out[3][i] = m.yAxis.x;
    r_block.out[4][i] = m.yAxis.y;
    r_block.out[5][i] = m.yAxis.z;
    r_block.out[6][i] = m.zAxis.x;
    r_block.out[7][i] = m.zAxis.y;
    r_block.out[8][i] = m.zAxis.z;
  }
}

// The loop compiled for eight- or four-lane vectors where the processor has them, else the plain build.
[[gnu::noinline]] void FramesOfBlock(FrameBlock& r_block, int used, double c, double s) {
  host::lanes::CompiledForWidest<FramesInLanes>(r_block, used, c, s);
}

#if HOST_LANES_HAVE_EIGHT
// Lanes [lane, lane + 8) of the block from eight directions and their ups.
[[HOST_LANES_EIGHT_KERNEL]] void LayEight(const Vector* directions, const Vector* ups, std::size_t lane,
                                          FrameBlock& r_block) {
  const host::lanes::Points8 d = host::lanes::LoadPoints(&directions->x);
  const host::lanes::Points8 u = host::lanes::LoadPoints(&ups->x);
  for (int axis = 0; axis < 3; ++axis) {
    d.byAxis[axis].AsDoubles().Store(&r_block.in[axis][lane]);
    u.byAxis[axis].AsDoubles().Store(&r_block.in[3 + axis][lane]);
  }
}

// The frames of lanes [lane, lane + 8) of the block to r_frames: each frame's first eight axis components
// are one lane of the block's first eight rows, turned into a row of their own.
[[HOST_LANES_EIGHT_KERNEL]] void TakeEight(const FrameBlock& block, std::size_t lane, Matrix* r_frames) {
  using host::lanes::Doubles8;
  Doubles8 rows[host::lanes::kEightLanes];
  for (int c = 0; c < host::lanes::kEightLanes; ++c) rows[c] = Doubles8::Load(&block.out[c][lane]);
  host::lanes::Transpose8(rows);
  for (int i = 0; i < host::lanes::kEightLanes; ++i) {
    Matrix& frame = r_frames[i];
    frame.offset = {0.0, 0.0, 0.0};
    rows[i].Store(&frame.xAxis.x);
    frame.zAxis.z = block.out[8][lane + static_cast<std::size_t>(i)];
  }
}
#endif

// The first lanes of a block of `lanes` that go in and out of it eight at a time: its whole groups of
// eight where eight lanes run (a block cut to `step` lanes), none elsewhere.
std::size_t LanesByEights(std::size_t lanes, std::size_t step) {
  return HOST_LANES_HAVE_EIGHT && step == host::lanes::kEight ? lanes / step * step : 0;
}

// out[i] = the normalised segment from points[i] to points[i + 1], for every i + 1 < n. The loop runs in
// vector lanes, one segment a lane, each lane doing NormaliseByReciprocal's scalar operations.
[[gnu::always_inline]] inline void DirectionsInLanes(const Vector* points, std::int64_t n, Vector* out) {
  for (std::int64_t i = 0; i + 1 < n; ++i) out[i] = NormaliseByReciprocal(points[i + 1] - points[i]);
}

}  // namespace

void detail::SegmentDirections(const Vector* points, std::int64_t n, Vector* out) {
  host::lanes::CompiledForWidest<DirectionsInLanes>(points, n, out);
}

VectorArray PolylineDirections(const VectorArray& points) {
  VectorArray result;
  const std::int64_t n = points.Count();
  if (n == 0) return result;
  if (n == 1) {  // no segment to take a direction from
    result.Append(Vector{});
    return result;
  }
  if (!result.ResizeForOverwrite(n)) return result;  // no room: no directions
  Vector* out = result.Data();
  detail::SegmentDirections(points.Data(), n, out);
  out[n - 1] = out[n - 2];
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

void MatricesFromDirections(const Vector* directions, const Vector* ups, std::int64_t count, Matrix* r_frames) {
  if (count <= 0) return;
  const auto n = static_cast<std::size_t>(count);
  detail::FramesOfDirections({directions, n}, {ups, n}, {r_frames, n});
}

Matrix detail::OrientationFrame(const Vector& direction, const Vector& up) { return FrameOfDirection(direction, up); }

void detail::FramesOfDirections(std::span<const Vector> directions, std::span<const Vector> ups,
                                std::span<Matrix> r_frames) {
  const std::size_t count = std::min({directions.size(), ups.size(), r_frames.size()});
  if (count == 0) return;
  double c;
  double s;
  QuarterTurn(c, s);
  // One frame alone (a tube of two path points, whose last direction repeats the first) is made without
  // the block: its lanes would do the same operations for three frames that are thrown away.
  if (count == 1) {
    r_frames[0] = FrameWithTurn(directions[0], ups[0], c, s);
    return;
  }
  FrameBlock block;
  const auto step = static_cast<std::size_t>(LaneStep());
  for (std::size_t first = 0; first < count; first += kLanes) {
    const std::size_t lanes = std::min<std::size_t>(count - first, kLanes);
    const auto used = static_cast<int>((lanes + step - 1) / step * step);
    const std::size_t whole = LanesByEights(lanes, step);
#if HOST_LANES_HAVE_EIGHT
    for (std::size_t i = 0; i < whole; i += host::lanes::kEight) {
      LayEight(&directions[first + i], &ups[first + i], i, block);
    }
#endif
    for (std::size_t i = whole; i < static_cast<std::size_t>(used); ++i) {
      // The lanes past the end of the input work on zero vectors and are not read back.
      const Vector d = i < lanes ? directions[first + i] : Vector{};
      const Vector u = i < lanes ? ups[first + i] : Vector{};
      block.in[0][i] = d.x;
      block.in[1][i] = d.y;
      block.in[2][i] = d.z;
      block.in[3][i] = u.x;
      block.in[4][i] = u.y;
      block.in[5][i] = u.z;
    }
    FramesOfBlock(block, used, c, s);
#if HOST_LANES_HAVE_EIGHT
    for (std::size_t i = 0; i < whole; i += host::lanes::kEight) TakeEight(block, i, &r_frames[first + i]);
#endif
    const double(&out)[9][kLanes] = block.out;
    for (std::size_t i = whole; i < lanes; ++i) {
      r_frames[first + i] = {{0.0, 0.0, 0.0},
                             {out[0][i], out[1][i], out[2][i]},
                             {out[3][i], out[4][i], out[5][i]},
                             {out[6][i], out[7][i], out[8][i]}};
    }
  }
}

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
