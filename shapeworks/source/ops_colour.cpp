// Colour conversion, shuffling and sorting.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ops.h"
#include "ops_util.h"
#include "seeded_random.h"

namespace shapeworks::ops {

Vector HsvToRgb(double h, double s, double v) {
  const double x = h / 60.0;
  const double fl = std::floor(x);
  // floor(x) as a 32-bit integer; hues far outside any turn saturate instead of overflowing (and fall to the
  // last case). f = x - floor(x) equals x - i wherever i holds floor(x) exactly.
  const std::int32_t i = detail::TruncToInt32(fl);
  const double f = x - fl;
  const double p = (1.0 - s) * v;
  const double q = (1.0 - f * s) * v;
  const double t = (1.0 - (1.0 - f) * s) * v;
  switch (i) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

Vector RgbToHsv(double r, double g, double b) {
  const double max = std::max(std::max(r, g), b);
  const double min = std::min(std::min(r, g), b);
  const double v = max;
  const double delta = max - min;
  if (delta < 0.00001 || !(max > 0.0)) return {0.0, 0.0, v};
  const double s = delta / max;
  double h = 0.0;
  if (r >= max) {
    h = (g - b) / delta;
  } else if (g >= max) {
    h = (b - r) / delta + 2.0;
  } else {
    h = (r - g) / delta + 4.0;
  }
  h = h * 60.0;
  if (h < 0.0) h = h + 360.0;
  return {h, s, v};
}

void ShuffleIndices(IntArray& values, std::int32_t seed) {
  SeededRandom random;
  random.Seed(seed);
  const std::int64_t n = values.Count();
  for (std::int64_t i = n - 1; i >= 1; --i) {
    std::int64_t j = static_cast<std::int64_t>(random.Uniform() * static_cast<double>(n));
    if (j >= n) j = n - 1;  // only reachable for arrays of about 2^29 elements and more
    std::swap(values[i], values[j]);
  }
}

void SortInts(IntArray& values) {
  const std::int32_t n = static_cast<std::int32_t>(values.Count());
  std::int32_t gap = n;
  bool swapped = true;
  while (swapped || gap > 1) {
    gap = (gap + 1) / 2;
    swapped = false;
    for (std::int32_t j = 0; j < n - gap; ++j) {
      if (values[j + gap] < values[j]) {
        std::swap(values[j + gap], values[j]);
        swapped = true;
      }
    }
  }
}

}  // namespace shapeworks::ops
