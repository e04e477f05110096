#include "host/noise.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "host/thread_kept.h"
#include "noise_internal.h"

namespace host {
namespace {

using namespace noise_detail;

std::atomic<bool> gNoiseLibraryAvailable{true};

struct NoiseTypeEntry {
  std::int32_t type;
  NoiseVariant variant;
};

// One row per served type id: salt, lacunarity, gain, fold (and for the unrepeating type its range folds).
constexpr NoiseTypeEntry kNoiseTypes[] = {
    {9, {0x0009u, 2.0, 0.5, false}},   {12, {0x000Cu, 2.0, 0.5, true}},   {13, {0x000Du, 2.2, 0.45, false}},
    {14, {0x000Eu, 3.0, 0.35, false}}, {17, {0x0011u, 2.0, 0.6, true}},   {18, {0x0012u, 2.5, 0.4, false, true, 6}},
    {20, {0x0014u, 2.0, 0.55, true}},  {21, {0x0015u, 2.0, 0.5, false}},  {22, {0x0016u, 1.9, 0.5, false}},
    {23, {0x0017u, 2.3, 0.5, true}},   {26, {0x001Au, 2.0, 0.65, false}}, {27, {0x001Bu, 2.1, 0.5, false}},
    {28, {0x001Cu, 2.0, 0.5, false}},  {29, {0x001Du, 2.7, 0.4, true}},   {31, {0x001Fu, 2.0, 0.45, false}},
    {32, {0x0020u, 1.8, 0.55, false}}, {33, {0x0021u, 2.4, 0.5, true}},   {99, {0x0063u, 2.0, 0.5, false}},
};

// The highest type id in the table above.
constexpr std::int32_t kMaxNoiseType = 99;

}  // namespace

NoiseVariant NoiseVariantOf(std::int32_t type) {
  // Every sample looks its type up, so the rows are spread over a table indexed by type id once.
  static constexpr auto kByType = [] {
    std::array<NoiseVariant, kMaxNoiseType + 1> byType{};
    for (const NoiseTypeEntry& entry : kNoiseTypes) byType[static_cast<std::size_t>(entry.type)] = entry.variant;
    for (NoiseVariant& variant : byType) {
      if (variant.salt == 0) variant = byType[kNoiseTypeDefault];
    }
    return byType;
  }();
  if (type < 0 || type > kMaxNoiseType) return kByType[kNoiseTypeDefault];
  return kByType[static_cast<std::size_t>(type)];
}

namespace {

std::atomic<std::uint64_t> gNextNoiseSerial{1};

}  // namespace

Noise::Noise(std::uint32_t seed) : serial_(gNextNoiseSerial.fetch_add(1, std::memory_order_relaxed)), seed_(seed) {
  std::uint64_t state = seed;
  for (int i = 0; i < 256; ++i) permutation_[i] = static_cast<std::uint8_t>(i);
  for (int i = 255; i > 0; --i) {
    const int j = static_cast<int>(SplitMix(state) % static_cast<std::uint64_t>(i + 1));
    std::swap(permutation_[i], permutation_[j]);
  }
  for (int i = 0; i < 256; ++i) {
    permutationWide_[i] = permutation_[i];
    permutationPairs_[i] = permutation_[i] | permutation_[(i + 1) & 255] << 8;
  }
  double values[256];
  for (double& value : values) {
    const double unit = static_cast<double>(SplitMix(state) >> 11) * 0x1.0p-53;
    value = unit * 2.0 - 1.0;
  }
  for (int i = 0; i < 256; ++i) permutedValues_[i] = values[permutation_[i]];
}

// The four lattice hashes chain x, y, z and w in that order, so the corners of one cell share their x,
// xy and xyz prefixes: 2 + 4 + 8 + 16 permutation steps instead of 16 chains of 4.
double Noise::Octave(std::uint32_t salt, double x, double y, double z, const TimeAxis& time) const {
  const AxisPoint px = AxisPointOf(x), py = AxisPointOf(y), pz = AxisPointOf(z);
  const std::int64_t x0 = px.cell, y0 = py.cell, z0 = pz.cell;
  const double tx = px.fade, ty = py.fade, tz = pz.fade;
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
    const auto lattice = [&](int i, int j, int c) {
      return permutedValues_[(byXyz[i][j][c] + static_cast<std::uint32_t>(wi)) & 255u];
    };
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

bool Noise::PrepareOctaves(std::int32_t type, double time, double octaves, std::int32_t repeat,
                           Octaves& r_octaves) const {
  if (!std::isfinite(time)) return false;
  r_octaves.variant = NoiseVariantOf(type);
  const double count = std::isnan(octaves) ? 1.0 : std::clamp(octaves, 1.0, kNoiseMaxOctaves);
  const int whole = static_cast<int>(count);
  const double fraction = count - whole;
  double amplitude = 1.0, frequency = 1.0;
  r_octaves.stepCount = 0;
  r_octaves.weight = 0.0;
  for (int o = 0; o <= whole; ++o) {
    const double share = o < whole ? 1.0 : fraction;
    if (share <= 0.0) break;
    const std::uint32_t salt = r_octaves.variant.salt + kOctaveSaltStep * static_cast<std::uint32_t>(o);
    r_octaves.steps[r_octaves.stepCount++] = {salt, share, amplitude, frequency};
    r_octaves.weight += amplitude * share;
    amplitude *= r_octaves.variant.gain;
    frequency *= r_octaves.variant.lacunarity;
  }
  const std::int64_t period =
      repeat > 0 ? std::int64_t{1} << std::min(repeat, kNoiseMaxRepeatExponent) : std::int64_t{0};

  // Octaves scale space only, never time, so a periodic time axis stays periodic in every octave and its
  // lattice cells and fade are the same for all of them.
  const double w = ReduceToRepeat(time);
  const double fw = std::floor(w);
  r_octaves.time = {{static_cast<std::int64_t>(fw), static_cast<std::int64_t>(fw) + 1}, Fade(w - fw)};
  if (period > 0) {
    r_octaves.time.cell[0] %= period;
    r_octaves.time.cell[1] %= period;
  }
  return true;
}

const Noise::CellValues& Noise::CellValuesOf(const TimeAxis& time) const {
  // The tables depend on nothing but the seed and the time cells, and a build samples one time (or a few)
  // many times over: each thread keeps the tables it made last.
  struct Kept {
    bool made = false;
    std::uint32_t seed = 0;
    std::uint32_t cells[2] = {0, 0};
    bool secondCell = false;
    CellValues values;
  };
  thread_local Kept kept;
  // The second cell is read only off whole times.
  const bool secondCell = time.fade != 0.0;
  const std::uint32_t cells[2] = {static_cast<std::uint32_t>(time.cell[0]), static_cast<std::uint32_t>(time.cell[1])};
  if (kept.made && kept.seed == seed_ && kept.cells[0] == cells[0] &&
      (!secondCell || (kept.secondCell && kept.cells[1] == cells[1]))) {
    return kept.values;
  }
  for (int w = 0; w < (secondCell ? 2 : 1); ++w) {
    for (std::uint32_t t = 0; t < 256; ++t) {
      kept.values.byCell[w][t] = permutedValues_[(permutation_[t] + cells[w]) & 255u];
    }
    kept.values.byCell[w][256] = kept.values.byCell[w][0];
  }
  kept.made = true;
  kept.seed = seed_;
  kept.cells[0] = cells[0];
  kept.cells[1] = cells[1];
  kept.secondCell = secondCell;
  return kept.values;
}

const Noise::XyChains* Noise::XyChainsFor(std::size_t cubes) const {
  // Kept for the seed it was made for, on the heap, and made only once this generator has sampled enough
  // cubes on this thread to repay it: a build samples through one generator of its own.
  struct Kept {
    std::uint32_t seed = 0;
    std::unique_ptr<XyChains> chains;
    std::uint64_t countedSerial = 0;
    std::size_t countedCubes = 0;
  };
  // In storage the host keeps per thread (a thread_local with a destructor would be registered by an
  // allocation, which ends the process when memory is short); without it, or the table, no table.
  Kept* const stored = ThreadKeptOf<Kept>();
  if (stored == nullptr) return nullptr;
  Kept& kept = *stored;
  if (kept.chains != nullptr && kept.seed == seed_) return kept.chains.get();
  if (kept.countedSerial != serial_) {
    kept.countedSerial = serial_;
    kept.countedCubes = 0;
  }
  kept.countedCubes += cubes;
  if (kept.countedCubes < kNoiseChainsTableMinCubes) return nullptr;
  if (kept.chains == nullptr) kept.chains.reset(new (std::nothrow) XyChains);
  if (kept.chains == nullptr) return nullptr;
  // The permutation twice over, so that a row of steps from any start is read without wrapping.
  std::uint8_t twice[512];
  for (int i = 0; i < 512; ++i) twice[i] = permutation_[i & 255];
  for (int a = 0; a < 256; ++a) {
    const std::uint8_t* x0 = twice + permutation_[a];
    const std::uint8_t* x1 = twice + permutation_[(a + 1) & 255];
    std::uint32_t* row = kept.chains->byCell + 256 * a;
    for (int b = 0; b < 256; ++b) {
      row[b] = std::uint32_t{x0[b]} | std::uint32_t{x0[b + 1]} << 8 | std::uint32_t{x1[b]} << 16 |
               std::uint32_t{x1[b + 1]} << 24;
    }
  }
  kept.seed = seed_;
  return kept.chains.get();
}

double Noise::SampleOctaves(const Octaves& octaves, double x, double y, double z, bool absolute) const {
  const bool unrepeating = octaves.variant.unrepeating;
  double sum = 0.0;
  for (int o = 0; o < octaves.stepCount; ++o) {
    const OctaveStep& step = octaves.steps[o];
    const double f = step.frequency;
    double v = unrepeating ? UnrepeatingOctave(step.salt, x * f, y * f, z * f, octaves.time)
                           : Octave(step.salt, x * f, y * f, z * f, octaves.time);
    if (octaves.variant.turbulent) v = FoldOctave(v);
    sum += v * step.amplitude * step.share;
  }
  if (octaves.variant.rangeFolds > 0) return FinishFoldedSample(sum, octaves.weight, octaves.variant.rangeFolds, absolute);
  return FinishSample(sum, octaves.weight, absolute);
}

double Noise::Sample(std::int32_t type, bool twoDimensional, const Vector& position, double time, double octaves,
                     bool absolute, double /*sampleRadius*/, double /*detailAttenuation*/, std::int32_t repeat) const {
  if (!NoiseLibraryAvailable()) return 0.0;
  const double z = twoDimensional ? 0.0 : position.z;
  Octaves setup;
  if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(z) ||
      !PrepareOctaves(type, time, octaves, repeat, setup)) {
    return 0.5;
  }
  return SampleOctaves(setup, position.x, position.y, z, absolute);
}

bool NoiseLibraryAvailable() { return gNoiseLibraryAvailable.load(std::memory_order_relaxed); }
void SetNoiseLibraryAvailable(bool available) { gNoiseLibraryAvailable.store(available, std::memory_order_relaxed); }

std::unique_ptr<Noise> AllocNoise(std::uint32_t seed) {
  if (!NoiseLibraryAvailable()) return nullptr;
  return std::make_unique<Noise>(seed);
}

namespace {

// The generator behind the host's scalar noise routine: seed 0.
const Noise& ScalarNoiseGenerator() {
  static const Noise scalarNoise(0);
  return scalarNoise;
}

}  // namespace

double ScalarNoise(const Vector& position, double octaves, bool absolute) {
  return ScalarNoiseGenerator().Sample(kNoiseTypeDefault, false, position, 0.0, octaves, absolute, 0.0, 0.0, 0);
}

void ScalarNoiseMany(std::span<const Vector> positions, double octaves, bool absolute, std::span<double> r_values) {
  ScalarNoiseGenerator().SampleMany(kNoiseTypeDefault, false, positions, 0.0, octaves, absolute, 0, r_values);
}

}  // namespace host
