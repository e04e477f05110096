#include "host/noise.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace host {
namespace {

std::atomic<bool> gNoiseLibraryAvailable{true};

struct NoiseTypeEntry {
  std::int32_t type;
  NoiseVariant variant;
};

// One row per served type id: salt, lacunarity, gain, fold.
constexpr NoiseTypeEntry NOISE_TYPES[] = {
    {9, {0x0009u, 2.0, 0.5, false}},   {12, {0x000Cu, 2.0, 0.5, true}},   {13, {0x000Du, 2.2, 0.45, false}},
    {14, {0x000Eu, 3.0, 0.35, false}}, {17, {0x0011u, 2.0, 0.6, true}},   {18, {0x0012u, 2.5, 0.4, false}},
    {20, {0x0014u, 2.0, 0.55, true}},  {21, {0x0015u, 2.0, 0.5, false}},  {22, {0x0016u, 1.9, 0.5, false}},
    {23, {0x0017u, 2.3, 0.5, true}},   {26, {0x001Au, 2.0, 0.65, false}}, {27, {0x001Bu, 2.1, 0.5, false}},
    {28, {0x001Cu, 2.0, 0.5, false}},  {29, {0x001Du, 2.7, 0.4, true}},   {31, {0x001Fu, 2.0, 0.45, false}},
    {32, {0x0020u, 1.8, 0.55, false}}, {33, {0x0021u, 2.4, 0.5, true}},   {99, {0x0063u, 2.0, 0.5, false}},
};

// The highest type id in the table above.
constexpr std::int32_t MAX_NOISE_TYPE = 99;

// Odd constant that spreads the per-octave salts over the permutation.
constexpr std::uint32_t OCTAVE_SALT_STEP = 0x9E37u;
// The lattice repeats every 256 cells on every axis; coordinates are reduced to one repeat first.
constexpr double LATTICE_REPEAT = 256.0;
// Mean of |v| of one octave of the base noise (measured over many samples); a folded octave is shifted by
// it so turbulent types stay centred on 0.5 too.
constexpr double FOLDED_MEAN = 0.27;

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
double Mix(double a, double b, double t) { return a + (b - a) * t; }
// Coordinates scaled past the double range (huge positions times a high octave's frequency) sample the
// lattice origin.
double ReduceToRepeat(double v) {
  if (!std::isfinite(v)) return 0.0;
  // Multiplying by the exact reciprocal of the power of two is the division, bit for bit.
  return v - LATTICE_REPEAT * std::floor(v * (1.0 / LATTICE_REPEAT));
}

}  // namespace

NoiseVariant NoiseVariantOf(std::int32_t type) {
  // Every sample looks its type up, so the rows are spread over a table indexed by type id once.
  static constexpr auto BY_TYPE = [] {
    std::array<NoiseVariant, MAX_NOISE_TYPE + 1> byType{};
    for (const NoiseTypeEntry& entry : NOISE_TYPES) byType[static_cast<std::size_t>(entry.type)] = entry.variant;
    for (NoiseVariant& variant : byType) {
      if (variant.salt == 0) variant = byType[NOISE_TYPE_DEFAULT];
    }
    return byType;
  }();
  if (type < 0 || type > MAX_NOISE_TYPE) return BY_TYPE[NOISE_TYPE_DEFAULT];
  return BY_TYPE[static_cast<std::size_t>(type)];
}

Noise::Noise(std::uint32_t seed) : seed_(seed) {
  std::uint64_t state = seed;
  for (int i = 0; i < 256; ++i) permutation_[i] = static_cast<std::uint8_t>(i);
  for (int i = 255; i > 0; --i) {
    const int j = static_cast<int>(SplitMix(state) % static_cast<std::uint64_t>(i + 1));
    std::swap(permutation_[i], permutation_[j]);
  }
  for (double& value : values_) {
    const double unit = static_cast<double>(SplitMix(state) >> 11) * 0x1.0p-53;
    value = unit * 2.0 - 1.0;
  }
}

