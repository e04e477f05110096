// The octave of the unrepeating noise variant: value noise like the base noise (quintic fade, lattice
// values in [-1, 1]), but every lattice value is hashed from the seed, the octave's salt and the cell's
// four whole coordinates, so that no coordinate is reduced to a repeat of the lattice.
#include <cmath>
#include <cstdint>

#include "host/noise.h"
#include "noise_internal.h"

namespace host {
namespace {

using namespace noise_detail;

// Odd multipliers that spread each coordinate over the hash before it is mixed in.
constexpr std::uint64_t kXSpread = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kYSpread = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kZSpread = 0x165667B19E3779F9ull;
constexpr std::uint64_t kWSpread = 0xD6E8FEB86659FD93ull;
// Cells are counted in 64 bits up to this magnitude; coordinates beyond it (only whole numbers there)
// are wrapped onto it.
constexpr double kWidestCell = 0x1.0p62;

// The finaliser of SplitMix64: every input bit reaches every output bit.
std::uint64_t Mixed(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Step(std::uint64_t hash, std::int64_t cell, std::uint64_t spread) {
  return Mixed(hash ^ (static_cast<std::uint64_t>(cell) * spread));
}

double LatticeValue(std::uint64_t hash) { return static_cast<double>(hash >> 11) * 0x1.0p-52 - 1.0; }

// The cell and fade of a coordinate, without a repeat. A coordinate that is not finite (a position times
// a high octave's frequency can overflow) samples cell 0.
AxisPoint WideAxisPointOf(double v) {
  if (!std::isfinite(v)) return {0, 0.0};
  if (std::fabs(v) >= kWidestCell) return {static_cast<std::int64_t>(std::fmod(v, kWidestCell)), 0.0};
  const double floored = std::floor(v);
  return {static_cast<std::int64_t>(floored), Fade(v - floored)};
}

}  // namespace

double Noise::UnrepeatingOctave(std::uint32_t salt, double x, double y, double z, const TimeAxis& time) const {
  const AxisPoint px = WideAxisPointOf(x), py = WideAxisPointOf(y), pz = WideAxisPointOf(z);
  const std::uint64_t start = Mixed((std::uint64_t{seed_} << 32) | salt);
  // The corners share their x, xy and xyz prefixes of the hash, as in the base noise.
  std::uint64_t byXyz[2][2][2];
  for (int i = 0; i < 2; ++i) {
    const std::uint64_t hx = Step(start, px.cell + i, kXSpread);
    for (int j = 0; j < 2; ++j) {
      const std::uint64_t hxy = Step(hx, py.cell + j, kYSpread);
      for (int c = 0; c < 2; ++c) byXyz[i][j][c] = Step(hxy, pz.cell + c, kZSpread);
    }
  }
  const auto cube = [&](std::int64_t w) {
    const auto lattice = [&](int i, int j, int c) { return LatticeValue(Step(byXyz[i][j][c], w, kWSpread)); };
    double byZ[2];
    for (int c = 0; c < 2; ++c) {
      const double a = Mix(lattice(0, 0, c), lattice(1, 0, c), px.fade);
      const double b = Mix(lattice(0, 1, c), lattice(1, 1, c), px.fade);
      byZ[c] = Mix(a, b, py.fade);
    }
    return Mix(byZ[0], byZ[1], pz.fade);
  };
  if (time.fade == 0.0) return cube(time.cell[0]);
  return Mix(cube(time.cell[0]), cube(time.cell[1]), time.fade);
}

}  // namespace host
