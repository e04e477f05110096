#include "portable_math/portable_math.h"
#include "seeded_random.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "host/lanes/compiled_for.h"

namespace shapeworks {
namespace {

constexpr std::uint32_t kMultiplier = 69069;
constexpr std::uint32_t kStateMask = 0x7FFFFFFF;
constexpr double kGaussianDeviation = 0.09;
constexpr double kGaussianMean = 0.5;

// One step is the affine map s -> (M s + M) mod 2^31; eight steps are s -> (A s + C) mod 2^31 with A = M^8
// and C = M (M^7 + ... + 1), both mod 2^32 (which is as good as mod 2^31 once masked).
struct Jump {
  std::uint32_t multiplier;
  std::uint32_t increment;
};
constexpr Jump EightSteps() {
  Jump jump{1, 0};
  for (int k = 0; k < 8; ++k) jump = {jump.multiplier * kMultiplier, (jump.increment + 1u) * kMultiplier};
  return jump;
}
constexpr Jump kEightSteps = EightSteps();
constexpr std::size_t kLanes = 8;

static_assert(std::bit_cast<std::uint64_t>(SeededRandom::kScale) == 0x3DFFFFFFFFC00000ULL);

// `rows` whole rows of kLanes draws into r_out, each lane stepping its state eight draws at a time; the
// lanes do not depend on each other, so the loop runs in vector lanes with the same integer steps and the
// same one rounding per draw.
[[gnu::always_inline]] inline void WholeRows(std::uint32_t (&r_states)[kLanes], std::size_t rows, double* r_out) {
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      r_states[lane] = (r_states[lane] * kEightSteps.multiplier + kEightSteps.increment) & kStateMask;
      r_out[row * kLanes + lane] = static_cast<double>(r_states[lane]) * SeededRandom::kScale;
    }
  }
}

[[gnu::noinline]] void Rows(std::uint32_t (&r_states)[kLanes], std::size_t rows, double* r_out) {
  host::lanes::CompiledForWidest<WholeRows>(r_states, rows, r_out);
}

}  // namespace

void SeededRandom::Seed(std::int32_t value) {
  seed = value;
  hasSpare = 0;
}

// Advances the state and returns it scaled into [0, 1).
double SeededRandom::Step() {
  const std::uint32_t next = ((static_cast<std::uint32_t>(seed) + 1u) * kMultiplier) & kStateMask;
  seed = static_cast<std::int32_t>(next);
  return static_cast<double>(next) * kScale;
}

double SeededRandom::Uniform() { return Step(); }

void SeededRandom::UniformMany(std::span<double> r_values) {
  const std::size_t n = r_values.size();
  std::uint32_t states[kLanes];
  std::size_t filled = 0;
  for (; filled < std::min(n, kLanes); ++filled) {
    r_values[filled] = Step();
    states[filled] = static_cast<std::uint32_t>(seed);
  }
  // Whole rows side by side, then the part of a row that is left.
  const std::size_t rows = (n - filled) / kLanes;
  if (rows > 0) {
    Rows(states, rows, r_values.data() + filled);
    filled += rows * kLanes;
    seed = static_cast<std::int32_t>(states[kLanes - 1]);
  }
  while (filled < n) {
    const std::size_t lanes = std::min(kLanes, n - filled);
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      states[lane] = (states[lane] * kEightSteps.multiplier + kEightSteps.increment) & kStateMask;
    }
    for (std::size_t lane = 0; lane < lanes; ++lane) {
      r_values[filled + lane] = static_cast<double>(states[lane]) * kScale;
    }
    seed = static_cast<std::int32_t>(states[lanes - 1]);
    filled += lanes;
  }
}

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
  const double f = std::sqrt(portable::Log(s) * -2.0 / s);
  spare = f * u1;
  hasSpare = 1;
  return f * u2 * kGaussianDeviation + kGaussianMean;
}

}  // namespace shapeworks
