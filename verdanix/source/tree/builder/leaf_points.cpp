#include "tree/builder/leaf_points.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

#include "tree/builder/staged_append.h"
#include "tree/builder/trunk_mesh.h"

namespace verdanix {
namespace {

// A leaf's points are read and written as one run of doubles, x, y, z point after point, eight (or four)
// doubles at a time. The k-th eight starts at component (8 k) mod 3, the k-th four at k mod 3, so either
// comes in three phases (k mod 3), each with its own arrangement of the components in the lanes.
constexpr int MAX_LANES = 8;
constexpr int PHASES = 3;
// What multiplies or is added to the grid point: the frame's offset and axes, then the anchor.
constexpr int COEFFICIENTS = 5;

static_assert(sizeof(host::Matrix) == 12 * sizeof(double) && sizeof(host::Vector) == 3 * sizeof(double));

constexpr int ComponentOfLane(int lanes, int phase, int lane) { return (lanes * phase + lane) % 3; }

// Lane l of phase s of eight takes coefficient m's component of that lane: index 3 m + component among
// the frame's twelve doubles followed by the anchor's three.
struct PatternIndices {
  alignas(64) std::int64_t lanes[COEFFICIENTS][PHASES][MAX_LANES];
};
constexpr PatternIndices MakePatternIndices() {
  PatternIndices p{};
  for (int m = 0; m < COEFFICIENTS; ++m) {
    for (int s = 0; s < PHASES; ++s) {
      for (int l = 0; l < MAX_LANES; ++l) p.lanes[m][s][l] = 3 * m + ComponentOfLane(MAX_LANES, s, l);
    }
  }
  return p;
}
constexpr PatternIndices PATTERN_INDICES = MakePatternIndices();

// Four lanes of phase s hold components s, s + 1, s + 2, s (mod 3): the immediate that turns a
// coefficient's three doubles (and the one after) into them.
constexpr int FourPermutation(int phase) {
  int immediate = 0;
  for (int l = 0; l < 4; ++l) immediate |= ComponentOfLane(4, phase, l) << (2 * l);
  return immediate;
}

std::atomic<int> gMaxLanes{MAX_LANES};

// The widest lanes this processor allows and the tests have not ruled out: 8, 4 or 1.
int SupportedLanes() {
  static const bool eight = __builtin_cpu_supports("avx512f");
  static const bool four = __builtin_cpu_supports("avx2");
  const int most = gMaxLanes.load(std::memory_order_relaxed);
  if (eight && most >= 8) return 8;
  if (four && most >= 4) return 4;
  return 1;
}

constexpr std::int64_t VectorsOf(std::int64_t doubles, int lanes) { return (doubles + lanes - 1) / lanes; }

// The lanes of the last vector of `doubles` that hold doubles.
int TailLanes(std::int64_t doubles, int lanes) {
  return static_cast<int>(doubles - lanes * (VectorsOf(doubles, lanes) - 1));
}

// The read-only inputs of one leaf in the flat form.
struct FlatLeaf {
  const double* x;
  const double* y;
  const double* z;
  const std::int64_t* noise;
  const double* rowNoise;
  double size;
  double scale;
  std::int64_t doubles;
};

// The coefficients of one phase in its lanes.
struct PatternEight {
  __m512d offset;
  __m512d xAxis;
  __m512d yAxis;
  __m512d zAxis;
  __m512d anchor;
};
struct PatternFour {
  __m256d offset;
  __m256d xAxis;
  __m256d yAxis;
  __m256d zAxis;
  __m256d anchor;
};

// Coefficient m of the sixteen doubles `low`, `high` in the lanes of `phase`.
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512d LanesOf(__m512d low, __m512d high, int m, int phase) {
  return _mm512_permutex2var_pd(low, _mm512_load_si512(PATTERN_INDICES.lanes[m][phase]), high);
}

[[gnu::target("avx512f"), gnu::always_inline]] inline PatternEight PatternOf(__m512d low, __m512d high, int phase) {
  return {LanesOf(low, high, 0, phase), LanesOf(low, high, 1, phase), LanesOf(low, high, 2, phase),
          LanesOf(low, high, 3, phase), LanesOf(low, high, 4, phase)};
}

// The k-th eight doubles of one leaf: per lane the scalar steps of (F * (g * size) + anchor + noise) * scale.
[[gnu::target("avx512f"), gnu::always_inline]] inline void WriteEight(const FlatLeaf& leaf, const PatternEight& f,
                                                                      __m512d size, __m512d scale, std::int64_t k,
                                                                      bool last, double* r_out) {
  const std::int64_t at = 8 * k;
  const __m512d x = _mm512_mul_pd(_mm512_loadu_pd(leaf.x + at), size);
  const __m512d y = _mm512_mul_pd(_mm512_loadu_pd(leaf.y + at), size);
  const __m512d z = _mm512_mul_pd(_mm512_loadu_pd(leaf.z + at), size);
  __m512d p = _mm512_add_pd(f.offset, _mm512_mul_pd(f.xAxis, x));
  p = _mm512_add_pd(p, _mm512_mul_pd(f.yAxis, y));
  p = _mm512_add_pd(p, _mm512_mul_pd(f.zAxis, z));
  p = _mm512_add_pd(p, f.anchor);
  // The masked gather with a zero source: the unmasked one leaves this compiler warning of its source.
  const __m512d noise = _mm512_mask_i64gather_pd(_mm512_setzero_pd(), __mmask8{0xFF},
                                                 _mm512_loadu_si512(leaf.noise + at), leaf.rowNoise, sizeof(double));
  p = _mm512_add_pd(p, noise);
  p = _mm512_mul_pd(p, scale);
  const __mmask8 lanes = last ? static_cast<__mmask8>((1u << TailLanes(leaf.doubles, 8)) - 1u) : __mmask8{0xFF};
  _mm512_mask_storeu_pd(r_out + at, lanes, p);
}

[[gnu::target("avx512f")]] void WriteLeafEight(const FlatLeaf& leaf, const double (&coefficients)[16], double* r_out) {
  const __m512d low = _mm512_loadu_pd(coefficients);
  const __m512d high = _mm512_loadu_pd(coefficients + 8);
  const PatternEight phase0 = PatternOf(low, high, 0);
  const PatternEight phase1 = PatternOf(low, high, 1);
  const PatternEight phase2 = PatternOf(low, high, 2);
  const __m512d size = _mm512_set1_pd(leaf.size);
  const __m512d scale = _mm512_set1_pd(leaf.scale);
  const std::int64_t n = VectorsOf(leaf.doubles, 8);
  for (std::int64_t k = 0; k < n; k += PHASES) {
    WriteEight(leaf, phase0, size, scale, k, k == n - 1, r_out);
    if (k + 1 < n) WriteEight(leaf, phase1, size, scale, k + 1, k + 1 == n - 1, r_out);
    if (k + 2 < n) WriteEight(leaf, phase2, size, scale, k + 2, k + 2 == n - 1, r_out);
  }
}

// The first `used` of four lanes, as the four-lane masked loads and stores take them.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i FourMask(int used) {
  return _mm256_cmpgt_epi64(_mm256_set1_epi64x(used), _mm256_setr_epi64x(0, 1, 2, 3));
}

// The coefficients in the lanes of PHASE: each one's three doubles and the one after, turned.
template <int PHASE>
[[gnu::target("avx2"), gnu::always_inline]] inline PatternFour PatternOfFour(const double* coefficients) {
  constexpr int TURN = FourPermutation(PHASE);
  const double* c = coefficients;
  return {_mm256_permute4x64_pd(_mm256_loadu_pd(c), TURN), _mm256_permute4x64_pd(_mm256_loadu_pd(c + 3), TURN),
          _mm256_permute4x64_pd(_mm256_loadu_pd(c + 6), TURN), _mm256_permute4x64_pd(_mm256_loadu_pd(c + 9), TURN),
          _mm256_permute4x64_pd(_mm256_loadu_pd(c + 12), TURN)};
}

// The k-th four doubles of one leaf, as WriteEight.
[[gnu::target("avx2"), gnu::always_inline]] inline void WriteFour(const FlatLeaf& leaf, const PatternFour& f,
                                                                  __m256d size, __m256d scale, std::int64_t k,
                                                                  bool last, double* r_out) {
  const std::int64_t at = 4 * k;
  const __m256d x = _mm256_mul_pd(_mm256_loadu_pd(leaf.x + at), size);
  const __m256d y = _mm256_mul_pd(_mm256_loadu_pd(leaf.y + at), size);
  const __m256d z = _mm256_mul_pd(_mm256_loadu_pd(leaf.z + at), size);
  __m256d p = _mm256_add_pd(f.offset, _mm256_mul_pd(f.xAxis, x));
  p = _mm256_add_pd(p, _mm256_mul_pd(f.yAxis, y));
  p = _mm256_add_pd(p, _mm256_mul_pd(f.zAxis, z));
  p = _mm256_add_pd(p, f.anchor);
  const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(leaf.noise + at));
  const __m256d noise = _mm256_mask_i64gather_pd(_mm256_setzero_pd(), leaf.rowNoise, index,
                                                 _mm256_castsi256_pd(FourMask(4)), sizeof(double));
  p = _mm256_add_pd(p, noise);
  p = _mm256_mul_pd(p, scale);
  if (last) {
    _mm256_maskstore_pd(r_out + at, FourMask(TailLanes(leaf.doubles, 4)), p);
  } else {
    _mm256_storeu_pd(r_out + at, p);
  }
}

