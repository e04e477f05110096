#include "portable_math/portable_math.h"
#include "host/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "lane_widths.h"

namespace host {
namespace {

constexpr std::int32_t kServedTypes[] = {9, 12, 13, 14, 17, 18, 20, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 99};

class NoiseLibrary : public ::testing::Test {
 protected:
  void TearDown() override { SetNoiseLibraryAvailable(true); }
};

double At(const Noise& noise, std::int32_t type, const Vector& p, double time = 0.0, double octaves = 3.0,
          std::int32_t repeat = 0) {
  return noise.Sample(type, false, p, time, octaves, false, 0.0, 0.0, repeat);
}

TEST_F(NoiseLibrary, EveryTypeStaysInTheUnitRangeAndVaries) {
  const Noise noise(1234);
  for (std::int32_t type : kServedTypes) {
    double lo = 1.0, hi = 0.0, sum = 0.0;
    constexpr int kSamples = 2000;
    for (int i = 0; i < kSamples; ++i) {
      const double v = At(noise, type, {i * 0.37, i * 0.11 - 40.0, i * 0.053}, i * 0.01, 4.5);
      ASSERT_GE(v, 0.0) << type;
      ASSERT_LE(v, 1.0) << type;
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      sum += v;
    }
    EXPECT_GT(hi - lo, 0.2) << "type " << type << " barely varies";
    EXPECT_NEAR(sum / kSamples, 0.5, 0.15) << "type " << type << " is not centred";
  }
}

TEST_F(NoiseLibrary, SameSeedSameValuesOtherSeedOtherValues) {
  const Noise a(77), b(77), c(78);
  int differing = 0;
  for (int i = 0; i < 50; ++i) {
    const Vector p{i * 1.3, 2.0 - i * 0.7, i * 0.25};
    EXPECT_EQ(At(a, 21, p), At(b, 21, p));
    if (At(a, 21, p) != At(c, 21, p)) ++differing;
  }
  EXPECT_GT(differing, 40);
}

TEST_F(NoiseLibrary, TypesAreDistinctVariants) {
  const Noise noise(5);
  const Vector p{3.3, 1.7, -8.2};
  EXPECT_NE(At(noise, 21, p), At(noise, 22, p));
  EXPECT_NE(At(noise, 12, p), At(noise, 27, p));
}

TEST_F(NoiseLibrary, UnknownTypeSamplesLikeTheDefault) {
  const Noise noise(5);
  for (std::int32_t type : {0, -4, 1000}) {
    EXPECT_EQ(At(noise, type, {1.5, 2.5, 3.5}), At(noise, kNoiseTypeDefault, {1.5, 2.5, 3.5}));
  }
}

TEST_F(NoiseLibrary, SmallStepsGiveSmallChanges) {
  const Noise noise(9);
  for (std::int32_t type : kServedTypes) {
    double previous = At(noise, type, {0.0, 0.5, 0.25}, 0.0, 1.0);
    for (int i = 1; i < 400; ++i) {
      const double v = At(noise, type, {i * 0.001, 0.5, 0.25}, 0.0, 1.0);
      ASSERT_LT(std::fabs(v - previous), 0.02) << "type " << type << " jumps at step " << i;
      previous = v;
    }
  }
}

struct OctaveCase {
  double low;
  double high;
  bool same;
};

TEST_F(NoiseLibrary, OctaveCountsBelowOneActAsOneAndFractionsBlend) {
  const Noise noise(11);
  const Vector p{4.7, -1.2, 0.9};
  const OctaveCase cases[] = {{0.0, 1.0, true},  {-3.0, 1.0, true}, {0.5, 1.0, true},
                              {1.0, 2.0, false}, {2.0, 2.5, false}, {100.0, kNoiseMaxOctaves, true}};
  for (const OctaveCase& c : cases) {
    const double a = At(noise, 21, p, 0.0, c.low), b = At(noise, 21, p, 0.0, c.high);
    if (c.same) {
      EXPECT_EQ(a, b) << c.low << " vs " << c.high;
    } else {
      EXPECT_NE(a, b) << c.low << " vs " << c.high;
    }
  }
  // A fractional count lies between its neighbouring whole counts once normalised: it stays in range.
  const double mid = At(noise, 21, p, 0.0, 2.5);
  EXPECT_GE(mid, 0.0);
  EXPECT_LE(mid, 1.0);
  EXPECT_EQ(At(noise, 21, p, 0.0, std::nan("")), At(noise, 21, p, 0.0, 1.0));
}

TEST_F(NoiseLibrary, RepeatThreeMakesTimePeriodic) {
  const Noise noise(21);
  const double period = 8.0;
  for (double t : {0.0, 0.3, 2.75, 5.5, -1.25}) {
    const Vector p{1.1, 2.2, 3.3};
    EXPECT_NEAR(At(noise, 22, p, t, 1.0, 3), At(noise, 22, p, t + period, 1.0, 3), 1e-12) << t;
    EXPECT_NEAR(At(noise, 22, p, t, 4.0, 3), At(noise, 22, p, t + 3 * period, 4.0, 3), 1e-12) << t;
  }
  int differing = 0;
  for (int i = 0; i < 20; ++i) {
    const Vector p{i * 0.9, 0.4, 0.1};
    if (std::fabs(At(noise, 22, p, 0.5, 1.0, 0) - At(noise, 22, p, 8.5, 1.0, 0)) > 1e-9) ++differing;
  }
  EXPECT_GT(differing, 10) << "without repeat the time axis must not loop";
}

TEST_F(NoiseLibrary, AbsoluteFoldsAboutTheCentreAndTwoDimensionalIgnoresZ) {
  const Noise noise(3);
  const Vector p{0.6, 7.1, 2.0};
  const double plain = At(noise, 21, p);
  EXPECT_DOUBLE_EQ(noise.Sample(21, false, p, 0.0, 3.0, true, 0.0, 0.0, 0), std::fabs(plain * 2.0 - 1.0));
  EXPECT_EQ(noise.Sample(21, true, p, 0.0, 3.0, false, 0.0, 0.0, 0), At(noise, 21, {p.x, p.y, 0.0}));
}

TEST_F(NoiseLibrary, NonFiniteInputGivesTheCentre) {
  const Noise noise(3);
  EXPECT_EQ(At(noise, 21, {INFINITY, 0.0, 0.0}), 0.5);
  EXPECT_EQ(At(noise, 21, {0.0, 0.0, 0.0}, std::nan("")), 0.5);
  const double huge = At(noise, 21, {1e300, -1e300, 1e18}, 0.0, kNoiseMaxOctaves);
  EXPECT_GE(huge, 0.0);
  EXPECT_LE(huge, 1.0);
}

TEST_F(NoiseLibrary, MissingLibraryGivesNoObjectAndZeroSamples) {
  const Noise noise(3);
  ASSERT_NE(AllocNoise(3), nullptr);
  SetNoiseLibraryAvailable(false);
  EXPECT_EQ(AllocNoise(3), nullptr);
  EXPECT_EQ(At(noise, 21, {0.3, 0.2, 0.1}), 0.0);
  EXPECT_EQ(ScalarNoise({0.3, 0.2, 0.1}, 5.0, true), 0.0);
}

TEST_F(NoiseLibrary, ScalarNoiseIsTheDefaultTypeOfSeedZero) {
  const Noise seedZero(0);
  const Vector p{12.5, -3.25, 0.75};
  EXPECT_EQ(ScalarNoise(p, 5.0, true), seedZero.Sample(kNoiseTypeDefault, false, p, 0.0, 5.0, true, 0, 0, 0));
  EXPECT_EQ(ScalarNoise(p, 5.0, false), seedZero.Sample(kNoiseTypeDefault, false, p, 0.0, 5.0, false, 0, 0, 0));
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Every bit of the noise is part of the stored scenes that use it: a digest of many samples over whole
// and fractional octave counts, whole and fractional times, periodic time, the absolute fold, lattice cell
// edges and points far out pins the values of `types`, so that faster sampling cannot move one.
std::uint64_t PinnedSamplesDigest(std::span<const std::int32_t> types) {
  const Noise noise(771);
  std::uint64_t hash = 0xCBF29CE484222325ull;
  const auto add = [&hash](double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) hash = (hash ^ ((bits >> (8 * i)) & 0xFFu)) * 0x100000001B3ull;
  };
  const double octaveCounts[] = {0.0, 1.0, 2.0, 2.5, 4.0, 17.0};
  const double times[] = {0.0, 3.0, -2.0, 0.25, 7.75, 1.0e6 + 0.5};
  const Vector points[] = {{0.0, 0.0, 0.0},        {1.0, 2.0, 3.0},          {0.5, -0.25, 255.99},
                           {-1.0e-300, 3.5, 7.0},  {1.0e9, -2.5e7, 0.1},     {12.34, 56.78, -90.12},
                           {256.0, 512.0, -256.0}, {0.999999, 1.000001, 2.5}};
  for (std::int32_t type : types) {
    for (double octaves : octaveCounts) {
      for (double time : times) {
        for (const Vector& p : points) {
          for (std::int32_t repeat : {0, 3}) {
            add(noise.Sample(type, false, p, time, octaves, false, 0.0, 0.0, repeat));
          }
          add(noise.Sample(type, true, p, time, octaves, true, 0.0, 0.0, 0));
        }
      }
    }
  }
  return hash;
}

// The lattice noise of every type but the placement type, and a type the table does not know (5).
TEST(NoiseBits, ManySamplesKeepTheirPinnedDigest) {
  constexpr std::int32_t kTypes[] = {9, 12, 13, 14, 17, 20, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 99, 5};
  const std::uint64_t hash = PinnedSamplesDigest(kTypes);
  EXPECT_EQ(hash, 0x0f5e2c921441d718ull) << std::hex << hash;
}

// The placement type (18), pinned on its own.
TEST(NoiseBits, PlacementTypeSamplesKeepTheirPinnedDigest) {
  constexpr std::int32_t kTypes[] = {18};
  const std::uint64_t hash = PinnedSamplesDigest(kTypes);
  EXPECT_EQ(hash, 0x0bb6a89c82a54672ull) << std::hex << hash;
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// SampleMany computes several samples at once; each must equal its one-at-a-time Sample to the bit,
// whatever the type, octaves, time, fold and however many points (including points that are not finite,
// which make their own group fall back).
// SampleMany of `points` against Sample of each, bit for bit, with one type, time and octave count; `flags`
// turns on the absolute, fold and repeat switches. `where` tells the case apart in a failure.
void ExpectManyMatchesEach(const Noise& noise, std::int32_t type, bool flags, std::span<const Vector> points,
                           double time, double octaves, const std::string& where) {
  std::vector<double> many(points.size(), -1.0);
  noise.SampleMany(type, flags, points, time, octaves, flags, flags ? 3 : 0, many);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double one = noise.Sample(type, flags, points[i], time, octaves, flags, 0.0, 0.0, flags ? 3 : 0);
    ASSERT_EQ(std::memcmp(&one, &many[i], sizeof one), 0) << where << " time " << time << " point " << i;
  }
}

// SampleMany of `points` against Sample of each, for several types, octave counts, times and switches.
void ExpectSampleManyMatchesSample(const Noise& noise, const std::vector<Vector>& points) {
  for (const int lanes : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(lanes);
    for (std::int32_t type : {12, 18, 21, 29, 99}) {
      for (double octaves : {1.0, 2.0, 3.5}) {
        for (double time : {0.0, 2.0, 0.4, -5.3}) {
          for (bool flags : {false, true}) {
            ExpectManyMatchesEach(noise, type, flags, points, time, octaves,
                                  "lanes " + std::to_string(lanes) + " type " + std::to_string(type) + " octaves " +
                                      std::to_string(octaves));
          }
        }
      }
    }
  }
}

TEST(NoiseBits, SampleManyGivesEachSampleBitForBit) {
  const Noise noise(99);
  std::vector<Vector> points;
  for (int i = 0; i < 37; ++i) points.push_back({i * 0.73 - 9.0, i * 1.31, 200.0 - i * 7.9});
  points[5] = {std::nan(""), 1.0, 2.0};
  points[22] = {1.0, HUGE_VAL, 2.0};
  points[30] = {1.0e300, -1.0e300, 3.0};
  ExpectSampleManyMatchesSample(noise, points);
}

// A long run of finite points is taken four at a time throughout, its last group filled up.
TEST(NoiseBits, SampleManyOfALongFiniteRunGivesEachSampleBitForBit) {
  const Noise noise(7);
  std::vector<Vector> points;
  for (int i = 0; i < 203; ++i) points.push_back({i * 3.7 - 300.0, 1000.0 - i * 11.3, i * 0.173 - 2.0e4});
  points[40] = {1.0e300, -1.0e300, 3.0};
  points[41] = {-0.0, 255.9999, 256.0};
  ExpectSampleManyMatchesSample(noise, points);
}

// Scattered points close together, eight at a time sharing their lattice cell on no axis, on x only, on x
// and y, or on all three (whose hash chains the lanes then read once for all), and groups straddling a
// cell's edge on one axis; no two neighbours share two coordinates, so none is taken as a line.
TEST(NoiseBits, ScatteredPointsSharingTheirLatticeCellsGiveEachSampleBitForBit) {
  const Noise noise(13);
  std::vector<Vector> points;
  for (int group = 0; group < 40; ++group) {
    const double base = group * 0.83 - 15.0;
    for (int lane = 0; lane < 8; ++lane) {
      const double tiny = lane * 1e-4;
      const double wide = lane * 0.61;
      switch (group % 5) {
        case 0: points.push_back({base + wide, base - 0.5 * wide, 2.0 - wide}); break;
        case 1: points.push_back({base + tiny, base + wide, 1.0 - wide}); break;
        case 2: points.push_back({base + tiny, 0.3 - tiny, base + wide}); break;
        case 3: points.push_back({base + tiny, 0.7 + tiny, base - tiny}); break;
        default: points.push_back({3.0 - 4 * 1e-4 + tiny, base + tiny, -0.2 + tiny}); break;
      }
    }
  }
  ExpectSampleManyMatchesSample(noise, points);
}

// Scattered points in every pair of x and y lattice cells, their z cells all 256 in turn: every entry of
// the tables of hash chains and corner values is read, the last cell's wrap to the first included, at a
// whole time and between two (the second time cell's values); the coordinates just below zero reduce to
// the repeat itself, a cell past the last. Neighbours share one coordinate at most, so none is a line.
TEST(NoiseBits, ScatteredPointsInEveryLatticeCellGiveEachSampleBitForBit) {
  const Noise noise(21);
  std::vector<Vector> points;
  for (int cy = 0; cy < 256; ++cy) {
    for (int cx = 0; cx < 256; ++cx) {
      const int cz = (cx * 37 + cy * 11) & 255;
      points.push_back({cx + 0.25 + cy * 1e-3, cy + 0.625, cz + 0.5 + cx * 1e-3});
    }
  }
  for (int i = 0; i < 24; ++i) points.push_back({i % 2 ? -1e-300 : i * 0.5, i % 3 ? -1e-300 : i * 0.7, -1e-300});
  for (const int lanes : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(lanes);
    for (double time : {0.0, 0.4}) {
      ExpectManyMatchesEach(noise, kNoiseTypeDefault, false, points, time, 1.0, "lanes " + std::to_string(lanes));
    }
  }
}

// The first two hash steps of scattered points come from the permutation's pairs until a generator has
// sampled enough cubes to repay the table of them, and from the table after: both give every sample bit
// for bit. Points in every pair of x and y lattice cells (all z cells among them), first through
// generators each sampling a part too small for the table, then through one generator sampling them all
// twice at two octaves, which makes the table during the first call; at a whole time and between two.
// Groups of eight points in one lattice cell follow, whose chains are read once for the group.
TEST(NoiseBits, ScatteredPointsThroughBothHashChainSourcesGiveEachSampleBitForBit) {
  constexpr std::uint32_t kSeed = 4421;  // no other test samples this seed, so no thread keeps its table yet
  std::vector<Vector> points;
  for (int cy = 0; cy < 256; ++cy) {
    for (int cx = 0; cx < 256; ++cx) {
      const int cz = (cx * 53 + cy * 29) & 255;
      points.push_back({cx + 0.375 + cy * 1e-3, cy + 0.125, cz + 0.75 - cx * 1e-3});
    }
  }
  for (int group = 0; group < 256; ++group) {
    for (int lane = 0; lane < 8; ++lane) {
      points.push_back({group + 0.1 + lane * 0.01, ((group * 7) & 255) + 0.2 + lane * 0.005,
                        ((group * 13) & 255) + 0.3 + lane * 0.003});
    }
  }
  // A part of this many points at one octave stays below the table's threshold.
  constexpr std::size_t kPart = kNoiseChainsTableMinCubes / 4;
  static_assert(kPart * 4 == kNoiseChainsTableMinCubes && kPart > 0);
  for (const int lanes : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(lanes);
    for (double time : {0.0, 0.4}) {
      for (std::size_t start = 0; start < points.size(); start += kPart) {
        const Noise noise(kSeed);
        ExpectManyMatchesEach(noise, kNoiseTypeDefault, false,
                              std::span<const Vector>(points).subspan(start, std::min(kPart, points.size() - start)),
                              time, 1.0, "pairs");
      }
    }
  }
  for (const int lanes : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(lanes);
    for (double time : {0.0, 0.4}) {
      const Noise noise(kSeed);
      ExpectManyMatchesEach(noise, kNoiseTypeDefault, false, points, time, 2.0, "pairs, then table");
      ExpectManyMatchesEach(noise, kNoiseTypeDefault, false, points, time, 2.0, "table");
    }
  }
}

// Scattered points taken eight at a time before any line: more than one list of them holds, then points
// along a line (one starting at the last lane of a group, one at the first), a point that is not finite
// and scattered points again.
TEST(NoiseBits, ScatteredRunsBeforeAndAfterLinesGiveEachSampleBitForBit) {
  const Noise noise(11);
  std::vector<Vector> points;
  for (int i = 0; i < 4103; ++i) points.push_back({i * 0.37, 5.0 - i * 0.11, i * 0.53});
  for (int i = 0; i < 7; ++i) points.push_back({0.5 + i, 2.25, -3.5});  // starts at lane 7 of a group
  for (int i = 0; i < 18; ++i) points.push_back({i * 0.29, i * 0.71, 4.0 + i});
  for (int i = 0; i < 9; ++i) points.push_back({1.75, -2.0 + 0.3 * i, 6.5});  // starts at lane 0
  points.push_back({NAN, 1.0, 2.0});
  for (int i = 0; i < 30; ++i) points.push_back({-i * 0.43, i * 0.19, 1.0 - i * 0.07});
  ExpectSampleManyMatchesSample(noise, points);
}

// Generators of other seeds sampled in turn at one time each get their own values.
TEST(NoiseBits, SampleManyOfSeveralSeedsInTurnGivesEachItsOwnValues) {
  std::vector<Vector> points;
  for (int i = 0; i < 40; ++i) points.push_back({i * 0.61, 3.0 - i * 0.27, i * 1.9});
  for (double time : {0.0, 1.5}) {
    for (std::uint32_t seed : {3u, 4u, 3u}) {
      ExpectManyMatchesEach(Noise(seed), kNoiseTypeDefault, false, points, time, 2.0, "seed " + std::to_string(seed));
    }
  }
}

TEST(NoiseBits, SampleManyWithoutTheLibraryGivesZero) {
  const Noise noise(5);
  SetNoiseLibraryAvailable(false);
  const std::vector<Vector> points(6, Vector{1.0, 2.0, 3.0});
  std::vector<double> many(points.size(), -1.0);
  noise.SampleMany(21, false, points, 0.0, 2.0, false, 0, many);
  SetNoiseLibraryAvailable(true);
  for (double v : many) EXPECT_EQ(v, 0.0);
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// Samples along lines (points that share two coordinates, as a tree's leaf noise samples do) read tables of
// the lattice along the line; each must still equal its one-at-a-time Sample to the bit.

// One line kind: the axis its points vary along and its two fixed coordinates.
struct LineKindCase {
  int axis;
  double fixedA;
  double fixedB;
};

Vector OnLine(const LineKindCase& kind, double along) {
  switch (kind.axis) {
    case 0: return {along, kind.fixedA, kind.fixedB};
    case 1: return {kind.fixedA, along, kind.fixedB};
    default: return {kind.fixedA, kind.fixedB, along};
  }
}

// `rounds` rounds of one run of `runLength` points on each kind in turn, every run further along its line.
std::vector<Vector> Runs(const std::vector<LineKindCase>& kinds, int runLength, int rounds) {
  std::vector<Vector> points;
  for (int round = 0; round < rounds; ++round) {
    for (const LineKindCase& kind : kinds) {
      for (int k = 0; k < runLength; ++k)
        points.push_back(OnLine(kind, round * 13.7 + std::sqrt(k * 0.25) * 2.3 - 40.0));
    }
  }
  return points;
}

// SampleMany of the points of each call in turn against Sample of each point, for every switch that
// changes the line tables, eight, four and one at a time.
void ExpectCallsMatchSample(const std::vector<std::vector<Vector>>& calls, const char* what) {
  const Noise noise(2024);
  for (const int lanes : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(lanes);
    for (std::int32_t type : {12, 21, 29}) {
      for (double octaves : {1.0, 2.5, 16.0}) {
        for (double time : {0.0, 2.0, 0.4, -5.3}) {
          for (bool flags : {false, true}) {
            const std::int32_t repeat = flags ? 3 : 0;
            for (std::size_t call = 0; call < calls.size(); ++call) {
              const std::vector<Vector>& points = calls[call];
              std::vector<double> many(points.size(), -1.0);
              noise.SampleMany(type, flags, points, time, octaves, flags, repeat, many);
              for (std::size_t i = 0; i < points.size(); ++i) {
                const double one = noise.Sample(type, flags, points[i], time, octaves, flags, 0.0, 0.0, repeat);
                ASSERT_EQ(std::memcmp(&one, &many[i], sizeof one), 0)
                    << what << ": lanes " << lanes << " type " << type << " octaves " << octaves << " time " << time
                    << " flags " << flags << " call " << call << " point " << i;
              }
            }
          }
        }
      }
    }
  }
}

void ExpectLinesMatchSample(const std::vector<Vector>& points, const char* what) {
  ExpectCallsMatchSample({points}, what);
}

const std::vector<LineKindCase> kLeafSurfaceKinds = {{0, 1000.0, 5000.0}, {1, 500.0, 2500.0}, {2, 100.0, 700.0}};

TEST(NoiseLines, ShortRunsAlongEachAxisGiveEachSampleBitForBit) {
  ExpectLinesMatchSample(Runs(kLeafSurfaceKinds, 5, 70), "leaf surface rows");
}

TEST(NoiseLines, OneLongLineAlongEachAxisGivesEachSampleBitForBit) {
  for (const LineKindCase& kind : kLeafSurfaceKinds) ExpectLinesMatchSample(Runs({kind}, 301, 1), "one long line");
}

// Kinds of few points are sampled with the scattered points; six kinds in turn push each other out of a
// call's places; a line of more points than a list holds is sampled in parts.
TEST(NoiseLines, FewPointsManyKindsAndLongLinesGiveEachSampleBitForBit) {
  ExpectLinesMatchSample(Runs(kLeafSurfaceKinds, 3, 5), "few points per kind");
  const std::vector<LineKindCase> six = {{0, 1.5, 2.5},   {1, 1.5, 2.5},   {2, 1.5, 2.5},
                                         {0, -3.0, 77.0}, {1, -3.0, 77.0}, {2, 0.0, -0.0}};
  ExpectLinesMatchSample(Runs(six, 4, 70), "six kinds");
  ExpectLinesMatchSample(Runs({{1, 0.0, 0.0}}, 4500, 1), "a line longer than a list");
}

// A point not finite in a shared coordinate breaks its run; one not finite along its line stays on it and
// gives the centre. Positions past the double range after the octave frequencies, lattice edges and points
// repeated exactly stay on their lines.
TEST(NoiseLines, RunsWithPointsNotFiniteOrFarOutGiveEachSampleBitForBit) {
  std::vector<Vector> points = Runs(kLeafSurfaceKinds, 6, 50);
  points[7].x = std::nan("");
  points[20] = {HUGE_VAL, points[20].y, points[20].z};
  points[44].z = -HUGE_VAL;
  points[50].z = std::nan("");
  points[51].z = -HUGE_VAL;
  for (int k = 60; k < 66; ++k) points[k] = {1.0e300 * (k - 62), 3.0, 4.0};
  for (int k = 66; k < 72; ++k) points[k] = {5.0, 255.999999 + k * 1.0e-7, -256.0};
  for (int k = 72; k < 78; ++k) points[k] = {-1.0e-300, 2.0, 9.0};
  ExpectLinesMatchSample(points, "not finite and far out");
}

// Points are matched to kinds eight at a time, bit for bit on the two fixed coordinates: a point on the
// lines of two kinds, fixed coordinates of either zero sign, runs broken by single scattered points, lines
// along x and y whose z differs from point to point (two-dimensional noise ignores it) and a count that
// leaves a part group.
TEST(NoiseLines, PointsMatchedToKindsInGroupsGiveEachSampleBitForBit) {
  const std::vector<LineKindCase> kinds = {{0, 0.0, 3.0}, {0, -0.0, 3.0}, {1, 2.5, 3.0}, {2, 2.5, 0.0}};
  std::vector<Vector> points;
  for (int round = 0; round < 60; ++round) {
    for (const LineKindCase& kind : kinds) {
      for (int k = 0; k < 3 + round % 5; ++k) points.push_back(OnLine(kind, round * 9.1 + k * 0.37 - 30.0));
    }
    // On the line along x through (., 0, 3) and on the one along y through (2.5, ., 3).
    points.push_back({2.5, 0.0, 3.0});
    if (round % 3 == 0) points.push_back({round * 0.7, -1.3 * round, 4.0 + round});
  }
  points.push_back({1.0, 2.0, 3.0});
  ExpectLinesMatchSample(points, "kinds matched in groups");

  std::vector<Vector> flat;
  for (int k = 0; k < 203; ++k) {
    const double along = k * 0.61 - 50.0;
    flat.push_back(k % 2 == 0 ? Vector{along, 7.5, k * 0.1} : Vector{-4.0, along, -k * 0.3});
  }
  ExpectLinesMatchSample(flat, "lines whose z varies");
}

// Lines of too few points for tables of their own are sampled along the line without tables (or, below a
// group, with the scattered points): each line's fixed axes once, the axis along it per point.
TEST(NoiseLines, LinesOfTooFewPointsForTablesGiveEachSampleBitForBit) {
  std::vector<Vector> points;
  const LineKindCase lines[] = {{0, 12.5, -3.25}, {1, -0.0, 1.0e9}, {2, 255.999, 0.5}};
  for (const LineKindCase& through : lines) {
    for (int count : {7, 8, 9, 63, 100, 255}) {
      // A line of its own for each count.
      const LineKindCase line = {through.axis, through.fixedA + count, through.fixedB};
      const std::size_t first = points.size();
      for (int k = 0; k < count; ++k) points.push_back(OnLine(line, k * 2.9 - 100.0 + count));
      if (count > 60) {
        Vector& notFinite = points[first + 5];
        (line.axis == 0 ? notFinite.x : line.axis == 1 ? notFinite.y : notFinite.z) = std::nan("");
        Vector& farOut = points[first + 11];
        (line.axis == 0 ? farOut.x : line.axis == 1 ? farOut.y : farOut.z) = -1.0e300;
      }
    }
  }
  ExpectLinesMatchSample(points, "lines of too few points for tables");
}

// A line of too few points for new tables reads those a longer line of an earlier call left, and samples
// its points scattered where there are none.
TEST(NoiseLines, AShortLineReadsTheTablesOfALongerOneBitForBit) {
  const LineKindCase kind = {1, 3.25, -7.5};
  std::vector<Vector> shortLine, shortLineElsewhere;
  for (int k = 0; k < 100; ++k) {
    shortLine.push_back(OnLine(kind, k * 1.7 - 20.0));
    shortLineElsewhere.push_back(OnLine({1, 3.25, 7.5}, k * 1.7 - 20.0));
  }
  ExpectCallsMatchSample({Runs({kind}, 300, 1), shortLine, shortLineElsewhere}, "a short line after a long one");
}

// SampleAlongLine takes the points of one line by their coordinate along it; each value must equal Sample
// of its point to the bit, in each call of a sequence (later calls read the tables earlier ones left).
struct AlongLineCall {
  LineKindCase line;
  std::vector<double> along;
};

void ExpectAlongLineMatchesSample(const std::vector<AlongLineCall>& calls, const char* what) {
  const Noise noise(77);
  for (const int lanes : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(lanes);
    for (std::int32_t type : {12, 18, 21}) {
      for (double octaves : {1.0, 2.5}) {
        for (double time : {0.0, 0.4}) {
          for (bool flags : {false, true}) {
            const std::int32_t repeat = flags ? 3 : 0;
            for (std::size_t call = 0; call < calls.size(); ++call) {
              const AlongLineCall& c = calls[call];
              // The coordinate along the line at `through` is not read.
              const Vector through = OnLine(c.line, std::nan(""));
              std::vector<double> values(c.along.size(), -1.0);
              noise.SampleAlongLine(type, flags, through, c.line.axis, c.along, time, octaves, flags, repeat, values);
              for (std::size_t k = 0; k < c.along.size(); ++k) {
                const Vector point = OnLine(c.line, c.along[k]);
                const double one = noise.Sample(type, flags, point, time, octaves, flags, 0.0, 0.0, repeat);
                ASSERT_EQ(std::memcmp(&one, &values[k], sizeof one), 0)
                    << what << ": lanes " << lanes << " type " << type << " octaves " << octaves << " time " << time
                    << " flags " << flags << " call " << call << " point " << k;
              }
            }
          }
        }
      }
    }
  }
}

// `count` coordinates spread along a line, a few of them not finite or far out.
std::vector<double> Along(int count, double spacing) {
  std::vector<double> along;
  for (int k = 0; k < count; ++k) along.push_back(std::sqrt(k % 7 * 0.25) + spacing * (k / 7) - 50.0);
  if (count > 40) {
    along[3] = std::nan("");
    along[17] = -HUGE_VAL;
    along[29] = 1.0e300;
    along[31] = 255.99999999;
  }
  return along;
}

TEST(NoiseLines, PointsAlongOneLineGiveEachSampleBitForBit) {
  for (const LineKindCase& line : kLeafSurfaceKinds) {
    // Long lines read tables of their own, a part group at the end; few points are sampled scattered.
    ExpectAlongLineMatchesSample({{line, Along(300, 10.0)}, {line, Along(5003, 0.3)}, {line, Along(20, 3.0)}},
                                 "lines of many and of few points");
    // A line of too few points for new tables reads those a longer call left, or is sampled as points.
    ExpectAlongLineMatchesSample({{line, Along(100, 7.0)}, {line, Along(260, 7.0)}, {line, Along(100, 5.0)}},
                                 "a short line before and after a long one");
  }
}

TEST(NoiseLines, PointsAlongALineThroughAPointNotFiniteGiveTheCentre) {
  ExpectAlongLineMatchesSample({{{0, std::nan(""), 2.0}, Along(300, 1.0)},
                                {{1, 1.0, HUGE_VAL}, Along(70, 1.0)},
                                {{2, -HUGE_VAL, 3.0}, Along(300, 1.0)}},
                               "lines through points not finite");
}

TEST(NoiseLines, PointsAlongAnAxisThatIsNoneGiveTheCentre) {
  const Noise noise(3);
  const std::vector<double> along = Along(300, 1.0);
  for (int axis : {-1, 3}) {
    std::vector<double> values(along.size(), -1.0);
    noise.SampleAlongLine(kNoiseTypeDefault, false, {1.0, 2.0, 3.0}, axis, along, 0.0, 2.0, false, 0, values);
    for (double v : values) ASSERT_EQ(v, 0.5) << "axis " << axis;
  }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

// ScalarNoiseMany serves a whole trunk's bark at once; each value must equal its one-point ScalarNoise to
// the bit, for awkward points too (signed zeros, lattice edges, negative, huge and non-finite coordinates),
// for calls too short for the vector samplers and long ones, points along lines as a straight trunk's
// sides give, at every lane width and octave count.
std::vector<Vector> AwkwardBarkPoints() {
  const double inf = HUGE_VAL;
  const double nan = std::nan("");
  std::vector<Vector> points = {
      {0.0, 0.0, 0.0},         {-0.0, -0.0, -0.0},     {-0.0, 0.0, -0.0},         {1.0, 2.0, 3.0},
      {255.0, 256.0, 257.0},   {-1.0, -256.0, -512.0}, {0.9999999999999999, 1.0000000000000002, -1.0e-300},
      {-3.75, -0.5, -12.125},  {1.0e300, -1.0e300, 3.0}, {1.0e17, 2.0, -1.0e17}, {1.7e308, 0.5, 0.25},
      {nan, 1.0, 2.0},         {1.0, -nan, 2.0},       {1.0, 2.0, inf},           {-inf, 0.0, 0.0},
      {4.5e15, -4.5e15, 0.5},  {-255.5, 127.5, 63.25}, {5e-324, -5e-324, 0.0},
  };
  // A straight trunk's sides: points that share x and z, one per ring.
  for (int side = 0; side < 3; ++side) {
    for (int ring = 0; ring < 20; ++ring) points.push_back({side * 0.7 - 1.0, ring * 0.37 - 2.0, side * -0.4});
  }
  for (int i = 0; i < 45; ++i) points.push_back({portable::Sin(i * 0.5) * 3.0, i * 0.21, portable::Cos(i * 0.5) * -3.0});
  points.push_back({nan, nan, nan});
  points.push_back({-0.0, 256.0, -inf});
  return points;
}

TEST(NoiseBits, ScalarNoiseManyGivesEachPointItsScalarNoiseBitForBit) {
  const std::vector<Vector> all = AwkwardBarkPoints();
  for (const int lanes : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(lanes);
    for (std::size_t count : {std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{37}, all.size()}) {
      const std::span<const Vector> points(all.data(), count);
      for (double octaves : {5.0, 1.0, 2.5}) {
        for (bool absolute : {true, false}) {
          std::vector<double> many(count, -1.0);
          ScalarNoiseMany(points, octaves, absolute, many);
          for (std::size_t i = 0; i < count; ++i) {
            const double one = ScalarNoise(points[i], octaves, absolute);
            ASSERT_EQ(std::memcmp(&one, &many[i], sizeof one), 0)
                << "lanes " << lanes << " count " << count << " octaves " << octaves << " absolute " << absolute
                << " point " << i;
          }
        }
      }
    }
  }
}

TEST(NoiseBits, ScalarNoiseManyWithoutTheLibraryGivesZeroAndFillsOnlyWhatBothSpansHold) {
  const std::vector<Vector> points(20, Vector{1.5, 2.5, 3.5});
  std::vector<double> values(24, -1.0);
  SetNoiseLibraryAvailable(false);
  ScalarNoiseMany(points, 5.0, true, values);
  SetNoiseLibraryAvailable(true);
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], i < points.size() ? 0.0 : -1.0) << i;
}

}  // namespace
}  // namespace host
