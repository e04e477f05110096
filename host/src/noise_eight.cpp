// Eight noise samples at once in 512-bit vectors, along lines (reading the line tables) and at scattered
// points: each lane runs exactly the operations of the one-at-a-time samplers in the same order (no fused
// multiply-add, floor by rounding toward minus infinity, table lookups by gather), so every value is the
// same to the bit.
#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "noise_internal.h"
#include "noise_lines.h"

namespace host {
namespace {

using namespace noise_detail;

constexpr std::size_t LANES = 8;

[[gnu::target("avx512f,avx512vl")]] __m512d Splat(double v) { return _mm512_set1_pd(v); }

[[gnu::target("avx512f,avx512vl")]] __m512d MixEight(__m512d a, __m512d b, __m512d t) {
  return _mm512_add_pd(a, _mm512_mul_pd(_mm512_sub_pd(b, a), t));
}

[[gnu::target("avx512f,avx512vl")]] __m512d FadeEight(__m512d t) {
  const __m512d cube = _mm512_mul_pd(_mm512_mul_pd(t, t), t);
  const __m512d inner = _mm512_mul_pd(t, _mm512_sub_pd(_mm512_mul_pd(t, Splat(6.0)), Splat(15.0)));
  return _mm512_mul_pd(cube, _mm512_add_pd(inner, Splat(10.0)));
}

// The masked forms with every lane set are the plain instructions, without an undefined source vector.
constexpr __mmask8 ALL_LANES = 0xFF;

[[gnu::target("avx512f,avx512vl")]] __m512d FloorEight(__m512d v) {
  return _mm512_maskz_roundscale_pd(ALL_LANES, v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
}

// ReduceToRepeat lane by lane: lanes that are not finite become 0.
[[gnu::target("avx512f,avx512vl")]] __m512d ReduceEight(__m512d v) {
  const __mmask8 finite = _mm512_cmp_pd_mask(_mm512_sub_pd(v, v), _mm512_setzero_pd(), _CMP_EQ_OQ);
  v = _mm512_maskz_mov_pd(finite, v);
  return _mm512_sub_pd(v,
                       _mm512_mul_pd(Splat(LATTICE_REPEAT), FloorEight(_mm512_mul_pd(v, Splat(1.0 / LATTICE_REPEAT)))));
}

// std::clamp(v, lo, hi) lane by lane.
[[gnu::target("avx512f,avx512vl")]] __m512d ClampEight(__m512d v, double lo, double hi) {
  const __mmask8 low = _mm512_cmp_pd_mask(v, Splat(lo), _CMP_LT_OQ);
  const __mmask8 high = _mm512_cmp_pd_mask(Splat(hi), v, _CMP_LT_OQ);
  return _mm512_mask_blend_pd(low, _mm512_mask_blend_pd(high, v, Splat(hi)), Splat(lo));
}

// Eight values of a table, each at its lane's point index (point * STRIDE) plus `offset`.
[[gnu::target("avx512f,avx512vl"), gnu::always_inline]] inline __m512d Read(const LineTable& table, __m256i index,
                                                                            int offset) {
  return _mm512_mask_i32gather_pd(_mm512_setzero_pd(), ALL_LANES, index, &table.values[0][offset], 8);
}

// The cube of time cell w of eight samples on a line along AXIS, as LineCube of the one-at-a-time sampler.
template <int AXIS>
[[gnu::target("avx512f,avx512vl"), gnu::always_inline]] inline __m512d CubeEight(const LineTable& table, __m256i lo,
                                                                                 __m256i hi, int w, __m512d t,
                                                                                 __m512d fy, __m512d fz) {
  if constexpr (AXIS == 0) {
    __m512d byZ[2];
    for (int c = 0; c < 2; ++c) {
      const __m512d a = MixEight(Read(table, lo, 4 * w + c), Read(table, hi, 4 * w + c), t);
      const __m512d b = MixEight(Read(table, lo, 4 * w + 2 + c), Read(table, hi, 4 * w + 2 + c), t);
      byZ[c] = MixEight(a, b, fy);
    }
    return MixEight(byZ[0], byZ[1], fz);
  } else if constexpr (AXIS == 1) {
    const __m512d a = MixEight(Read(table, lo, 2 * w), Read(table, hi, 2 * w), t);
    const __m512d b = MixEight(Read(table, lo, 2 * w + 1), Read(table, hi, 2 * w + 1), t);
    return MixEight(a, b, fz);
  } else {
    return MixEight(Read(table, lo, w), Read(table, hi, w), t);
  }
}

// One axis of eight points: the lattice cell (as 32-bit integers) and the fade within it.
struct AxisEight {
  __m256i cell;
  __m512d fade;
};

[[gnu::target("avx512f,avx512vl")]] AxisEight Axis(__m512d v) {
  const __m512d reduced = ReduceEight(v);
  const __m512d floored = FloorEight(reduced);
  return {_mm512_maskz_cvttpd_epi32(ALL_LANES, floored), FadeEight(_mm512_sub_pd(reduced, floored))};
}

// One permutation step of eight hash chains: table[(h + coordinate) & 255].
[[gnu::target("avx512f,avx512vl")]] __m256i Step(const std::int32_t* table, __m256i h, __m256i coordinate) {
  const __m256i index = _mm256_and_si256(_mm256_add_epi32(h, coordinate), _mm256_set1_epi32(255));
  return _mm256_mmask_i32gather_epi32(_mm256_setzero_si256(), ALL_LANES, index, table, 4);
}

// The value noise of one lattice cube of eight scattered points, as the four-at-a-time Cube.
// Inlined: a call would pass the hash chains and axes through memory.
[[gnu::target("avx512f,avx512vl"), gnu::always_inline]] inline __m512d Cube(const double* cellValues,
                                                                            const __m256i (&byXy)[2][2],
                                                                            const AxisEight& ax, const AxisEight& ay,
                                                                            const AxisEight& az) {
  const __m256i low = _mm256_set1_epi32(255);
  __m512d byZ[2];
  for (int c = 0; c < 2; ++c) {
    const __m256i zCell = c == 0 ? az.cell : _mm256_add_epi32(az.cell, _mm256_set1_epi32(1));
    __m512d lattice[2][2];
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const __m256i index = _mm256_and_si256(_mm256_add_epi32(byXy[i][j], zCell), low);
        lattice[i][j] = _mm512_mask_i32gather_pd(_mm512_setzero_pd(), ALL_LANES, index, cellValues, 8);
      }
    }
    const __m512d a = MixEight(lattice[0][0], lattice[1][0], ax.fade);
    const __m512d b = MixEight(lattice[0][1], lattice[1][1], ax.fade);
    byZ[c] = MixEight(a, b, ay.fade);
  }
  return MixEight(byZ[0], byZ[1], az.fade);
}

// The octave sum's fold of a turbulent type, lane by lane.
[[gnu::target("avx512f,avx512vl")]] __m512d FoldEight(__m512d v) {
  return ClampEight(_mm512_div_pd(_mm512_sub_pd(_mm512_abs_pd(v), Splat(FOLDED_MEAN)), Splat(1.0 - FOLDED_MEAN)), -1.0,
                    1.0);
}

// FinishSample lane by lane.
[[gnu::target("avx512f,avx512vl")]] __m512d FinishEight(__m512d sum, double weight, bool absolute) {
  __m512d value =
      ClampEight(_mm512_add_pd(Splat(0.5), _mm512_mul_pd(Splat(0.5), _mm512_div_pd(sum, Splat(weight)))), 0.0, 1.0);
  if (absolute) value = _mm512_abs_pd(_mm512_sub_pd(_mm512_mul_pd(value, Splat(2.0)), Splat(1.0)));
  return value;
}

// The coordinates of eight points laid out one after the other (x, y, z, x, ...) by axis, each lane's bits
// as they are.
struct PointsEight {
  __m512i byAxis[3];
};

[[gnu::target("avx512f,avx512vl")]] PointsEight Deinterleave(const double* xyz) {
  const __m512i first = _mm512_loadu_si512(xyz);
  const __m512i second = _mm512_loadu_si512(xyz + LANES);
  const __m512i third = _mm512_loadu_si512(xyz + 2 * LANES);
  PointsEight points;
  for (int axis = 0; axis < 3; ++axis) {
    // Lane k is element 3k + axis of the 24: of the first two vectors below 16, of the third from there.
    alignas(64) std::int64_t index[LANES];
    unsigned fromThird = 0;
    for (std::size_t k = 0; k < LANES; ++k) {
      const std::size_t element = 3 * k + static_cast<std::size_t>(axis);
      index[k] = static_cast<std::int64_t>(element % (2 * LANES));
      if (element >= 2 * LANES) fromThird |= 1u << k;
    }
    const __m512i indices = _mm512_load_si512(index);
    points.byAxis[axis] = _mm512_mask_permutexvar_epi64(_mm512_permutex2var_epi64(first, indices, second),
                                                        static_cast<__mmask8>(fromThird), indices, third);
  }
  return points;
}

[[gnu::target("avx512f,avx512vl")]] __m512i SplatBits(double v) {
  return _mm512_set1_epi64(std::bit_cast<std::int64_t>(v));
}

// The coordinates of the group of points from `start` on, of those before `end`; a last group of fewer is
// filled up with copies of its first point, whose extra values are dropped.
[[gnu::target("avx512f,avx512vl")]] __m512d GroupCoordinates(const double* coordinates, std::size_t start,
                                                             std::size_t end) {
  const auto present = static_cast<__mmask8>((1u << std::min(LANES, end - start)) - 1u);
  return _mm512_mask_loadu_pd(Splat(coordinates[start]), present, coordinates + start);
}

}  // namespace

