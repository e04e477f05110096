// Eight noise samples at once, along lines (reading the line tables) and at scattered points: each lane
// runs exactly the operations of the one-at-a-time samplers in the same order (see host/lanes/eight.h), so
// every value is the same to the bit.
#include "host/lanes/eight.h"

#if HOST_LANES_HAVE_EIGHT
#include <algorithm>
#include <bit>
#include <cstdint>

#include "noise_internal.h"
#include "noise_lines.h"

namespace host {
namespace {

using namespace noise_detail;
using lanes::Doubles8;
using lanes::Ints8;
using lanes::Mask8;

constexpr std::size_t kLanes = lanes::kEightLanes;

[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Splat(double v) { return Doubles8::Splat(v); }

[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Mix(Doubles8 a, Doubles8 b, Doubles8 t) {
  return a + (b - a) * t;
}

[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Fade(Doubles8 t) {
  const Doubles8 cube = t * t * t;
  const Doubles8 inner = t * (t * Splat(6.0) - Splat(15.0));
  return cube * (inner + Splat(10.0));
}

// ReduceToRepeat lane by lane: lanes that are not finite become 0.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Reduce(Doubles8 v) {
  v = KeepOnly(Finite(v), v);
  return v - Splat(kLatticeRepeat) * Floor(v * Splat(1.0 / kLatticeRepeat));
}

// std::clamp(v, lo, hi) lane by lane.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Clamp(Doubles8 v, double lo, double hi) {
  return Select(v < Splat(lo), Splat(lo), Select(Splat(hi) < v, Splat(hi), v));
}

// Eight values of a table, each at its lane's point index (point times the table's stride) plus `offset`.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Read(const LineTable& table, Ints8 index, int offset) {
  return Doubles8::Gather(&table.values[offset], index);
}

// The cube of time cell w of eight samples on a line along AXIS, as LineCube of the one-at-a-time sampler.
template <int AXIS>
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 LineCube(const LineTable& table, Ints8 lo, Ints8 hi,
                                                                        int w, Doubles8 t, Doubles8 fy, Doubles8 fz) {
  if constexpr (AXIS == 0) {
    Doubles8 byZ[2];
    for (int c = 0; c < 2; ++c) {
      const Doubles8 a = Mix(Read(table, lo, 4 * w + c), Read(table, hi, 4 * w + c), t);
      const Doubles8 b = Mix(Read(table, lo, 4 * w + 2 + c), Read(table, hi, 4 * w + 2 + c), t);
      byZ[c] = Mix(a, b, fy);
    }
    return Mix(byZ[0], byZ[1], fz);
  } else if constexpr (AXIS == 1) {
    const Doubles8 a = Mix(Read(table, lo, 2 * w), Read(table, hi, 2 * w), t);
    const Doubles8 b = Mix(Read(table, lo, 2 * w + 1), Read(table, hi, 2 * w + 1), t);
    return Mix(a, b, fz);
  } else {
    return Mix(Read(table, lo, w), Read(table, hi, w), t);
  }
}

// One axis of eight points: the lattice cell and the fade within it.
struct AxisEight {
  Ints8 cell;
  Doubles8 fade;
};

[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline AxisEight Axis(Doubles8 v) {
  const Doubles8 reduced = Reduce(v);
  const Doubles8 floored = Floor(reduced);
  return {TruncateToInts(floored), Fade(reduced - floored)};
}

// One permutation step of eight hash chains: table[(h + coordinate) & 255].
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Ints8 Step(const std::int32_t* table, Ints8 h,
                                                                 Ints8 coordinate) {
  return Ints8::Gather(table, (h + coordinate) & Ints8::Splat(255));
}

// The value noise of one lattice cube of eight points, mixed along x, y and z from the lattice values
// `lattice(c, i, j)` at its corners (c the z step, i the x step, j the y step).
template <typename Lattice>
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 MixCube(const Lattice& lattice, const AxisEight& ax,
                                                                        const AxisEight& ay, const AxisEight& az) {
  Doubles8 byZ[2];
  for (int c = 0; c < 2; ++c) {
    const Doubles8 a = Mix(lattice(c, 0, 0), lattice(c, 1, 0), ax.fade);
    const Doubles8 b = Mix(lattice(c, 0, 1), lattice(c, 1, 1), ax.fade);
    byZ[c] = Mix(a, b, ay.fade);
  }
  return Mix(byZ[0], byZ[1], az.fade);
}

// The corners' values read lane by lane: `byXy` holds the hash chains after their x and y steps;
// `cellValues` the value each chain reaches from there through its z index, as `Noise::CellValues` lays it
// out for one time cell, the values of both z corners side by side.
struct CornersOfEachLane {
  Doubles8 byCorner[2][2][2];

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] CornersOfEachLane(const double* cellValues,
                                                                    const Ints8 (&byXy)[2][2], Ints8 zCell) {
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        Doubles8::GatherPairs(cellValues, (byXy[i][j] + zCell) & Ints8::Splat(255), byCorner[0][i][j],
                              byCorner[1][i][j]);
      }
    }
  }

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] Doubles8 operator()(int c, int i, int j) const {
    return byCorner[c][i][j];
  }
};

