// The host's noise library: seeded, smooth, deterministic noise with values in [0, 1] centred on 0.5.
//
// This noise is our own. The real host's noise functions are not known, so no value here matches the
// real host and no test compares against it; tests check only range, smoothness, determinism and the
// documented switches.
//
// Base noise: four-dimensional value noise (x, y, z, time) on the integer lattice, with lattice values in
// [-1, 1] drawn from a 256-entry permutation and value table filled from the seed, quintic fade between
// lattice points, summed over octaves. Every noise type id maps onto a variant of that base noise (its
// own permutation salt, lacunarity, gain and fold, see `NoiseVariantOf`); an id the table does not know
// samples like type `kNoiseTypeDefault`.
//
// Type 18, which the flower generator draws its stem plants' places from, is the one unrepeating type:
// its lattice values are hashed from the whole cell coordinates (no period along x, y or z short of 2^62
// cells, so its draws at points along a line never come round again), and its octave sum is folded back
// and forth over [0, 1] so that its values spread nearly evenly over the whole range, down to 0 and up
// to 1 (the plain sum of several octaves gathers about the centre and never reaches the ends).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "host/math.h"

namespace host {

// The noise type ids this library serves: the tree's shape types 9, 12, 13, 14, 17, 20, 21, 22, 23, 26,
// 27, 28, 29, 31, 32, 33 and 99, its wind types 21 and 22, and 18, 12 and 27 of the other generators.
constexpr std::int32_t kNoiseTypeDefault = 21;

// Octave counts are clamped to this many; the octave loop never runs longer.
constexpr double kNoiseMaxOctaves = 16.0;
// The repeat argument r > 0 makes the time axis periodic with a period of 2^r time units, so repeat 3
// loops every 8 units. Larger arguments are clamped to this exponent.
constexpr std::int32_t kNoiseMaxRepeatExponent = 8;

// Scattered samples (points on no common line) hash the lattice corners of each octave's cube through the
// permutation; a generator that has sampled this many such cubes (points times octaves) on one thread reads
// the first two hash steps of its further cubes on that thread from a table of a quarter of a megabyte
// instead (kept for its seed). Each read of the table saves about half a nanosecond, so its making (as
// many entries as this, some 20 microseconds, and its fresh pages) is repaid from about this many cubes
// on; a small build never makes it. The same values either way, bit for bit.
constexpr std::size_t kNoiseChainsTableMinCubes = std::size_t{1} << 16;

// How one noise type shapes the base noise.
struct NoiseVariant {
  std::uint32_t salt = 0;   // picks a different permutation of the lattice per type
  double lacunarity = 2.0;  // frequency factor from one octave to the next
  double gain = 0.5;        // amplitude factor from one octave to the next
  bool turbulent = false;   // each octave folded to |v|, which gives creased, billowy patterns
  // Lattice values hashed from the whole cell coordinates and the seed instead of read through the
  // 256-entry permutation: no repeat along x, y or z (time repeats as in the base noise).
  bool unrepeating = false;
  // Above 0 (an even count, so that the centre stays 0.5): the centred sum, in [-1, 1], is folded this
  // many times over [0, 1] (a triangle wave of it) instead of mapped straight onto it.
  int rangeFolds = 0;
};
NoiseVariant NoiseVariantOf(std::int32_t type);

// One seeded noise generator. Sampling is const and touches no shared state.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);

  // The noise value in [0, 1] of `type` at `position` and `time`.
  // - `twoDimensional`: z is ignored (sampled at z = 0).
  // - `octaves`: whole octaves are summed; a fractional part adds that share of the next octave
  //   (2.5 = two octaves plus half of a third). Values at or below 1 (including 0 and negative ones)
  //   give the single base octave. NaN counts as 1; values above `kNoiseMaxOctaves` are clamped.
  // - `absolute`: the centred value is folded, |2v - 1|, so the result rises from 0 at the centre.
  // - `sampleRadius`, `detailAttenuation`: accepted for the host's signature; this noise has no filtering.
  // - `repeat`: 0 for no period, r > 0 for a time period of 2^r (see `kNoiseMaxRepeatExponent`).
  // Non-finite positions or times give 0.5.
  double Sample(std::int32_t type, bool twoDimensional, const Vector& position, double time, double octaves,
                bool absolute, double sampleRadius, double detailAttenuation, std::int32_t repeat) const;

  // Stand-in extension (docs/host.md): the real host samples one point per call; the modules reach this
  // only through their noise seam, which falls back to `Sample`.
  // `Sample` of every position into `r_values` (as many as both spans hold), with one type, time, octave
  // count and set of switches for all: the same values, bit for bit. Runs of positions that share two
  // coordinates (lines along one axis) read tables of the lattice along their line, kept per thread from
  // call to call; the other positions are computed eight or four at a time where the processor has the
  // vector instructions for it.
  void SampleMany(std::int32_t type, bool twoDimensional, std::span<const Vector> positions, double time,
                  double octaves, bool absolute, std::int32_t repeat, std::span<double> r_values) const;
  // Stand-in extension, like `SampleMany`.
  // `SampleMany` of the points on the line along `axis` (0 for x, 1 for y, 2 for z) through `through`, at
  // the coordinates `along` on that axis (`through`'s own is not read), into `r_values` (as many as both
  // spans hold): the same values, bit for bit, without the points laid out or sorted by line. Another axis
  // gives the centre, 0.5, for every value.
  void SampleAlongLine(std::int32_t type, bool twoDimensional, const Vector& through, int axis,
                       std::span<const double> along, double time, double octaves, bool absolute, std::int32_t repeat,
                       std::span<double> r_values) const;