[[gnu::target("avx2")]] void WriteLeafFour(const FlatLeaf& leaf, const double (&coefficients)[16], double* r_out) {
  const PatternFour phase0 = PatternOfFour<0>(coefficients);
  const PatternFour phase1 = PatternOfFour<1>(coefficients);
  const PatternFour phase2 = PatternOfFour<2>(coefficients);
  const __m256d size = _mm256_set1_pd(leaf.size);
  const __m256d scale = _mm256_set1_pd(leaf.scale);
  const std::int64_t n = VectorsOf(leaf.doubles, 4);
  for (std::int64_t k = 0; k < n; k += PHASES) {
    WriteFour(leaf, phase0, size, scale, k, k == n - 1, r_out);
    if (k + 1 < n) WriteFour(leaf, phase1, size, scale, k + 1, k + 1 == n - 1, r_out);
    if (k + 2 < n) WriteFour(leaf, phase2, size, scale, k + 2, k + 2 == n - 1, r_out);
  }
}

// The extents per lane: MINPD(v, e) and MAXPD(v, e) pick v only when it is below (above) e and keep e on
// ties and against not-a-number, as std::min(e, v) and std::max(e, v) do. Lanes past the last double keep
// their extents.
[[gnu::target("avx512f")]] void ExtendLanesEight(const double* values, std::int64_t doubles,
                                                 double (&r_min)[PHASES][MAX_LANES],
                                                 double (&r_max)[PHASES][MAX_LANES]) {
  __m512d min[PHASES];
  __m512d max[PHASES];
  for (int s = 0; s < PHASES; ++s) {
    min[s] = _mm512_loadu_pd(r_min[s]);
    max[s] = _mm512_loadu_pd(r_max[s]);
  }
  const std::int64_t n = VectorsOf(doubles, 8);
  for (std::int64_t k = 0; k < n; ++k) {
    const int s = static_cast<int>(k % PHASES);
    const __mmask8 mask = k == n - 1 ? static_cast<__mmask8>((1u << TailLanes(doubles, 8)) - 1u) : __mmask8{0xFF};
    const __m512d v = _mm512_maskz_loadu_pd(mask, values + 8 * k);
    min[s] = _mm512_mask_min_pd(min[s], mask, v, min[s]);
    max[s] = _mm512_mask_max_pd(max[s], mask, v, max[s]);
  }
  for (int s = 0; s < PHASES; ++s) {
    _mm512_storeu_pd(r_min[s], min[s]);
    _mm512_storeu_pd(r_max[s], max[s]);
  }
}

