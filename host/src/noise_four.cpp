// Four noise samples at once in 256-bit vectors: each lane runs exactly the operations of the one-at-a-time
// sampler in the same order (no fused multiply-add, floor by rounding toward minus infinity, table lookups
// by gather), so every value is the same to the bit.
#include <immintrin.h>

#include "host/noise.h"
#include "noise_internal.h"

namespace host {
namespace {

using namespace noise_detail;

[[gnu::target("avx2")]] __m256d Splat(double v) { return _mm256_set1_pd(v); }

[[gnu::target("avx2")]] __m256d MixFour(__m256d a, __m256d b, __m256d t) {
  return _mm256_add_pd(a, _mm256_mul_pd(_mm256_sub_pd(b, a), t));
}

[[gnu::target("avx2")]] __m256d FadeFour(__m256d t) {
  const __m256d cube = _mm256_mul_pd(_mm256_mul_pd(t, t), t);
  const __m256d inner = _mm256_mul_pd(t, _mm256_sub_pd(_mm256_mul_pd(t, Splat(6.0)), Splat(15.0)));
  return _mm256_mul_pd(cube, _mm256_add_pd(inner, Splat(10.0)));
}

[[gnu::target("avx2")]] __m256d FloorFour(__m256d v) {
  return _mm256_round_pd(v, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
}

// ReduceToRepeat lane by lane: lanes that are not finite become 0.
[[gnu::target("avx2")]] __m256d ReduceFour(__m256d v) {
  const __m256d finite = _mm256_cmp_pd(_mm256_sub_pd(v, v), _mm256_setzero_pd(), _CMP_EQ_OQ);
  v = _mm256_and_pd(v, finite);
  return _mm256_sub_pd(v,
                       _mm256_mul_pd(Splat(LATTICE_REPEAT), FloorFour(_mm256_mul_pd(v, Splat(1.0 / LATTICE_REPEAT)))));
}

// std::clamp(v, lo, hi) lane by lane.
[[gnu::target("avx2")]] __m256d ClampFour(__m256d v, double lo, double hi) {
  const __m256d low = _mm256_cmp_pd(v, Splat(lo), _CMP_LT_OQ);
  const __m256d high = _mm256_cmp_pd(Splat(hi), v, _CMP_LT_OQ);
  return _mm256_blendv_pd(_mm256_blendv_pd(v, Splat(hi), high), Splat(lo), low);
}

[[gnu::target("avx2")]] __m256d AbsFour(__m256d v) { return _mm256_andnot_pd(Splat(-0.0), v); }

// One axis of four points: the lattice cell (as 32-bit integers) and the fade within it.
struct AxisFour {
  __m128i cell;
  __m256d fade;
};

[[gnu::target("avx2")]] AxisFour Axis(__m256d v) {
  const __m256d reduced = ReduceFour(v);
  const __m256d floored = FloorFour(reduced);
  return {_mm256_cvttpd_epi32(floored), FadeFour(_mm256_sub_pd(reduced, floored))};
}

// One permutation step of four hash chains: table[(h + coordinate) & 255].
[[gnu::target("avx2")]] __m128i Step(const std::int32_t* table, __m128i h, __m128i coordinate) {
  return _mm_i32gather_epi32(table, _mm_and_si128(_mm_add_epi32(h, coordinate), _mm_set1_epi32(255)), 4);
}

// The value noise of one lattice cube of four points, mixed along x, y and z. `byXy` holds the hash
// chains after their x and y steps; `cellValues` the value each chain reaches from there through its z
// index t, as `Noise::CellValues` lays it out for one time cell.
[[gnu::target("avx2")]] __m256d Cube(const double* cellValues, const __m128i (&byXy)[2][2], const AxisFour& ax,
                                     const AxisFour& ay, const AxisFour& az) {
  const __m128i one = _mm_set1_epi32(1);
  const __m128i low = _mm_set1_epi32(255);
  const __m256d allLanes = _mm256_castsi256_pd(_mm256_set1_epi64x(-1));
  __m256d byZ[2];
  for (int c = 0; c < 2; ++c) {
    const __m128i zCell = c == 0 ? az.cell : _mm_add_epi32(az.cell, one);
    __m256d lattice[2][2];
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        const __m128i index = _mm_and_si128(_mm_add_epi32(byXy[i][j], zCell), low);
        // The masked form with a zero source: the same loads, without the unmasked form's undefined
        // source operand that this compiler warns of.
        lattice[i][j] = _mm256_mask_i32gather_pd(_mm256_setzero_pd(), cellValues, index, allLanes, 8);
      }
    }
    const __m256d a = MixFour(lattice[0][0], lattice[1][0], ax.fade);
    const __m256d b = MixFour(lattice[0][1], lattice[1][1], ax.fade);
    byZ[c] = MixFour(a, b, ay.fade);
  }
  return MixFour(byZ[0], byZ[1], az.fade);
}

}  // namespace

[[gnu::target("avx2")]] void Noise::SampleFour(const Octaves& octaves, const CellValues& cells, const double* x,
                                               const double* y, const double* z, bool absolute,
                                               double* r_values) const {
  const __m256d px = _mm256_loadu_pd(x);
  const __m256d py = _mm256_loadu_pd(y);
  const __m256d pz = _mm256_loadu_pd(z);
  const __m128i one = _mm_set1_epi32(1);

  __m256d sum = _mm256_setzero_pd();
  for (int o = 0; o < octaves.stepCount; ++o) {
    const OctaveStep& step = octaves.steps[o];
    const __m256d f = Splat(step.frequency);
    const AxisFour ax = Axis(_mm256_mul_pd(px, f));
    const AxisFour ay = Axis(_mm256_mul_pd(py, f));
    const AxisFour az = Axis(_mm256_mul_pd(pz, f));

    __m128i byXy[2][2];
    const __m128i saltLanes = _mm_set1_epi32(static_cast<int>(step.salt));
    for (int i = 0; i < 2; ++i) {
      const __m128i hx = Step(permutationWide_, saltLanes, i == 0 ? ax.cell : _mm_add_epi32(ax.cell, one));
      for (int j = 0; j < 2; ++j) {
        byXy[i][j] = Step(permutationWide_, hx, j == 0 ? ay.cell : _mm_add_epi32(ay.cell, one));
      }
    }
    __m256d v = Cube(cells.byCell[0], byXy, ax, ay, az);
    // On a whole time the second cube is skipped, as the one-at-a-time sampler does.
    if (octaves.time.fade != 0.0) {
      v = MixFour(v, Cube(cells.byCell[1], byXy, ax, ay, az), Splat(octaves.time.fade));
    }
    if (octaves.variant.turbulent) {
      v = ClampFour(_mm256_div_pd(_mm256_sub_pd(AbsFour(v), Splat(FOLDED_MEAN)), Splat(1.0 - FOLDED_MEAN)), -1.0, 1.0);
    }
    sum = _mm256_add_pd(sum, _mm256_mul_pd(_mm256_mul_pd(v, Splat(step.amplitude)), Splat(step.share)));
  }
  __m256d value = ClampFour(
      _mm256_add_pd(Splat(0.5), _mm256_mul_pd(Splat(0.5), _mm256_div_pd(sum, Splat(octaves.weight)))), 0.0, 1.0);
  if (absolute) value = AbsFour(_mm256_sub_pd(_mm256_mul_pd(value, Splat(2.0)), Splat(1.0)));
  _mm256_storeu_pd(r_values, value);
}

}  // namespace host
