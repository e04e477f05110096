/*
 * Hashes integer lattice points to repeatable values, blends the four values around a point and
 * sums octaves of that blend. No state is kept between calls, so equal arguments give equal
 * results.
 */
#include "noise.h"

#include <cmath>

namespace resources {
namespace {

std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// The remainder takes the sign of i, so a negative one is shifted up: with period 4, -1 leaves -1
// and becomes 3.
std::int64_t Wrap(std::int64_t i, int period) {
  const std::int64_t m = i % period;
  return m < 0 ? m + period : m;
}

}  // namespace

double LatticeValue(std::int64_t x, std::int64_t y, std::uint32_t seed) {
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ Mix(static_cast<std::uint32_t>(y) + seed));
  // The top 24 bits over 2^24 keep the largest result just below 1.
  return static_cast<double>(h >> 8) / static_cast<double>(1U << 24);
}

double TiledNoise(double x, double y, int period, std::uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const double tx = Smooth(x - fx);
  const double ty = Smooth(y - fy);
  auto at = [&](std::int64_t dx, std::int64_t dy) {
    return LatticeValue(Wrap(ix + dx, period), Wrap(iy + dy, period), seed);
  };
  const double bottom = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
  const double top = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
  return bottom + (top - bottom) * ty;
}

double TiledFractal(double u, double v, int period, int octaves, std::uint32_t seed) {
  double sum = 0.0;
  double weight = 0.5;
  double total = 0.0;
  for (int o = 0; o < octaves; ++o) {
    // Doubling the period along with the frequency keeps whole cells across the unit square: from
    // period 4, octave 2 has 16.
    const int p = period << o;
    sum += weight * TiledNoise(u * p, v * p, p, seed + static_cast<std::uint32_t>(o) * 101U);
    total += weight;
    weight *= 0.5;
  }
  return sum / total;
}

}  // namespace resources
