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

// A leaf's points are read and written as one run of doubles, x, y, z point after point, eight doubles at
// a time. The k-th eight starts at component (8 k) mod 3, so the eights come in three phases (k mod 3),
// each with its own arrangement of the components in the lanes.
constexpr int LANES = 8;
constexpr int PHASES = 3;
// What multiplies or is added to the grid point: the frame's offset and axes, then the anchor.
constexpr int COEFFICIENTS = 5;

static_assert(sizeof(host::Matrix) == 12 * sizeof(double) && sizeof(host::Vector) == 3 * sizeof(double));

constexpr int ComponentOfLane(int phase, int lane) { return (LANES * phase + lane) % 3; }

// Lane l of phase s takes coefficient m's component of that lane: index 3 m + component among the frame's
// twelve doubles followed by the anchor's three.
struct PatternIndices {
  alignas(64) std::int64_t lanes[COEFFICIENTS][PHASES][LANES];
};
constexpr PatternIndices MakePatternIndices() {
  PatternIndices p{};
  for (int m = 0; m < COEFFICIENTS; ++m) {
    for (int s = 0; s < PHASES; ++s) {
      for (int l = 0; l < LANES; ++l) p.lanes[m][s][l] = 3 * m + ComponentOfLane(s, l);
    }
  }
  return p;
}
constexpr PatternIndices PATTERN_INDICES = MakePatternIndices();

std::atomic<int> gMaxLanes{LANES};

bool EightLanesSupported() {
  static const bool supported = __builtin_cpu_supports("avx512f");
  return supported && gMaxLanes.load(std::memory_order_relaxed) >= LANES;
}

constexpr std::int64_t EightsOf(std::int64_t doubles) { return (doubles + LANES - 1) / LANES; }

// The lanes of the last eight of `doubles` that hold doubles.
__mmask8 TailMask(std::int64_t doubles) {
  const auto used = static_cast<int>(doubles - LANES * (EightsOf(doubles) - 1));
  return static_cast<__mmask8>((1u << used) - 1u);
}

// The coefficients of one phase in its lanes.
struct PhasePattern {
  __m512d offset;
  __m512d xAxis;
  __m512d yAxis;
  __m512d zAxis;
  __m512d anchor;
};

// Coefficient m of the sixteen doubles `low`, `high` in the lanes of `phase`.
[[gnu::target("avx512f"), gnu::always_inline]] inline __m512d LanesOf(__m512d low, __m512d high, int m, int phase) {
  return _mm512_permutex2var_pd(low, _mm512_load_si512(PATTERN_INDICES.lanes[m][phase]), high);
}

[[gnu::target("avx512f"), gnu::always_inline]] inline PhasePattern PatternOf(__m512d low, __m512d high, int phase) {
  return {LanesOf(low, high, 0, phase), LanesOf(low, high, 1, phase), LanesOf(low, high, 2, phase),
          LanesOf(low, high, 3, phase), LanesOf(low, high, 4, phase)};
}

// The read-only inputs of one leaf in the eight-lane form.
struct FlatLeaf {
  const double* x;
  const double* y;
  const double* z;
  const std::int64_t* noise;
  const double* rowNoise;
  double size;
  double scale;
  std::int64_t doubles;
  std::int64_t eights;
};

// The k-th eight doubles of one leaf: per lane the scalar steps of (F * (g * size) + anchor + noise) * scale.
[[gnu::target("avx512f"), gnu::always_inline]] inline void WriteEight(const FlatLeaf& leaf, const PhasePattern& f,
                                                                      __m512d size, __m512d scale, std::int64_t k,
                                                                      double* r_out) {
  const std::int64_t at = LANES * k;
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
  _mm512_mask_storeu_pd(r_out + at, k == leaf.eights - 1 ? TailMask(leaf.doubles) : __mmask8{0xFF}, p);
}

[[gnu::target("avx512f")]] void WriteLeafEight(const FlatLeaf& leaf, const double (&coefficients)[16], double* r_out) {
  const __m512d low = _mm512_loadu_pd(coefficients);
  const __m512d high = _mm512_loadu_pd(coefficients + LANES);
  const PhasePattern phase0 = PatternOf(low, high, 0);
  const PhasePattern phase1 = PatternOf(low, high, 1);
  const PhasePattern phase2 = PatternOf(low, high, 2);
  const __m512d size = _mm512_set1_pd(leaf.size);
  const __m512d scale = _mm512_set1_pd(leaf.scale);
  for (std::int64_t k = 0; k < leaf.eights; k += PHASES) {
    WriteEight(leaf, phase0, size, scale, k, r_out);
    if (k + 1 < leaf.eights) WriteEight(leaf, phase1, size, scale, k + 1, r_out);
    if (k + 2 < leaf.eights) WriteEight(leaf, phase2, size, scale, k + 2, r_out);
  }
}

