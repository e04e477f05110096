// The seeded generator every generator draws its random choices from: a 31-bit linear congruential state
// with uniform, signed and Gaussian draws. Each caller keeps its own instance on the stack.
#pragma once

#include <cstdint>
#include <span>

namespace shapeworks {

class SeededRandom {
 public:
  SeededRandom() = default;

  // Sets the state to the 32-bit pattern of `seed` and drops a waiting Gaussian partner.
  void Seed(std::int32_t seed);
  // [0, 1).
  double Uniform();
  // [-1, 1).
  double UniformSigned();
  // The next r_values.size() draws of Uniform, in order, and the state after the last: the same values,
  // computed several at a time (each lane steps the state eight draws at once).
  void UniformMany(std::span<double> r_values);
  // Normal with mean 0.5 and standard deviation 0.09, unclamped; values come in cached pairs.
  double Gaussian();

  std::int32_t State() const { return seed; }
  bool HasSpare() const { return hasSpare != 0; }

  // (2^31 - 1) * 2^-62, bit pattern 0x3DFFFFFFFFC00000.
  static constexpr double kScale = 4.656612870908988e-10;

 private:
  double Step();

  std::int32_t seed = 100;
  std::int32_t hasSpare = 0;
  double spare = 0.0;
};

}  // namespace shapeworks
