// Pieces of the noise shared by the one-at-a-time, the line and the vector samplers, which must compute
// every value the same way, operation for operation.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace host::noise_detail {

// Odd constant that spreads the per-octave salts over the permutation.
constexpr std::uint32_t kOctaveSaltStep = 0x9E37u;
// The lattice repeats every 256 cells on every axis; coordinates are reduced to one repeat first.
constexpr double kLatticeRepeat = 256.0;
// Mean of |v| of one octave of the base noise (measured over many samples); a folded octave is shifted by
// it so turbulent types stay centred on 0.5 too.
constexpr double kFoldedMean = 0.27;

inline std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

inline double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }
// Coordinates scaled past the double range (huge positions times a high octave's frequency) sample the
// lattice origin.
inline double ReduceToRepeat(double v) {
  if (!std::isfinite(v)) return 0.0;
  // Multiplying by the exact reciprocal of the power of two is the division, bit for bit.
  return v - kLatticeRepeat * std::floor(v * (1.0 / kLatticeRepeat));
}

// One coordinate on the lattice: its cell (the floor of the reduced coordinate) and the fade within it.
struct AxisPoint {
  std::int64_t cell;
  double fade;
};
inline AxisPoint AxisPointOf(double v) {
  const double reduced = ReduceToRepeat(v);
  const double floored = std::floor(reduced);
  return {static_cast<std::int64_t>(floored), Fade(reduced - floored)};
}

// The fold of one octave of a turbulent type.
inline double FoldOctave(double v) { return std::clamp((std::fabs(v) - kFoldedMean) / (1.0 - kFoldedMean), -1.0, 1.0); }

// The sample from the weighted sum of its octaves.
inline double FinishSample(double sum, double weight, bool absolute) {
  const double value = std::clamp(0.5 + 0.5 * (sum / weight), 0.0, 1.0);
  return absolute ? std::fabs(value * 2.0 - 1.0) : value;
}

// The sample from the weighted sum of its octaves, folded `folds` times over [0, 1]: the centred sum
// s in [-1, 1] is carried onto a triangle wave, whose centre (s = 0) gives 0.5 and which reaches 0 and 1
// `folds` times across the range of s. A sum that gathers about its centre so spreads nearly evenly.
inline double FinishFoldedSample(double sum, double weight, int folds, bool absolute) {
  const double s = std::clamp(sum / weight, -1.0, 1.0);
  const double t = 0.5 * folds * (s + 1.0) + 0.5;
  const double phase = t - 2.0 * std::floor(0.5 * t);  // in [0, 2)
  const double value = phase <= 1.0 ? phase : 2.0 - phase;
  return absolute ? std::fabs(value * 2.0 - 1.0) : value;
}

}  // namespace host::noise_detail