// The same where all eight points lie in one lattice cell: its hash chains read once for all.
struct CornersOfOneCell {
  const double* cellValues;
  const std::uint32_t (&byXy)[2][2];
  std::uint32_t zCell;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] Doubles8 operator()(int c, int i, int j) const {
    return Splat(cellValues[(byXy[i][j] + zCell + static_cast<std::uint32_t>(c)) & 255u]);
  }
};

// The hash chains of the x and y corners after their x and y steps, of eight lanes or of one cell, from the
// salted x index a = (salt + x cell) & 255 and the y cell b: the four chains of a point are one read of the
// table of both steps (`Noise::XyChains`).
struct ChainsFromTable {
  const std::uint32_t* byCell;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void OfLanes(Ints8 a, Ints8 b, Ints8 (&r_byXy)[2][2]) const {
    const Ints8 byte = Ints8::Splat(255);
    const Ints8 four = Ints8::Gather(reinterpret_cast<const std::int32_t*>(byCell), (a << 8) + b);
    r_byXy[0][0] = four & byte;
    r_byXy[0][1] = (four >> 8) & byte;
    r_byXy[1][0] = (four >> 16) & byte;
    r_byXy[1][1] = four >> 24;
  }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void OfCell(std::uint32_t a, std::uint32_t b,
                                                              std::uint32_t (&r_byXy)[2][2]) const {
    const std::uint32_t four = byCell[a << 8 | b];
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) r_byXy[i][j] = (four >> (16 * i + 8 * j)) & 255u;
    }
  }
};

// The same chains read from the permutation's pairs (both x corners' steps in one read, then both y
// corners' steps of each): three reads instead of the table's one, without the table.
struct ChainsFromPairs {
  const std::int32_t* pairs;

  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void OfLanes(Ints8 a, Ints8 b, Ints8 (&r_byXy)[2][2]) const {
    const Ints8 byte = Ints8::Splat(255);
    const Ints8 hx = Ints8::Gather(pairs, a);
    const Ints8 byX[2] = {Ints8::Gather(pairs, ((hx & byte) + b) & byte), Ints8::Gather(pairs, ((hx >> 8) + b) & byte)};
    for (int i = 0; i < 2; ++i) {
      r_byXy[i][0] = byX[i] & byte;
      r_byXy[i][1] = byX[i] >> 8;
    }
  }
  [[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] void OfCell(std::uint32_t a, std::uint32_t b,
                                                              std::uint32_t (&r_byXy)[2][2]) const {
    const auto hx = static_cast<std::uint32_t>(pairs[a]);
    const std::uint32_t hxs[2] = {hx & 255u, hx >> 8};
    for (int i = 0; i < 2; ++i) {
      const auto byX = static_cast<std::uint32_t>(pairs[(hxs[i] + b) & 255u]);
      r_byXy[i][0] = byX & 255u;
      r_byXy[i][1] = byX >> 8;
    }
  }
};

// The hash chains of the cube corners of eight points after their x and y steps, and whether the eight lie
// in one lattice cell (then `shared` holds the chains). Points close together often share their x and y
// cells, most of all in the low octaves: then the chains are read once for all.
struct CubeHashes {
  Ints8 byXy[2][2];
  std::uint32_t shared[2][2];
  bool oneCell;
};

template <typename Chains>
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline void HashCorners(const Chains& chains, std::uint32_t salt,
                                                                        const AxisEight& ax, const AxisEight& ay,
                                                                        const AxisEight& az, CubeHashes& r_hashes) {
  const Ints8 byte = Ints8::Splat(255);
  r_hashes.oneCell = false;
  if (!ax.cell.AllLikeFirst() || !ay.cell.AllLikeFirst()) {
    chains.OfLanes((Ints8::Splat(static_cast<std::int32_t>(salt)) + ax.cell) & byte, ay.cell & byte, r_hashes.byXy);
    return;
  }
  chains.OfCell((salt + static_cast<std::uint32_t>(ax.cell.First())) & 255u,
                static_cast<std::uint32_t>(ay.cell.First()) & 255u, r_hashes.shared);
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) r_hashes.byXy[i][j] = Ints8::Splat(static_cast<std::int32_t>(r_hashes.shared[i][j]));
  }
  r_hashes.oneCell = az.cell.AllLikeFirst();
}

