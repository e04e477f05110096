#include "seeded_random.h"

#include <bit>
#include <cmath>

namespace shapeworks {
namespace {

constexpr std::uint32_t kMultiplier = 69069;
constexpr std::uint32_t kStateMask = 0x7FFFFFFF;
constexpr double kGaussianDeviation = 0.09;
constexpr double kGaussianMean = 0.5;

static_assert(std::bit_cast<std::uint64_t>(SeededRandom::SEEDED_RANDOM_SCALE) == 0x3DFFFFFFFFC00000ULL);

}  // namespace

void SeededRandom::Seed(std::int32_t value) {
  seed = value;
  hasSpare = 0;
}

// Advances the state and returns it scaled into [0, 1).
double SeededRandom::Step() {
  const std::uint32_t next = ((static_cast<std::uint32_t>(seed) + 1u) * kMultiplier) & kStateMask;
  seed = static_cast<std::int32_t>(next);
  return static_cast<double>(next) * SEEDED_RANDOM_SCALE;
}

double SeededRandom::Uniform() { return Step(); }

double SeededRandom::UniformSigned() {
  const double u = Step();
  return (u + u) - 1.0;
}

double SeededRandom::Gaussian() {
  if (hasSpare == 1) {
    hasSpare = 0;
    return spare * kGaussianDeviation + kGaussianMean;
  }
  double u1 = 0.0, u2 = 0.0, s = 0.0;
  do {
    u1 = 2.0 * Step() - 1.0;
    u2 = 2.0 * Step() - 1.0;
    s = u2 * u2 + u1 * u1;
  } while (s >= 1.0 || s == 0.0);
  const double f = std::sqrt(std::log(s) * -2.0 / s);
  spare = f * u1;
  hasSpare = 1;
  return f * u2 * kGaussianDeviation + kGaussianMean;
}

}  // namespace shapeworks