  std::uint32_t Seed() const { return seed_; }

 private:
  // The time axis of one sample: its two lattice cells (already wrapped to the period) and its fade.
  struct TimeAxis {
    std::int64_t cell[2];
    double fade;
  };
  // One octave of the sum: its permutation salt, its share (1, or the fraction of a last partial octave),
  // amplitude and frequency.
  struct OctaveStep {
    std::uint32_t salt;
    double share;
    double amplitude;
    double frequency;
  };
  // What every sample of one call shares: the type's variant, the time axis and the octaves to sum with
  // the sum of their weights.
  struct Octaves {
    NoiseVariant variant;
    TimeAxis time{};
    OctaveStep steps[static_cast<int>(kNoiseMaxOctaves) + 1];
    int stepCount = 0;
    double weight = 0.0;
  };
  // False for a time that is not finite.
  bool PrepareOctaves(std::int32_t type, double time, double octaves, std::int32_t repeat, Octaves& r_octaves) const;
  double SampleOctaves(const Octaves& octaves, double x, double y, double z, bool absolute) const;
  double Octave(std::uint32_t salt, double x, double y, double z, const TimeAxis& time) const;
  // One octave of an unrepeating variant (noise_unrepeating.cpp).
  double UnrepeatingOctave(std::uint32_t salt, double x, double y, double z, const TimeAxis& time) const;
  // The last two steps of every hash chain for the time cells of one call: byCell[w][t] is the lattice
  // value a chain reaches from index t = (hash after x and y + z cell) & 255 through the z step and time
  // cell w, values[permutation[(permutation[t] + cell w) & 255]]. The same for every octave (they salt the
  // x step only), so a call of many samples reads one table instead of two chained lookups per corner.
  // Each row ends with its first value again, so that the values of t and t + 1 (the two z corners) lie
  // side by side for every t.
  struct CellValues {
    double byCell[2][257];
  };
  // The cell values of `time`'s cells (the second only when its fade is not 0).
  const CellValues& CellValuesOf(const TimeAxis& time) const;
  // The first two steps of every hash chain, from the salted x index a = (salt + x cell) & 255 and the y
  // cell b: byCell[a * 256 + b] holds, a byte each from the lowest, the chains of the x and y corners
  // (0, 0), (0, 1), (1, 0) and (1, 1), permutation[(permutation[(a + i) & 255] + b + j) & 255]. The salt only
  // moves a, so one table serves every octave: eight points read their four chains in one lookup each,
  // where the permutation's pairs take three.
  struct XyChains {
    std::uint32_t byCell[256 * 256];
  };
  // The chains of this generator's permutation, kept per thread like the cell values, for a call about to
  // sample `cubes` lattice cubes (points times octaves) at scattered points; nullptr while this generator
  // has sampled too few on this thread, with this call's, to repay the table's quarter of a megabyte and
  // its making (then the chains are read from the permutation's pairs, the same entries).
  const XyChains* XyChainsFor(std::size_t cubes) const;
  // Whether SampleEights and the eight-lane line samplers run here (see host/lanes/processor.h).
  static bool EightAtATime();
  // SampleOctaves of GROUPS times eight finite points at once, lane for lane the same operations and
  // lookups; the groups' octaves interleaved, so that the table reads of one overlap the others' arithmetic.
  // `chains` reads the first two steps of the hash chains: from the table of them or the permutation's pairs.
  template <int GROUPS, typename Chains>
  void SampleEights(const Octaves& octaves, const CellValues& cells, const Chains& chains, const double* x,
                    const double* y, const double* z, bool absolute, double* r_values) const;

  // The points of one SampleMany call gathered to be sampled together (see noise_lines.h).
  struct Batch;

  // Tells generators apart for what a thread keeps per generator (two of one seed count apart).
  std::uint64_t serial_;
  std::uint32_t seed_;
  std::uint8_t permutation_[256];
  std::int32_t permutationWide_[256];  // the permutation again, as the vector lookups read it
  // Two neighbouring permutation steps in one entry, permutation[t] | permutation[(t + 1) & 255] << 8: the
  // chains of both corners along one axis in one read.
  std::int32_t permutationPairs_[256];
  // The lattice value reached through the permutation, values[permutation[i]]: a hash chain's last step
  // and its value lookup in one read.
  double permutedValues_[256];
};

// Whether the noise library is present. While it is missing, `AllocNoise` gives nothing and every
// sample (of an existing object and of `ScalarNoise`) is 0. For tests of the "library missing" paths.
bool NoiseLibraryAvailable();
void SetNoiseLibraryAvailable(bool available);

// A new noise object seeded with `seed`, or nullptr while the library is missing.
std::unique_ptr<Noise> AllocNoise(std::uint32_t seed);

// The host's scalar noise routine of a point: type `kNoiseTypeDefault` of a fixed seed (0) at time 0, in
// [0, 1]; `absolute` folds it as `Noise::Sample` does. 0 while the library is missing.
double ScalarNoise(const Vector& position, double octaves, bool absolute);
// Stand-in extension, like `Noise::SampleMany`: the modules fall back to `ScalarNoise` without it.
// `ScalarNoise` of every position into `r_values` (as many as both spans hold): the same values, bit for
// bit, with the octaves set up once for the whole call and the points sampled as `Noise::SampleMany` does.
void ScalarNoiseMany(std::span<const Vector> positions, double octaves, bool absolute, std::span<double> r_values);

}  // namespace host