[[gnu::target("avx512f,avx512vl")]] void Noise::Batch::AddAllEightAtATime() {
  static_assert(sizeof(Vector) == 3 * sizeof(double), "points are read as consecutive coordinates");
  const std::size_t count = positions_.size();
  const double* xyz = &positions_.data()->x;
  const __m256i laneOffsets = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  int last = 0;
  std::size_t i = 0;
  for (; i + LANES <= count; i += LANES) {
    const PointsEight points = Deinterleave(xyz + 3 * i);
    const __m256i indices = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(i)), laneOffsets);
    __mmask8 left = ALL_LANES;
    for (int place = 0; place < kindCount_ && left != 0; ++place) {
      Kind& kind = kinds_[place];
      // The two fixed axes, compared bit for bit; two-dimensional noise samples every point at z = 0.
      const int first = kind.axis == 0 ? 1 : 0;
      const int second = kind.axis == 2 ? 1 : 2;
      __mmask8 on = _mm512_mask_cmpeq_epi64_mask(left, points.byAxis[first], SplatBits(Coordinate(kind.fixed, first)));
      if (second != 2 || !twoDimensional_) {
        on = _mm512_mask_cmpeq_epi64_mask(on, points.byAxis[second], SplatBits(Coordinate(kind.fixed, second)));
      }
      if (on == 0) continue;
      PointList& list = *kind.points;
      // Whole vectors are stored, the lanes past the points taken included.
      if (list.count > POINT_LIST_CAPACITY - LANES) SampleKind(kind);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(list.indices + list.count),
                          _mm256_maskz_compress_epi32(on, indices));
      _mm512_storeu_pd(list.coordinates + list.count,
                       _mm512_maskz_compress_pd(on, _mm512_castsi512_pd(points.byAxis[kind.axis])));
      list.count += static_cast<std::size_t>(std::popcount(static_cast<unsigned>(on)));
      left = static_cast<__mmask8>(left & ~on);
    }
    for (unsigned rest = left; rest != 0; rest &= rest - 1)
      AddOne(i + static_cast<std::size_t>(std::countr_zero(rest)), last);
  }
  for (; i < count; ++i) AddOne(i, last);
}