// The extents per lane: MINPD(v, e) and MAXPD(v, e) pick v only when it is below (above) e and keep e on
// ties and against not-a-number, as std::min(e, v) and std::max(e, v) do.
[[gnu::target("avx512f"), gnu::always_inline]] inline void ExtendEight(const double* values, __mmask8 mask,
                                                                       __m512d& r_min, __m512d& r_max) {
  const __m512d v = _mm512_maskz_loadu_pd(mask, values);
  r_min = _mm512_mask_min_pd(r_min, mask, v, r_min);
  r_max = _mm512_mask_max_pd(r_max, mask, v, r_max);
}

[[gnu::target("avx512f")]] void ExtendLanesEight(const double* values, std::int64_t doubles,
                                                 double (&r_min)[PHASES][LANES], double (&r_max)[PHASES][LANES]) {
  __m512d min[PHASES];
  __m512d max[PHASES];
  for (int s = 0; s < PHASES; ++s) {
    min[s] = _mm512_loadu_pd(r_min[s]);
    max[s] = _mm512_loadu_pd(r_max[s]);
  }
  const std::int64_t eights = EightsOf(doubles);
  for (std::int64_t k = 0; k < eights; k += PHASES) {
    for (int s = 0; s < PHASES && k + s < eights; ++s) {
      const __mmask8 mask = k + s == eights - 1 ? TailMask(doubles) : __mmask8{0xFF};
      ExtendEight(values + LANES * (k + s), mask, min[s], max[s]);
    }
  }
  for (int s = 0; s < PHASES; ++s) {
    _mm512_storeu_pd(r_min[s], min[s]);
    _mm512_storeu_pd(r_max[s], max[s]);
  }
}

double& Component(host::Vector& v, int c) { return c == 0 ? v.x : c == 1 ? v.y : v.z; }

}  // namespace

void SetLeafPointLanesAtMost(int lanes) { gMaxLanes.store(lanes, std::memory_order_relaxed); }

LeafPointWriter::LeafPointWriter(std::span<const host::Vector> grid, std::int32_t cols, double scale,
                                 std::vector<host::Vector>& r_points)
    : points_(r_points),
      firstPoint_(r_points.size()),
      grid_(grid.begin(), grid.end()),
      cols_(cols),
      scale_(scale),
      eightLanes_(EightLanesSupported()) {
  constexpr double INF = std::numeric_limits<double>::infinity();
  min_ = {INF, INF, INF};
  max_ = {-INF, -INF, -INF};
  std::fill(&minLanes_[0][0], &minLanes_[0][0] + PHASES * LANES, INF);
  std::fill(&maxLanes_[0][0], &maxLanes_[0][0] + PHASES * LANES, -INF);
  const std::size_t leafPoints = std::max<std::size_t>(grid_.size(), 1);
  stage_.resize(std::max<std::size_t>(StagedAppend<host::Vector>::CAPACITY / leafPoints, 1) * leafPoints);
  if (!eightLanes_) return;
  const auto doubles = static_cast<std::int64_t>(3 * grid_.size());
  const auto padded = static_cast<std::size_t>(LANES * EightsOf(doubles));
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
  if (eightLanes_) {
    alignas(64) double coefficients[16] = {};
    std::memcpy(coefficients, &frame, sizeof frame);
    std::memcpy(coefficients + 12, &anchor, sizeof anchor);
    const auto doubles = static_cast<std::int64_t>(3 * grid_.size());
    const FlatLeaf leaf{flatX_.data(),
                        flatY_.data(),
                        flatZ_.data(),
                        flatNoise_.data(),
                        &rowNoise.data()->x,
                        size,
                        scale_,
                        doubles,
                        EightsOf(doubles)};
    WriteLeafEight(leaf, coefficients, &out->x);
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
  if (eightLanes_) {
    ExtendLanesEight(&stage_.data()->x, static_cast<std::int64_t>(3 * staged_), minLanes_, maxLanes_);
  } else {
    for (std::size_t i = 0; i < staged_; ++i) ExtendExtents(stage_[i], min_, max_);
  }
  points_.insert(points_.end(), stage_.begin(), stage_.begin() + static_cast<std::ptrdiff_t>(staged_));
  staged_ = 0;
}

void LeafPointWriter::Finish(host::Vector& r_min, host::Vector& r_max) {
  if (staged_ > 0) Flush();
  if (eightLanes_) {
    for (int s = 0; s < PHASES; ++s) {
      for (int l = 0; l < LANES; ++l) {
        double& min = Component(min_, ComponentOfLane(s, l));
        double& max = Component(max_, ComponentOfLane(s, l));
        min = std::min(min, minLanes_[s][l]);
        max = std::max(max, maxLanes_[s][l]);
      }
    }
    // Lanes that met equal extremes each keep their own first; the values are the same but for the sign
    // of zero, so extents of zero are taken again point by point to keep the first zero met.
    const bool zero = min_.x == 0.0 || min_.y == 0.0 || min_.z == 0.0 || max_.x == 0.0 || max_.y == 0.0 ||
                      max_.z == 0.0;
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