[[gnu::target("avx2")]] void ExtendLanesFour(const double* values, std::int64_t doubles,
                                             double (&r_min)[PHASES][MAX_LANES], double (&r_max)[PHASES][MAX_LANES]) {
  __m256d min[PHASES];
  __m256d max[PHASES];
  for (int s = 0; s < PHASES; ++s) {
    min[s] = _mm256_loadu_pd(r_min[s]);
    max[s] = _mm256_loadu_pd(r_max[s]);
  }
  const std::int64_t n = VectorsOf(doubles, 4);
  for (std::int64_t k = 0; k < n; ++k) {
    const int s = static_cast<int>(k % PHASES);
    const __m256d mask = _mm256_castsi256_pd(FourMask(k == n - 1 ? TailLanes(doubles, 4) : 4));
    const __m256d v = _mm256_maskload_pd(values + 4 * k, _mm256_castpd_si256(mask));
    min[s] = _mm256_blendv_pd(min[s], _mm256_min_pd(v, min[s]), mask);
    max[s] = _mm256_blendv_pd(max[s], _mm256_max_pd(v, max[s]), mask);
  }
  for (int s = 0; s < PHASES; ++s) {
    _mm256_storeu_pd(r_min[s], min[s]);
    _mm256_storeu_pd(r_max[s], max[s]);
  }
}

double& Component(host::Vector& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }

}  // namespace

void SetLeafPointLanesAtMost(int lanes) { gMaxLanes.store(lanes, std::memory_order_relaxed); }

