#include "shared/builder_operations.h"

#include <utility>

#include "seeded_random.h"

namespace verdanix {

double SmoothStep(double lower, double upper, double x) {
  if (x < lower) return 0.0;
  if (x >= upper) return 1.0;
  const double t = (x - lower) / (upper - lower);
  return t * t * (3.0 - 2.0 * t);
}

void ShuffleValues(host::FloatArray& values, std::int32_t seed) {
  shapeworks::SeededRandom random;
  random.Seed(seed);
  const std::int64_t n = values.Count();
  for (std::int64_t i = n - 1; i >= 1; --i) {
    const double u = random.Uniform();
    auto j = static_cast<std::int64_t>(u * static_cast<double>(n));
    // u < 1 keeps j below n; the bound only guards against a rounding to n.
    if (j >= n) j = n - 1;
    std::swap(values[i], values[j]);
  }
}

}  // namespace verdanix