// The value noise of one lattice cube of eight points for one time cell (see CubeHashes).
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Cube(const double* cellValues, const CubeHashes& hashes,
                                                                     const AxisEight& ax, const AxisEight& ay,
                                                                     const AxisEight& az) {
  if (hashes.oneCell) {
    const CornersOfOneCell corners{cellValues, hashes.shared, static_cast<std::uint32_t>(az.cell.First())};
    return MixCube(corners, ax, ay, az);
  }
  return MixCube(CornersOfEachLane{cellValues, hashes.byXy, az.cell}, ax, ay, az);
}

// The value noise of one lattice cube of eight scattered points, mixed along x, y and z. `byXy` holds the
// hash chains after their x and y steps; `cellValues` the value each chain reaches from there through its
// z index, as `Noise::CellValues` lays it out for one time cell.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Cube(const double* cellValues,
                                                                     const Ints8 (&byXy)[2][2], const AxisEight& ax,
                                                                     const AxisEight& ay, const AxisEight& az) {
  return MixCube(CornersOfEachLane{cellValues, byXy, az.cell}, ax, ay, az);
}

// An octave's value added to the sum, folded first for a turbulent type.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 AddOctave(Doubles8 sum, Doubles8 v, double amplitude,
                                                                         double share, bool turbulent) {
  if (turbulent) v = Clamp((Abs(v) - Splat(kFoldedMean)) / Splat(1.0 - kFoldedMean), -1.0, 1.0);
  return sum + v * Splat(amplitude) * Splat(share);
}

// FinishSample lane by lane.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 Finish(Doubles8 sum, double weight, bool absolute) {
  Doubles8 value = Clamp(Splat(0.5) + Splat(0.5) * (sum / Splat(weight)), 0.0, 1.0);
  if (absolute) value = Abs(value * Splat(2.0) - Splat(1.0));
  return value;
}

// Finish, with the centre where a point's own coordinate `c` is not finite.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 FinishOnLine(Doubles8 sum, double weight, bool absolute,
                                                                            Doubles8 c) {
  return Select(Finite(c), Finish(sum, weight, absolute), Splat(0.5));
}

// The coordinates of the group of points from `start` on, of those before `end`; a last group of fewer is
// filled up with copies of its first point, whose extra values are dropped.
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline Doubles8 GroupCoordinates(const double* coordinates,
                                                                                std::size_t start, std::size_t end) {
  return Doubles8::LoadTaken(Mask8::First(end - start), coordinates + start, Splat(coordinates[start]));
}

// The values of the first `lanes` lanes, each to r_values[indices[k]].
[[HOST_LANES_EIGHT_KERNEL, gnu::always_inline]] inline void Scatter(Doubles8 value, const std::uint32_t* indices,
                                                                   std::size_t lanes, std::span<double> r_values) {
  double values[kLanes];
  value.Store(values);
  for (std::size_t k = 0; k < lanes; ++k) r_values[indices[k]] = values[k];
}

}  // namespace