// The four lattice hashes chain x, y, z and w in that order, so the corners of one cell share their x,
// xy and xyz prefixes: 2 + 4 + 8 + 16 permutation steps instead of 16 chains of 4.
double Noise::Octave(std::uint32_t salt, double x, double y, double z, const TimeAxis& time) const {
  x = ReduceToRepeat(x);
  y = ReduceToRepeat(y);
  z = ReduceToRepeat(z);
  const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
  const auto x0 = static_cast<std::int64_t>(fx), y0 = static_cast<std::int64_t>(fy);
  const auto z0 = static_cast<std::int64_t>(fz);
  const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
  const auto step = [this](std::uint32_t h, std::int64_t coordinate) {
    return static_cast<std::uint32_t>(permutation_[(h + static_cast<std::uint32_t>(coordinate)) & 255u]);
  };
  std::uint32_t byXyz[2][2][2];
  for (int i = 0; i < 2; ++i) {
    const std::uint32_t hx = step(salt, x0 + i);
    for (int j = 0; j < 2; ++j) {
      const std::uint32_t hxy = step(hx, y0 + j);
      for (int c = 0; c < 2; ++c) byXyz[i][j][c] = step(hxy, z0 + c);
    }
  }
  const auto cube = [&](std::int64_t wi) {
    const auto lattice = [&](int i, int j, int c) { return values_[step(byXyz[i][j][c], wi)]; };
    double byZ[2];
    for (int c = 0; c < 2; ++c) {
      const double a = Mix(lattice(0, 0, c), lattice(1, 0, c), tx);
      const double b = Mix(lattice(0, 1, c), lattice(1, 1, c), tx);
      byZ[c] = Mix(a, b, ty);
    }
    return Mix(byZ[0], byZ[1], tz);
  };
  // On a whole time (every sample at time 0) the fade is 0 and the mix keeps the first cube's value but
  // for the sign of a zero, which the caller's sum and fold never let through: the second cube is skipped.
  if (time.fade == 0.0) return cube(time.cell[0]);
  return Mix(cube(time.cell[0]), cube(time.cell[1]), time.fade);
}

double Noise::Sample(std::int32_t type, bool twoDimensional, const Vector& position, double time, double octaves,
                     bool absolute, double /*sampleRadius*/, double /*detailAttenuation*/, std::int32_t repeat) const {
  if (!NoiseLibraryAvailable()) return 0.0;
  const double z = twoDimensional ? 0.0 : position.z;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(z) || !std::isfinite(time)) {
    return 0.5;
  }
  const NoiseVariant variant = NoiseVariantOf(type);
  const double count = std::isnan(octaves) ? 1.0 : std::clamp(octaves, 1.0, NOISE_MAX_OCTAVES);
  const auto whole = static_cast<int>(count);
  const double fraction = count - whole;
  const std::int64_t period =
      repeat > 0 ? std::int64_t{1} << std::min(repeat, NOISE_MAX_REPEAT_EXPONENT) : std::int64_t{0};

  // Octaves scale space only, never time, so a periodic time axis stays periodic in every octave and its
  // lattice cells and fade are the same for all of them.
  const double w = ReduceToRepeat(time);
  const double fw = std::floor(w);
  TimeAxis timeAxis{{static_cast<std::int64_t>(fw), static_cast<std::int64_t>(fw) + 1}, Fade(w - fw)};
  if (period > 0) {
    timeAxis.cell[0] %= period;
    timeAxis.cell[1] %= period;
  }
  double sum = 0.0, weight = 0.0, amplitude = 1.0, frequency = 1.0;
  for (int o = 0; o <= whole; ++o) {
    const double share = o < whole ? 1.0 : fraction;
    if (share <= 0.0) break;
    const std::uint32_t salt = variant.salt + OCTAVE_SALT_STEP * static_cast<std::uint32_t>(o);
    double v = Octave(salt, position.x * frequency, position.y * frequency, z * frequency, timeAxis);
    if (variant.turbulent) v = std::clamp((std::fabs(v) - FOLDED_MEAN) / (1.0 - FOLDED_MEAN), -1.0, 1.0);
    sum += v * amplitude * share;
    weight += amplitude * share;
    amplitude *= variant.gain;
    frequency *= variant.lacunarity;
  }
  const double value = std::clamp(0.5 + 0.5 * (sum / weight), 0.0, 1.0);
  return absolute ? std::fabs(value * 2.0 - 1.0) : value;
}

bool NoiseLibraryAvailable() { return gNoiseLibraryAvailable.load(std::memory_order_relaxed); }
void SetNoiseLibraryAvailable(bool available) { gNoiseLibraryAvailable.store(available, std::memory_order_relaxed); }

std::unique_ptr<Noise> AllocNoise(std::uint32_t seed) {
  if (!NoiseLibraryAvailable()) return nullptr;
  return std::make_unique<Noise>(seed);
}

double ScalarNoise(const Vector& position, double octaves, bool absolute) {
  static const Noise scalarNoise(0);
  return scalarNoise.Sample(NOISE_TYPE_DEFAULT, false, position, 0.0, octaves, absolute, 0.0, 0.0, 0);
}

}  // namespace host