template <int AXIS>
[[gnu::target("avx512f,avx512vl")]] void Noise::Batch::SampleEightByEight(const OctaveLine* lines,
                                                                          LineTable* const* tables,
                                                                          const LinePoints& points) {
  const double* coordinates = points.coordinates;
  const TimeAxis& time = octaves_.time;
  const __m256i low = _mm256_set1_epi32(255);
  for (std::size_t start = 0; start < points.count; start += LANES) {
    const std::size_t lanes = std::min(LANES, points.count - start);
    const __mmask8 present = static_cast<__mmask8>((1u << lanes) - 1u);
    const __m512d c = GroupCoordinates(coordinates, start, points.count);
    __m512d sum = _mm512_setzero_pd();
    for (int o = 0; o < octaves_.stepCount; ++o) {
      const OctaveStep& step = octaves_.steps[o];
      const OctaveLine& line = lines[o];
      const LineTable& table = *tables[o];
      const __m512d reduced = ReduceEight(_mm512_mul_pd(c, Splat(step.frequency)));
      const __m512d floored = FloorEight(reduced);
      const __m512d t = FadeEight(_mm512_sub_pd(reduced, floored));
      const __m256i p = _mm256_and_si256(_mm512_maskz_cvttpd_epi32(ALL_LANES, floored), low);
      const __m256i q = _mm256_and_si256(_mm256_add_epi32(p, _mm256_set1_epi32(1)), low);
      const __m256i lo = _mm256_slli_epi32(p, 3);
      const __m256i hi = _mm256_slli_epi32(q, 3);
      static_assert(LineTable::STRIDE == 8, "the point index is shifted by three");
      const __m512d fy = Splat(line.fades[1]), fz = Splat(line.fades[2]);
      __m512d v = CubeEight<AXIS>(table, lo, hi, 0, t, fy, fz);
      // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
      if (time.fade != 0.0) v = MixEight(v, CubeEight<AXIS>(table, lo, hi, 1, t, fy, fz), Splat(time.fade));
      if (octaves_.variant.turbulent) v = FoldEight(v);
      sum = _mm512_add_pd(sum, _mm512_mul_pd(_mm512_mul_pd(v, Splat(step.amplitude)), Splat(step.share)));
    }
    __m512d value = FinishEight(sum, octaves_.weight, absolute_);
    // A point whose own coordinate is not finite gives the centre.
    const __mmask8 finite = _mm512_cmp_pd_mask(_mm512_sub_pd(c, c), _mm512_setzero_pd(), _CMP_EQ_OQ);
    value = _mm512_mask_blend_pd(finite, Splat(0.5), value);
    if (points.indices == nullptr) {
      _mm512_mask_storeu_pd(r_values_.data() + start, present, value);
      continue;
    }
    alignas(64) double values[LANES];
    _mm512_store_pd(values, value);
    for (std::size_t k = 0; k < lanes; ++k) r_values_[points.indices[start + k]] = values[k];
  }
}