[[HOST_LANES_EIGHT_KERNEL]] void Noise::Batch::AddAllEightAtATime() {
  static_assert(sizeof(Vector) == 3 * sizeof(double), "points are read as consecutive coordinates");
  const std::size_t count = positions_.size();
  const double* xyz = &positions_.data()->x;
  int last = 0;
  std::size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) {
    const lanes::Points8 points = lanes::LoadPoints(xyz + 3 * i);
    const Ints8 indices = Ints8::Counting(static_cast<std::int32_t>(i));
    // Before the first kind, eight finite points of which none starts a line with the point after it all
    // go to the scattered points, as AddOne would take them one by one.
    if (kindCount_ == 0 && !twoDimensional_ && i + kLanes < count) {
      const lanes::Points8 after = lanes::LoadPoints(xyz + 3 * (i + 1));
      const Mask8 all = Mask8::All();
      const unsigned same[3] = {points.byAxis[0].Equal(after.byAxis[0], all).bits,
                                points.byAxis[1].Equal(after.byAxis[1], all).bits,
                                points.byAxis[2].Equal(after.byAxis[2], all).bits};
      const unsigned onLine = (same[1] & same[2]) | (same[0] & same[2]) | (same[0] & same[1]);
      const unsigned finite = Finite(points.byAxis[0].AsDoubles()).bits & Finite(points.byAxis[1].AsDoubles()).bits &
                              Finite(points.byAxis[2].AsDoubles()).bits;
      if (onLine == 0 && finite == all.bits) {
        PointList& scattered = cache_.scatteredPoints;
        // Sampled a little before it is full: each point's value is its own, whatever it is sampled with.
        if (scattered.count > kPointListCapacity - kLanes) SampleScattered();
        indices.StoreTaken(all, reinterpret_cast<std::int32_t*>(scattered.indices + scattered.count));
        scattered.count += kLanes;
        continue;
      }
    }
    Mask8 left = Mask8::All();
    for (int place = 0; place < kindCount_ && !left.None(); ++place) {
      Kind& kind = kinds_[place];
      // The two fixed axes, compared bit for bit; two-dimensional noise samples every point at z = 0.
      const int first = kind.axis == 0 ? 1 : 0;
      const int second = kind.axis == 2 ? 1 : 2;
      Mask8 on = points.byAxis[first].Equal(lanes::Bits8::Splat(Coordinate(kind.fixed, first)), left);
      if (second != 2 || !twoDimensional_) {
        on = points.byAxis[second].Equal(lanes::Bits8::Splat(Coordinate(kind.fixed, second)), on);
      }
      if (on.None()) continue;
      PointList& list = *kind.points;
      // Whole vectors are stored, the lanes past the points taken included.
      if (list.count > kPointListCapacity - kLanes) SampleKind(kind);
      indices.StoreTaken(on, reinterpret_cast<std::int32_t*>(list.indices + list.count));
      points.byAxis[kind.axis].AsDoubles().StoreTaken(on, list.coordinates + list.count);
      list.count += static_cast<std::size_t>(on.Count());
      left = left.Without(on);
    }
    for (unsigned rest = left.bits; rest != 0; rest &= rest - 1)
      AddOne(i + static_cast<std::size_t>(std::countr_zero(rest)), last);
  }
  for (; i < count; ++i) AddOne(i, last);
}

template <int AXIS>
[[HOST_LANES_EIGHT_KERNEL]] void Noise::Batch::SampleEightByEight(const OctaveLine* lines, LineTable* const* tables,
                                                                 const LinePoints& points) {
  const double* coordinates = points.coordinates;
  const TimeAxis& time = octaves_.time;
  for (std::size_t start = 0; start < points.count; start += kLanes) {
    const std::size_t lanes = std::min(kLanes, points.count - start);
    const Doubles8 c = GroupCoordinates(coordinates, start, points.count);
    Doubles8 sum = Doubles8::Zero();
    for (int o = 0; o < octaves_.stepCount; ++o) {
      const OctaveStep& step = octaves_.steps[o];
      const OctaveLine& line = lines[o];
      const LineTable& table = *tables[o];
      const Doubles8 reduced = Reduce(c * Splat(step.frequency));
      const Doubles8 floored = Floor(reduced);
      const Doubles8 t = Fade(reduced - floored);
      const Ints8 p = TruncateToInts(floored) & Ints8::Splat(255);
      const Ints8 q = (p + Ints8::Splat(1)) & Ints8::Splat(255);
      const Ints8 lo = p << table.strideShift;
      const Ints8 hi = q << table.strideShift;
      const Doubles8 fy = Splat(line.fades[1]), fz = Splat(line.fades[2]);
      Doubles8 v = LineCube<AXIS>(table, lo, hi, 0, t, fy, fz);
      // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
      if (time.fade != 0.0) v = Mix(v, LineCube<AXIS>(table, lo, hi, 1, t, fy, fz), Splat(time.fade));
      sum = AddOctave(sum, v, step.amplitude, step.share, octaves_.variant.turbulent);
    }
    const Doubles8 value = FinishOnLine(sum, octaves_.weight, absolute_, c);
    if (points.indices == nullptr) {
      value.StoreLanes(Mask8::First(lanes), r_values_.data() + start);
    } else {
      Scatter(value, points.indices + start, lanes, r_values_);
    }
  }
}