LeafPointWriter::LeafPointWriter(std::span<const host::Vector> grid, std::int32_t cols, double scale,
                                 ObjectPointList& r_points)
    : points_(r_points),
      firstPoint_(r_points.size()),
      grid_(grid.begin(), grid.end()),
      cols_(cols),
      scale_(scale),
      lanes_(SupportedLanes()) {
  constexpr double INF = std::numeric_limits<double>::infinity();
  min_ = {INF, INF, INF};
  max_ = {-INF, -INF, -INF};
  std::fill(&minLanes_[0][0], &minLanes_[0][0] + PHASES * MAX_LANES, INF);
  std::fill(&maxLanes_[0][0], &maxLanes_[0][0] + PHASES * MAX_LANES, -INF);
  const std::size_t leafPoints = std::max<std::size_t>(grid_.size(), 1);
  stage_.resize(std::max<std::size_t>(StagedAppend<host::Vector>::CAPACITY / leafPoints, 1) * leafPoints);
  if (lanes_ == 1) return;
  const auto doubles = static_cast<std::int64_t>(3 * grid_.size());
  const auto padded = static_cast<std::size_t>(MAX_LANES * VectorsOf(doubles, MAX_LANES));
  flatX_.assign(padded, 0.0);
  flatY_.assign(padded, 0.0);
  flatZ_.assign(padded, 0.0);
  flatNoise_.assign(padded, 0);
  const std::int64_t rowLength = cols_ + 1;
  for (std::int64_t i = 0; i < doubles; ++i) {
    const std::int64_t j = i / 3;
    const auto at = static_cast<std::size_t>(i);
    flatX_[at] = grid_[static_cast<std::size_t>(j)].x;
    flatY_[at] = grid_[static_cast<std::size_t>(j)].y;
    flatZ_[at] = grid_[static_cast<std::size_t>(j)].z;
    flatNoise_[at] = 3 * (j / rowLength) + i % 3;
  }
}

void LeafPointWriter::AppendLeaf(const host::Matrix& frame, double size, const host::Vector& anchor,
                                 std::span<const host::Vector> rowNoise) {
  if (grid_.empty()) return;
  if (staged_ + grid_.size() > stage_.size()) Flush();
  host::Vector* out = stage_.data() + staged_;
  staged_ += grid_.size();
  if (lanes_ > 1) {
    alignas(64) double coefficients[16] = {};
    std::memcpy(coefficients, &frame, sizeof frame);
    std::memcpy(coefficients + 12, &anchor, sizeof anchor);
    const FlatLeaf leaf{flatX_.data(),       flatY_.data(), flatZ_.data(), flatNoise_.data(),
                        &rowNoise.data()->x, size,          scale_,        static_cast<std::int64_t>(3 * grid_.size())};
    if (lanes_ == 8) {
      WriteLeafEight(leaf, coefficients, &out->x);
    } else {
      WriteLeafFour(leaf, coefficients, &out->x);
    }
    return;
  }
  const host::Vector* gridPoint = grid_.data();
  const std::size_t rows = grid_.size() / static_cast<std::size_t>(cols_ + 1);
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::int32_t col = 0; col <= cols_; ++col) {
      const host::Vector p = frame * (*gridPoint++ * size) + anchor;
      *out++ = (p + rowNoise[row]) * scale_;
    }
  }
}

void LeafPointWriter::Flush() {
  const auto doubles = static_cast<std::int64_t>(3 * staged_);
  if (lanes_ == 8) {
    ExtendLanesEight(&stage_.data()->x, doubles, minLanes_, maxLanes_);
  } else if (lanes_ == 4) {
    ExtendLanesFour(&stage_.data()->x, doubles, minLanes_, maxLanes_);
  } else {
    for (std::size_t i = 0; i < staged_; ++i) ExtendExtents(stage_[i], min_, max_);
  }
  points_.insert(points_.end(), stage_.begin(), stage_.begin() + static_cast<std::ptrdiff_t>(staged_));
  staged_ = 0;
}

void LeafPointWriter::Finish(host::Vector& r_min, host::Vector& r_max) {
  if (staged_ > 0) Flush();
  if (lanes_ > 1) {
    for (int s = 0; s < PHASES; ++s) {
      for (int l = 0; l < lanes_; ++l) {
        double& min = Component(min_, ComponentOfLane(lanes_, s, l));
        double& max = Component(max_, ComponentOfLane(lanes_, s, l));
        min = std::min(min, minLanes_[s][l]);
        max = std::max(max, maxLanes_[s][l]);
      }
    }
    // Lanes that met equal extremes each keep their own first; the values are the same but for the sign
    // of zero, so extents of zero are taken again point by point to keep the first zero met.
    const bool zero =
        min_.x == 0.0 || min_.y == 0.0 || min_.z == 0.0 || max_.x == 0.0 || max_.y == 0.0 || max_.z == 0.0;
    if (zero) {
      constexpr double INF = std::numeric_limits<double>::infinity();
      min_ = {INF, INF, INF};
      max_ = {-INF, -INF, -INF};
      for (std::size_t i = firstPoint_; i < points_.size(); ++i) ExtendExtents(points_[i], min_, max_);
    }
  }
  r_min = min_;
  r_max = max_;
}

}  // namespace verdanix