template <int AXIS>
[[gnu::target("avx512f,avx512vl")]] void Noise::Batch::SampleOnLineEightByEight(const Kind& kind) {
  static_assert(GROUP_LANES == LANES, "a group is one vector");
  const PointList& list = *kind.points;
  const Octaves& octaves = octaves_;
  const CellValues& cells = noise_.CellValuesOf(octaves.time);
  const std::int32_t* permutation = noise_.permutationWide_;
  const __m256i one = _mm256_set1_epi32(1);
  // Per octave the fixed axes as SampleEight's lanes would hold them, and the hash steps before the axis
  // along the line: after x (by x corner) for a line along y, after x and y for one along z.
  AxisEight fixedAxes[MAX_OCTAVE_STEPS][3];
  std::uint32_t prefixes[MAX_OCTAVE_STEPS][2][2];
  for (int o = 0; o < octaves.stepCount; ++o) {
    const OctaveStep& step = octaves.steps[o];
    std::uint32_t cell[3] = {0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) {
      if (axis == AXIS) continue;
      const AxisPoint point = AxisPointOf(Coordinate(kind.fixed, axis) * step.frequency);
      cell[axis] = static_cast<std::uint32_t>(point.cell);
      fixedAxes[o][axis] = {_mm256_set1_epi32(static_cast<int>(point.cell)), Splat(point.fade)};
    }
    for (std::uint32_t i = 0; i < 2; ++i) {
      const auto hx = static_cast<std::uint32_t>(permutation[(step.salt + cell[0] + i) & 255u]);
      for (std::uint32_t j = 0; j < 2; ++j) {
        prefixes[o][i][j] = AXIS == 1 ? hx : static_cast<std::uint32_t>(permutation[(hx + cell[1] + j) & 255u]);
      }
    }
  }
  for (std::size_t start = 0; start < list.count; start += LANES) {
    const std::size_t lanes = std::min(LANES, list.count - start);
    const __m512d c = GroupCoordinates(list.coordinates, start, list.count);
    __m512d sum = _mm512_setzero_pd();
    for (int o = 0; o < octaves.stepCount; ++o) {
      const OctaveStep& step = octaves.steps[o];
      AxisEight axes[3];
      for (int axis = 0; axis < 3; ++axis) axes[axis] = fixedAxes[o][axis];
      axes[AXIS] = Axis(_mm512_mul_pd(c, Splat(step.frequency)));
      __m256i byXy[2][2];
      for (int i = 0; i < 2; ++i) {
        const __m256i hx = AXIS == 0 ? Step(permutation, _mm256_set1_epi32(static_cast<int>(step.salt)),
                                            i == 0 ? axes[0].cell : _mm256_add_epi32(axes[0].cell, one))
                                     : _mm256_set1_epi32(static_cast<int>(prefixes[o][i][0]));
        for (int j = 0; j < 2; ++j) {
          byXy[i][j] = AXIS == 2 ? _mm256_set1_epi32(static_cast<int>(prefixes[o][i][j]))
                                 : Step(permutation, hx, j == 0 ? axes[1].cell : _mm256_add_epi32(axes[1].cell, one));
        }
      }
      __m512d v = Cube(cells.byCell[0], byXy, axes[0], axes[1], axes[2]);
      // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
      if (octaves.time.fade != 0.0) {
        v = MixEight(v, Cube(cells.byCell[1], byXy, axes[0], axes[1], axes[2]), Splat(octaves.time.fade));
      }
      if (octaves.variant.turbulent) v = FoldEight(v);
      sum = _mm512_add_pd(sum, _mm512_mul_pd(_mm512_mul_pd(v, Splat(step.amplitude)), Splat(step.share)));
    }
    __m512d value = FinishEight(sum, octaves.weight, absolute_);
    // A point whose own coordinate is not finite gives the centre.
    const __mmask8 finite = _mm512_cmp_pd_mask(_mm512_sub_pd(c, c), _mm512_setzero_pd(), _CMP_EQ_OQ);
    value = _mm512_mask_blend_pd(finite, Splat(0.5), value);
    alignas(64) double values[LANES];
    _mm512_store_pd(values, value);
    for (std::size_t k = 0; k < lanes; ++k) r_values_[list.indices[start + k]] = values[k];
  }
}