template <int AXIS>
[[HOST_LANES_EIGHT_KERNEL]] void Noise::Batch::SampleOnLineEightByEight(const Kind& kind) {
  static_assert(kGroupLanes == kLanes, "a group is one vector");
  const PointList& list = *kind.points;
  const Octaves& octaves = octaves_;
  const CellValues& cells = noise_.CellValuesOf(octaves.time);
  const std::int32_t* permutation = noise_.permutationWide_;
  const Ints8 one = Ints8::Splat(1);
  // Per octave the fixed axes as SampleEights' lanes would hold them, and the hash steps before the axis
  // along the line: after x (by x corner) for a line along y, after x and y for one along z.
  AxisEight fixedAxes[kMaxOctaveSteps][3];
  std::uint32_t prefixes[kMaxOctaveSteps][2][2];
  for (int o = 0; o < octaves.stepCount; ++o) {
    const OctaveStep& step = octaves.steps[o];
    std::uint32_t cell[3] = {0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
      if (axis == AXIS) continue;
      const AxisPoint point = AxisPointOf(Coordinate(kind.fixed, axis) * step.frequency);
      cell[axis] = static_cast<std::uint32_t>(point.cell);
      fixedAxes[o][axis] = {Ints8::Splat(static_cast<std::int32_t>(point.cell)), Splat(point.fade)};
    }
    for (std::uint32_t i = 0; i < 2; ++i) {
      const auto hx = static_cast<std::uint32_t>(permutation[(step.salt + cell[0] + i) & 255u]);
      for (std::uint32_t j = 0; j < 2; ++j) {
        prefixes[o][i][j] = AXIS == 1 ? hx : static_cast<std::uint32_t>(permutation[(hx + cell[1] + j) & 255u]);
      }
    }
  }
  for (std::size_t start = 0; start < list.count; start += kLanes) {
    const std::size_t lanes = std::min(kLanes, list.count - start);
    const Doubles8 c = GroupCoordinates(list.coordinates, start, list.count);
    Doubles8 sum = Doubles8::Zero();
    for (int o = 0; o < octaves.stepCount; ++o) {
      const OctaveStep& step = octaves.steps[o];
      AxisEight axes[3];
      for (int axis = 0; axis < 3; ++axis) axes[axis] = fixedAxes[o][axis];
      axes[AXIS] = Axis(c * Splat(step.frequency));
      Ints8 byXy[2][2];
      for (int i = 0; i < 2; ++i) {
        const Ints8 hx = AXIS == 0 ? Step(permutation, Ints8::Splat(static_cast<std::int32_t>(step.salt)),
                                          i == 0 ? axes[0].cell : axes[0].cell + one)
                                   : Ints8::Splat(static_cast<std::int32_t>(prefixes[o][i][0]));
        for (int j = 0; j < 2; ++j) {
          byXy[i][j] = AXIS == 2 ? Ints8::Splat(static_cast<std::int32_t>(prefixes[o][i][j]))
                                 : Step(permutation, hx, j == 0 ? axes[1].cell : axes[1].cell + one);
        }
      }
      Doubles8 v = Cube(cells.byCell[0], byXy, axes[0], axes[1], axes[2]);
      // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
      if (octaves.time.fade != 0.0) {
        v = Mix(v, Cube(cells.byCell[1], byXy, axes[0], axes[1], axes[2]), Splat(octaves.time.fade));
      }
      sum = AddOctave(sum, v, step.amplitude, step.share, octaves.variant.turbulent);
    }
    Scatter(FinishOnLine(sum, octaves.weight, absolute_, c), list.indices + start, lanes, r_values_);
  }
}