[[gnu::target("avx512f,avx512vl")]] void Noise::SampleEight(const Octaves& octaves, const CellValues& cells,
                                                            const double* x, const double* y, const double* z,
                                                            bool absolute, double* r_values) const {
  const __m512d px = _mm512_loadu_pd(x);
  const __m512d py = _mm512_loadu_pd(y);
  const __m512d pz = _mm512_loadu_pd(z);
  const __m256i one = _mm256_set1_epi32(1);
  __m512d sum = _mm512_setzero_pd();
  for (int o = 0; o < octaves.stepCount; ++o) {
    const OctaveStep& step = octaves.steps[o];
    const __m512d f = Splat(step.frequency);
    const AxisEight ax = Axis(_mm512_mul_pd(px, f));
    const AxisEight ay = Axis(_mm512_mul_pd(py, f));
    const AxisEight az = Axis(_mm512_mul_pd(pz, f));
    __m256i byXy[2][2];
    const __m256i saltLanes = _mm256_set1_epi32(static_cast<int>(step.salt));
    for (int i = 0; i < 2; ++i) {
      const __m256i hx = Step(permutationWide_, saltLanes, i == 0 ? ax.cell : _mm256_add_epi32(ax.cell, one));
      for (int j = 0; j < 2; ++j) {
        byXy[i][j] = Step(permutationWide_, hx, j == 0 ? ay.cell : _mm256_add_epi32(ay.cell, one));
      }
    }
    __m512d v = Cube(cells.byCell[0], byXy, ax, ay, az);
    // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
    if (octaves.time.fade != 0.0) v = MixEight(v, Cube(cells.byCell[1], byXy, ax, ay, az), Splat(octaves.time.fade));
    if (octaves.variant.turbulent) v = FoldEight(v);
    sum = _mm512_add_pd(sum, _mm512_mul_pd(_mm512_mul_pd(v, Splat(step.amplitude)), Splat(step.share)));
  }
  _mm512_storeu_pd(r_values, FinishEight(sum, octaves.weight, absolute));
}

template void Noise::Batch::SampleOnLineEightByEight<0>(const Kind&);
template void Noise::Batch::SampleOnLineEightByEight<1>(const Kind&);
template void Noise::Batch::SampleOnLineEightByEight<2>(const Kind&);
template void Noise::Batch::SampleEightByEight<0>(const OctaveLine*, LineTable* const*, const LinePoints&);
template void Noise::Batch::SampleEightByEight<1>(const OctaveLine*, LineTable* const*, const LinePoints&);
template void Noise::Batch::SampleEightByEight<2>(const OctaveLine*, LineTable* const*, const LinePoints&);

}  // namespace host