template <int GROUPS, typename Chains>
[[HOST_LANES_EIGHT_KERNEL]] void Noise::SampleEights(const Octaves& octaves, const CellValues& cells,
                                                    const Chains& chains, const double* x, const double* y,
                                                    const double* z, bool absolute, double* r_values) const {
  Doubles8 px[GROUPS], py[GROUPS], pz[GROUPS], sum[GROUPS];
  for (int g = 0; g < GROUPS; ++g) {
    px[g] = Doubles8::Load(x + g * kLanes);
    py[g] = Doubles8::Load(y + g * kLanes);
    pz[g] = Doubles8::Load(z + g * kLanes);
    sum[g] = Doubles8::Zero();
  }
  for (int o = 0; o < octaves.stepCount; ++o) {
    const OctaveStep& step = octaves.steps[o];
    const Doubles8 f = Splat(step.frequency);
    // Unrolled, so the groups' table reads and arithmetic lie side by side in the instruction stream.
#pragma GCC unroll 4
    for (int g = 0; g < GROUPS; ++g) {
      const AxisEight ax = Axis(px[g] * f);
      const AxisEight ay = Axis(py[g] * f);
      const AxisEight az = Axis(pz[g] * f);
      CubeHashes hashes;
      HashCorners(chains, step.salt, ax, ay, az, hashes);
      Doubles8 v = Cube(cells.byCell[0], hashes, ax, ay, az);
      // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
      if (octaves.time.fade != 0.0) v = Mix(v, Cube(cells.byCell[1], hashes, ax, ay, az), Splat(octaves.time.fade));
      sum[g] = AddOctave(sum[g], v, step.amplitude, step.share, octaves.variant.turbulent);
    }
  }
  for (int g = 0; g < GROUPS; ++g) Finish(sum[g], octaves.weight, absolute).Store(r_values + g * kLanes);
}

// Two groups of eight at a time while there are as many left, then one.
constexpr std::size_t kPairedLanes = 2 * kLanes;

void Noise::Batch::SampleInGroups(std::span<const std::uint32_t> points) {
  const XyChains* table = noise_.XyChainsFor(points.size() * static_cast<std::size_t>(octaves_.stepCount));
  if (table != nullptr) {
    SampleInGroupsWith(ChainsFromTable{table->byCell}, points);
  } else {
    SampleInGroupsWith(ChainsFromPairs{noise_.permutationPairs_}, points);
  }
}

template <typename Chains>
void Noise::Batch::SampleInGroupsWith(const Chains& chains, std::span<const std::uint32_t> points) {
  const CellValues& cells = noise_.CellValuesOf(octaves_.time);
  // The last group is filled up with copies of its first point, whose extra values are dropped.
  for (std::size_t k = 0; k < points.size();) {
    const bool pair = points.size() - k >= kPairedLanes;
    const std::size_t width = pair ? kPairedLanes : kLanes;
    const std::size_t lanes = std::min(width, points.size() - k);
    double x[kPairedLanes], y[kPairedLanes], z[kPairedLanes], values[kPairedLanes];
    for (std::size_t lane = 0; lane < width; ++lane) {
      const Vector p = At(points[k + (lane < lanes ? lane : 0)]);
      x[lane] = p.x;
      y[lane] = p.y;
      z[lane] = p.z;
    }
    if (pair) {
      noise_.SampleEights<2>(octaves_, cells, chains, x, y, z, absolute_, values);
    } else {
      noise_.SampleEights<1>(octaves_, cells, chains, x, y, z, absolute_, values);
    }
    for (std::size_t lane = 0; lane < lanes; ++lane) r_values_[points[k + lane]] = values[lane];
    k += lanes;
  }
}

template void Noise::Batch::SampleOnLineEightByEight<0>(const Kind&);
template void Noise::Batch::SampleOnLineEightByEight<1>(const Kind&);
template void Noise::Batch::SampleOnLineEightByEight<2>(const Kind&);
template void Noise::Batch::SampleEightByEight<0>(const OctaveLine*, LineTable* const*, const LinePoints&);
template void Noise::Batch::SampleEightByEight<1>(const OctaveLine*, LineTable* const*, const LinePoints&);
template void Noise::Batch::SampleEightByEight<2>(const OctaveLine*, LineTable* const*, const LinePoints&);

}  // namespace host
#endif
