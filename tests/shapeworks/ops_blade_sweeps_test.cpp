// Blade and stem sweeps: RingSweepB (one path, and many in one call) and ArcSweep.
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "host/allocator.h"
#include "portable_math/portable_math.h"
#include "lane_widths.h"
#include "ops_fixture.h"

namespace shapeworks::ops_test {
namespace {

const Matrix kIdentity{};

VectorArray Arc(const VectorArray& spine, std::int32_t N, double width, const FloatArray& profile,
                double fold, double fadeStart = 0.0, double fadeEnd = 1.0, double tip = 0.0,
                const Matrix& frame = kIdentity, double sectionAngle = 0.0, double profileAmount = 1.0,
                bool centre = false) {
  return ops::ArcSweep(spine, N, width, profile, fold, fadeStart, fadeEnd, tip, frame, sectionAngle,
                       profileAmount, centre);
}

VectorArray StraightUp(std::int32_t count, double step) {
  VectorArray spine;
  for (std::int32_t i = 0; i < count; ++i) spine.Append({0, step * i, 0});
  return spine;
}

// Every lane width writes the sections of the plain loop, bit for bit: folded and flat, faded, tipped,
// turned and centred sections, a profile shorter than the spine, infinite and not-a-number points, and
// sections unturned whose blends are finite, overflow or are not a number (a profile of huge and
// not-a-number values).
TEST_F(Ops, ArcSweepWritesTheSameBitsAtEveryLaneWidth) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const VectorArray spines[] = {Points({{0, 0, 0}, {0, 10, 0}, {1, 20, -2}, {5, 31, 3}}),
                                Points({{0, 0, 0}, {kInf, 1, 0}, {0, 2, std::nan("")}}),
                                Points({{-0.0, 0, 0}, {0, -0.0, 5}})};
  const FloatArray profiles[] = {FloatArray{0.2, 1.0, 0.6}, FloatArray{1e200, std::nan(""), -3e160}};
  const Matrix frame{{1, 2, 3}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  struct Case {
    double fold, fadeStart, fadeEnd, tip, sectionAngle, profileAmount;
    bool centre;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0, 1, false}, {120, 0.2, 0.8, 0.5, 30, 0.7, true}, {-45, 0.5, 0.5, -1, 90, 0, false}};
  for (const FloatArray& profile : profiles) {
    for (const VectorArray& spine : spines) {
      SCOPED_TRACE("spine of " + std::to_string(spine.Count()) + " points, second " + Show(spine[1]) +
                   ", profile from " + std::to_string(profile[0]));
      for (const Case& c : cases) {
        SCOPED_TRACE("fold " + std::to_string(c.fold));
        // Sections of one group of lanes, whole or in part, of more than one, and two to a group.
        for (const std::int32_t columns : {1, 2, 3, 4, 5, 7, 8, 12, 17}) {
          const auto sweep = [&] {
            return Arc(spine, columns, 2.5, profile, c.fold, c.fadeStart, c.fadeEnd, c.tip, frame, c.sectionAngle,
                       c.profileAmount, c.centre);
          };
          VectorArray plain;
          {
            const vxtest::LanesAtMost cap(host::lanes::kPlain);
            plain = sweep();
          }
          ASSERT_EQ(plain.Count(), spine.Count() * columns);
          for (const int width : vxtest::kLaneWidths) {
            const vxtest::LanesAtMost cap(width);
            const VectorArray sections = sweep();
            ASSERT_EQ(sections.Count(), plain.Count()) << columns << " columns, width " << width;
            for (std::int64_t i = 0; i < sections.Count(); ++i) {
              EXPECT_TRUE(SameBitsOrBothNotANumber(sections[i], plain[i]))
                  << columns << " columns, width " << width << ", point " << i << ": " << Show(sections[i])
                  << " against " << Show(plain[i]);
            }
          }
        }
      }
    }
  }
}

// A sweep whose result has no room for all its rings at once gives as many whole rings as there is room
// for, one at a time, each as the sweep with room writes it: with every request above k rings' bytes
// refused, the first k rings, for the ring sweeps and the arc sweep alike.
TEST_F(Ops, SweepsShortOfRoomGiveTheirFirstWholeRings) {
  const VectorArray path = Points({{0, 0, 0}, {0, 10, 0}, {1, 20, -2}, {5, 31, 3}, {4, 40, 3}, {2, 52, 1}});
  const FloatArray profile{0.2, 1.0, 0.6, 0.9, 0.4, 0.7};
  constexpr std::int32_t kSides = 8;
  struct Sweep {
    const char* name;
    VectorArray (*sweep)(const VectorArray& path, const FloatArray& profile);
  };
  const Sweep sweeps[] = {
      {"RingSweep", [](const VectorArray& p, const FloatArray&) { return ops::RingSweep(p, kSides, 2.5, 0.7, 1.3, 0.25); }},
      {"RingSweepB",
       [](const VectorArray& p, const FloatArray&) { return ops::RingSweepB(p, kSides, 2.5, 0.7, 1.3, 0.25, 30.0); }},
      {"ArcSweep", [](const VectorArray& p, const FloatArray& f) { return Arc(p, kSides, 2.5, f, 60.0, 0.2, 0.8, 0.5); }},
  };
  for (const Sweep& s : sweeps) {
    SCOPED_TRACE(s.name);
    const VectorArray whole = s.sweep(path, profile);
    ASSERT_GE(whole.Count(), path.Count() * kSides);
    for (const std::int64_t rings : {1, 3, 5}) {
      host::FailAllocationsLargerThan(static_cast<std::size_t>(rings * kSides) * sizeof(Vector));
      const VectorArray shortOfRoom = s.sweep(path, profile);
      host::FailAllocationsLargerThan(0);
      ASSERT_EQ(shortOfRoom.Count(), rings * kSides) << rings << " rings of room";
      for (std::int64_t i = 0; i < shortOfRoom.Count(); ++i) {
        EXPECT_TRUE(SameBitsOrBothNotANumber(shortOfRoom[i], whole[i])) << rings << " rings of room, point " << i;
      }
    }
  }
}

// --- ArcSweeps

// Every strip of a batch has the bits of its own ArcSweep at every lane width, and nothing past the last
// strip is written: strips of 2, 3, 4, 5, 9 and 21 spine points (sections past a block of frames), more strips
// than one group's frames, widths that repeat and that differ, frames of their own, a spine with infinite
// and not-a-number points; folded and flat, centred and turned and neither.
TEST_F(Ops, ArcSweepsWritesEveryStripAsItsOwnArcSweepAtEveryLaneWidth) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  FloatArray profile;
  for (const double v : {0.2, 1.0, 0.6, 0.9, 0.4}) profile.Append(v);
  struct Case {
    std::int32_t spinePoints, N, strips;
    double fold;
    bool centre;
  };
  const Case cases[] = {{2, 3, 5, 0.0, false},  {5, 3, 70, 75.0, true}, {21, 7, 20, 180.0, false},
                        {5, 1, 3, 40.0, false}, {9, 12, 4, 60.0, true}, {3, 6, 9, -30.0, false},
                        {4, 4, 7, 50.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.strips) + " strips of " + std::to_string(c.spinePoints) + " spine points, " +
                 std::to_string(c.N) + " across");
    std::vector<Vector> spines;
    std::vector<double> widths;
    std::vector<Matrix> frames;
    for (std::int32_t b = 0; b < c.strips; ++b) {
      for (std::int32_t i = 0; i < c.spinePoints; ++i) {
        const double t = static_cast<double>(i);
        spines.push_back({std::sin(t + b) * 0.3, t * (1.0 + 0.1 * b), 0.02 * b * t * t});
      }
      widths.push_back(b % 3 == 0 ? 0.5 : 0.5 + 0.01 * b);
      frames.push_back({{0.1 * b, 0, 0}, {std::cos(0.2 * b), 0, -std::sin(0.2 * b)}, {0, 1, 0},
                        {std::sin(0.2 * b), 0, std::cos(0.2 * b)}});
    }
    spines[static_cast<std::size_t>(c.spinePoints) + 1] = {kInf, 1.0, 0.0};
    spines[static_cast<std::size_t>(c.spinePoints) - 1].z = std::nan("");
    // The centred strips turned about their spines, the others not.
    const double sectionAngle = c.centre ? 15.0 : 0.0;
    const ArcStripArguments shared{c.N, c.spinePoints, &profile, c.fold, 0.2, 0.8, 0.5, sectionAngle, 0.7, c.centre};
    const std::int64_t perStrip = static_cast<std::int64_t>(c.spinePoints) * c.N;
    for (const int width : vxtest::kLaneWidths) {
      const vxtest::LanesAtMost cap(width);
      constexpr std::size_t kGuard = 8;
      const Vector untouched{-7.25, 3.5, 1e30};
      std::vector<Vector> batched(static_cast<std::size_t>(perStrip * c.strips) + kGuard, untouched);
      ASSERT_TRUE(ops::ArcSweeps(shared, spines.data(), widths.data(), frames.data(), c.strips, batched.data()));
      for (std::size_t g = batched.size() - kGuard; g < batched.size(); ++g) {
        EXPECT_TRUE(SameBitsOrBothNotANumber(batched[g], untouched)) << "width " << width << ", past the end " << g;
      }
      for (std::int32_t b = 0; b < c.strips; ++b) {
        VectorArray spine;
        for (std::int32_t i = 0; i < c.spinePoints; ++i) spine.Append(spines[static_cast<std::size_t>(b * c.spinePoints + i)]);
        VectorArray alone;
        {
          const vxtest::LanesAtMost plain(host::lanes::kPlain);
          alone = Arc(spine, c.N, widths[static_cast<std::size_t>(b)], profile, c.fold, 0.2, 0.8, 0.5,
                      frames[static_cast<std::size_t>(b)], sectionAngle, 0.7, c.centre);
        }
        ASSERT_EQ(alone.Count(), perStrip);
        for (std::int64_t k = 0; k < perStrip; ++k) {
          EXPECT_TRUE(SameBitsOrBothNotANumber(batched[static_cast<std::size_t>(b * perStrip + k)], alone[k]))
              << "width " << width << ", strip " << b << ", point " << k;
        }
      }
    }
  }
}

// Strips that ArcSweep gives no grid (no cross points, fewer than two spine points) are refused whole, and
// nothing is written; no strips at all are swept at once.
TEST_F(Ops, ArcSweepsRefusesStripsWithoutAGrid) {
  const FloatArray profile{1, 1};
  const std::vector<Vector> spines = {{0, 0, 0}, {0, 1, 0}};
  const double width = 1.0;
  const Matrix frame;
  struct Case {
    std::int32_t N, spinePoints;
  };
  for (const Case c : {Case{0, 2}, Case{-1, 2}, Case{3, 1}, Case{3, 0}}) {
    std::vector<Vector> out(6, Vector{7, 7, 7});
    EXPECT_FALSE(ops::ArcSweeps({c.N, c.spinePoints, &profile, 30, 0, 1, 0, 0, 1, false}, spines.data(), &width, &frame,
                                1, out.data()))
        << c.N << " across, " << c.spinePoints << " spine points";
    EXPECT_EQ(out, std::vector<Vector>(6, Vector{7, 7, 7}));
  }
  EXPECT_TRUE(ops::ArcSweeps({3, 2, &profile, 30, 0, 1, 0, 0, 1, false}, spines.data(), &width, &frame, 0, nullptr));
}

// --- RingSweepB

TEST_F(Ops, RingSweepBWorkedExample) {
  const VectorArray r = ops::RingSweepB(StraightUp(3, 10), 4, 1.0, 0.5, 1.0, 0.0, 0.0);
  ASSERT_EQ(r.Count(), 16);
  const double s = 0.0099995, l = 0.9999500;
  const Vector ring0[4] = {{-s, 0, -l}, {-l, 0, s}, {s, 0, l}, {l, 0, -s}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_VEC_NEAR(r[k], ring0[k], kSevenDecimals);
    EXPECT_VEC_NEAR(r[4 + k], ring0[k] * 0.75 + Vector(0, 10, 0), kSevenDecimals);
    EXPECT_VEC_NEAR(r[8 + k], ring0[k] * 0.5 + Vector(0, 20, 0), kSevenDecimals);
    EXPECT_VEC_EQ(r[12 + k], Vector(0, 20, 0));
  }
}

// Every lane width writes the rings of the plain loop, bit for bit: tapers, the collapsed last ring,
// infinite and not-a-number points, one side and many.
TEST_F(Ops, RingSweepBWritesTheSameBitsAtEveryLaneWidth) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const VectorArray paths[] = {Points({{0, 0, 0}, {0, 10, 0}, {1, 20, -2}, {5, 31, 3}}),
                               Points({{0, 0, 0}, {kInf, 1, 0}, {0, 2, std::nan("")}}),
                               Points({{-0.0, 0, 0}, {0, -0.0, 5}})};
  for (const VectorArray& path : paths) {
    SCOPED_TRACE("path of " + std::to_string(path.Count()) + " points, second " + Show(path[1]));
    for (const std::int32_t sides : {1, 3, 4, 8, 16}) {
      VectorArray plain;
      {
        const vxtest::LanesAtMost cap(host::lanes::kPlain);
        plain = ops::RingSweepB(path, sides, 2.5, 0.7, 1.3, 0.25, 30.0);
      }
      ASSERT_EQ(plain.Count(), (path.Count() + 1) * sides);
      for (const int width : vxtest::kLaneWidths) {
        const vxtest::LanesAtMost cap(width);
        const VectorArray rings = ops::RingSweepB(path, sides, 2.5, 0.7, 1.3, 0.25, 30.0);
        ASSERT_EQ(rings.Count(), plain.Count()) << sides << " sides, width " << width;
        for (std::int64_t i = 0; i < rings.Count(); ++i) {
          EXPECT_TRUE(SameBitsOrBothNotANumber(rings[i], plain[i]))
              << sides << " sides, width " << width << ", point " << i << ": " << Show(rings[i]) << " against "
              << Show(plain[i]);
        }
      }
    }
  }
}

// Sweeps of each case, each right after a sweep of a different case, have the bits of the case's first
// sweep; the cases' first sweeps all differ from the first case's, so a value a thread keeps from sweep to
// sweep that answered for the wrong arguments would show.
template <typename Case, std::size_t COUNT, typename Sweep>
void ExpectTheSameAfterOtherArguments(const Case (&cases)[COUNT], const Sweep& sweep) {
  std::vector<VectorArray> first;
  for (const Case& c : cases) first.push_back(sweep(c));
  for (std::size_t i = 0; i < COUNT; ++i) {
    (void)sweep(cases[(i + 1) % COUNT]);
    const VectorArray again = sweep(cases[i]);
    ASSERT_EQ(again.Count(), first[i].Count()) << "case " << i;
    for (std::int64_t k = 0; k < again.Count(); ++k) {
      EXPECT_TRUE(SameBitsOrBothNotANumber(again[k], first[i][k])) << "case " << i << ", point " << k;
    }
  }
  for (std::size_t i = 1; i < COUNT; ++i) {
    bool differs = first[i].Count() != first[0].Count();
    for (std::int64_t k = 0; !differs && k < first[i].Count(); ++k) differs = !(first[i][k] == first[0][k]);
    EXPECT_TRUE(differs) << "case " << i;
  }
}

// The template ring, reference vector and tapers a thread keeps from sweep to sweep answer only the same
// arguments.
TEST_F(Ops, RingSweepBAfterOtherArgumentsIsTheSame) {
  struct Case {
    std::int32_t pathPoints, N;
    double radius, taper, exponent, blend, angle;
  };
  const Case cases[] = {{4, 6, 1.0, 0.5, 1.0, 0.4, 0.0},  {4, 6, 2.0, 0.5, 1.0, 0.4, 0.0},
                        {4, 6, 1.0, 0.2, 1.0, 0.4, 0.0},  {4, 6, 1.0, 0.5, 3.0, 0.4, 0.0},
                        {4, 6, 1.0, 0.5, 1.0, 0.9, 0.0},  {4, 6, 1.0, 0.5, 1.0, 0.4, 45.0},
                        {6, 6, 1.0, 0.5, 1.0, 0.4, 0.0},  {4, 5, 1.0, 0.5, 1.0, 0.4, 0.0},
                        {4, 6, -1.0, 0.5, 1.0, 0.4, 0.0}, {4, 6, 1.0, -0.0, 1.0, 0.4, -0.0}};
  ExpectTheSameAfterOtherArguments(cases, [](const Case& c) {
    VectorArray path;
    for (std::int32_t i = 0; i < c.pathPoints; ++i) path.Append({0.3 * i * i, 2.0 * i, -0.4 * i});
    return ops::RingSweepB(path, c.N, c.radius, c.taper, c.exponent, c.blend, c.angle);
  });
}

TEST_F(Ops, RingSweepBNothingForNoSides) {
  for (std::int32_t N : {0, -4})
    EXPECT_TRUE(ops::RingSweepB(StraightUp(3, 10), N, 1, 0.5, 1, 0, 0).Empty()) << N;
}

TEST_F(Ops, RingSweepBRingsAndTaper) {
  struct Case {
    std::int32_t n, N;
    double radius, taper, exponent;
  };
  const Case cases[] = {{2, 4, 1.0, 0.5, 1.0}, {5, 6, 2.0, 0.3, 2.5}, {4, 3, 0.7, 1.0, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n * 100 + c.N);
    VectorArray path;
    for (std::int32_t i = 0; i < c.n; ++i) path.Append({0.2 * i * i, 3.0 * i, 0.5 * i});
    const VectorArray r = ops::RingSweepB(path, c.N, c.radius, c.taper, c.exponent, 0.3, 20.0);
    ASSERT_EQ(r.Count(), static_cast<std::int64_t>(c.n + 1) * c.N);
    for (std::int32_t j = 0; j < c.n; ++j) {
      const float u = 1.0f - static_cast<float>(j) / static_cast<float>(c.n - 1);
      const double factor = ops::Lerp(
          1.0, portable::Pow(static_cast<double>(u), static_cast<double>(static_cast<float>(c.exponent))),
          c.taper);
      for (std::int32_t k = 0; k < c.N; ++k) {
        EXPECT_NEAR(host::Length(r[j * c.N + k] - path[j]), c.radius * factor, 1e-12) << j;
      }
    }
    // Ring 0 at full radius, the last path point's ring at radius * (1 - taper), then the tip.
    EXPECT_NEAR(host::Length(r[0] - path[0]), c.radius, 1e-12);
    EXPECT_NEAR(host::Length(r[(c.n - 1) * c.N] - path[c.n - 1]), c.radius * (1.0 - c.taper), 1e-12);
    for (std::int32_t k = 0; k < c.N; ++k) EXPECT_VEC_EQ(r[c.n * c.N + k], path[c.n - 1]);
  }
}

TEST_F(Ops, RingSweepBFrameAngleTurnsTheRingsAboutThePath) {
  const VectorArray path = StraightUp(3, 10);
  const VectorArray a = ops::RingSweepB(path, 6, 1.0, 0.5, 1.0, 0.4, 0.0);
  const VectorArray b = ops::RingSweepB(path, 6, 1.0, 0.5, 1.0, 0.4, 90.0);
  const Matrix quarter = host::RotY(ops::DegreesToRadians(90.0));
  for (std::int32_t j = 0; j < 3; ++j) {
    for (std::int32_t k = 0; k < 6; ++k) {
      const Vector centre = path[j];
      EXPECT_VEC_NEAR(b[j * 6 + k] - centre, quarter * (a[j * 6 + k] - centre), 1e-12) << j << " " << k;
    }
  }
}

TEST_F(Ops, RingSweepBMendedShortPaths) {
  // Mended: fewer than two path points gives an empty result (the taper divides by n - 1).
  EXPECT_TRUE(ops::RingSweepB(VectorArray{}, 4, 1, 0.5, 1, 0, 0).Empty());
  EXPECT_TRUE(ops::RingSweepB(Points({{0, 1, 0}}), 4, 1, 0.5, 1, 0, 0).Empty());
  // Two points: the taper runs from 1 to 0 over the two rings.
  const VectorArray two = ops::RingSweepB(StraightUp(2, 5), 4, 1, 1.0, 1, 0, 0);
  ASSERT_EQ(two.Count(), 12);
  EXPECT_TRUE(AllFinite(two));
  EXPECT_VEC_EQ(two[4], Vector(0, 5, 0));
}

// --- ArcSweep

TEST_F(Ops, ArcSweepWorkedExample) {
  const VectorArray r = Arc(StraightUp(2, 10), 3, 1.0, FloatArray{1, 1}, 90.0);
  ASSERT_EQ(r.Count(), 6);
  const Vector expected[6] = {{0.6366198, 0, 0.3183099},  {0, 0, -0.3183099},  {-0.6366198, 0, 0.3183099},
                              {0.8183099, 10, 0.0795775}, {0, 10, -0.0795775}, {-0.8183099, 10, 0.0795775}};
  for (int i = 0; i < 6; ++i) EXPECT_VEC_NEAR(r[i], expected[i], kSevenDecimals) << i;
}

TEST_F(Ops, ArcSweepNothingForNoCrossPoints) {
  for (std::int32_t N : {0, -3}) EXPECT_TRUE(Arc(StraightUp(2, 10), N, 1, FloatArray{1, 1}, 90).Empty()) << N;
}

TEST_F(Ops, ArcSweepFlatRibbon) {
  // foldAngle 0: cross point k of spine point j is ((2 t_k - 1) * width * s, 0, 0) before orientation; along
  // +Y the frames map x to -x. Fade and tip settings change nothing.
  const VectorArray spine = StraightUp(3, 5);
  const FloatArray profile{1.0, 0.5, 0.25};
  const std::int32_t N = 5;
  const double width = 2.0;
  const VectorArray r = Arc(spine, N, width, profile, 0.0);
  ASSERT_EQ(r.Count(), 15);
  for (std::int32_t j = 0; j < 3; ++j) {
    for (std::int32_t k = 0; k < N; ++k) {
      const double t = static_cast<double>(static_cast<float>(k) / static_cast<float>(N - 1));
      const double x = (t * width - width * 0.5) * 2.0 * profile[j];
      EXPECT_VEC_EQ(r[j * N + k], Vector(-x, 5.0 * j, 0));
    }
  }
  const VectorArray other = Arc(spine, N, width, profile, 0.0, 0.4, 0.2, 3.0);
  for (std::int64_t i = 0; i < r.Count(); ++i) EXPECT_VEC_EQ(other[i], r[i]);
}

TEST_F(Ops, ArcSweepMendedFoldAnglesTooSmallToDivideByLieFlat) {
  // Mended: 180 / foldAngle beyond the range of numbers would make every cross point NaN; such an angle
  // folds nothing, as 0 does. An angle that still divides keeps its (nearly flat) fold.
  const VectorArray spine = StraightUp(3, 5);
  const FloatArray profile{1.0, 0.5, 0.25};
  const VectorArray flat = Arc(spine, 5, 2.0, profile, 0.0);
  for (const double fold : {1e-308, -1e-308, 4.9e-324}) {
    const VectorArray r = Arc(spine, 5, 2.0, profile, fold);
    ASSERT_EQ(r.Count(), flat.Count()) << fold;
    for (std::int64_t i = 0; i < r.Count(); ++i) EXPECT_VEC_EQ(r[i], flat[i]) << fold << " " << i;
  }
  // Tiny against a wide strip: the radius overflows although 180 / foldAngle does not.
  EXPECT_TRUE(AllFinite(Arc(spine, 5, 1e6, profile, 1e-305)));
  EXPECT_TRUE(AllFinite(Arc(spine, 5, 2.0, profile, 1e-300)));
}

TEST_F(Ops, ArcSweepHalfCircle) {
  // foldAngle 90: a half circle of radius 2 * width / pi, shifted by half its depth, so the edges and the
  // middle point lie at equal distances on either side of the spine.
  const double width = 1.5;
  const VectorArray r = Arc(StraightUp(2, 10), 9, width, FloatArray{1, 1}, 90.0);
  const double radius = 2.0 * width / 3.141592653589793;
  EXPECT_NEAR(r[0].z, radius / 2.0, 1e-7);
  EXPECT_NEAR(r[4].z, -radius / 2.0, 1e-7);
  EXPECT_NEAR(r[8].z, radius / 2.0, 1e-7);
  EXPECT_NEAR(std::fabs(r[0].x), radius, 1e-7);
  // Every cross point lies on the circle of that radius around its centre (0, 0, radius / 2).
  const Vector centre{0, 0, radius / 2.0};
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(host::Length(r[k] - centre), radius, 1e-7) << k;
}

TEST_F(Ops, ArcSweepFoldFade) {
  const VectorArray spine = StraightUp(4, 10);  // t_j = 0, 0.25, 0.5, 0.75
  const FloatArray profile{1, 1, 1, 1};
  // fadeEnd <= fadeStart opens the fold over fadeStart .. fadeStart + 0.01.
  const VectorArray a = Arc(spine, 3, 1.0, profile, 90.0, 0.3, 0.1);
  const VectorArray b = Arc(spine, 3, 1.0, profile, 90.0, 0.3, 0.3 + 0.01);
  ASSERT_EQ(a.Count(), 12);
  for (std::int64_t i = 0; i < a.Count(); ++i) EXPECT_VEC_EQ(a[i], b[i]);
  // Rings at t <= 0.3 keep the fold (scaled by the tip factor 1 - t); rings at t >= 0.31 are flat.
  EXPECT_NEAR(a[1].z, -0.3183099, kSevenDecimals);
  EXPECT_NEAR(a[4].z, -0.3183099 * 0.75, kSevenDecimals);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(a[6 + k].z, 0.0, 1e-15);
    EXPECT_NEAR(a[9 + k].z, 0.0, 1e-15);
  }
}

TEST_F(Ops, ArcSweepTipFactor) {
  // With the fold kept along the whole spine (fade from 1 to 2), the middle point's depth at spine point j
  // is the base depth times Lerp(1, -tipFactor, t_j), t_j = j / R.
  const VectorArray spine = StraightUp(4, 10);
  struct Case {
    double tip;
    double factors[4];
  };
  const Case cases[] = {
      {0.0, {1, 0.75, 0.5, 0.25}},  // flattens linearly toward the tip
      {-1.0, {1, 1, 1, 1}},         // constant depth
      {1.0, {1, 0.5, 0, -0.5}},     // turns over toward the tip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    const VectorArray r = Arc(spine, 3, 1.0, FloatArray{1, 1, 1, 1}, 90.0, 1.0, 2.0, c.tip);
    const double base = r[1].z;
    EXPECT_NEAR(base, -0.3183099, kSevenDecimals);
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(r[j * 3 + 1].z, base * c.factors[j], 1e-12) << j;
  }
}

TEST_F(Ops, ArcSweepFrameOffsetAndCentre) {
  const VectorArray spine = Points({{0, 0, 0}, {0, 4, 1}, {1, 9, 1}});
  const FloatArray profile{1, 0.7, 0.4};
  // A frame offset moves every point by the offset, and the reference vector becomes xAxis + offset.
  Matrix withOffset;
  withOffset.offset = {0, 0, 5};
  Matrix sameReference;
  sameReference.xAxis = {1, 0, 5};
  const VectorArray a = Arc(spine, 5, 1.0, profile, 60.0, 0.0, 1.0, 0.0, withOffset);
  const VectorArray b = Arc(spine, 5, 1.0, profile, 60.0, 0.0, 1.0, 0.0, sameReference);
  ASSERT_EQ(a.Count(), 15);
  for (std::int64_t i = 0; i < a.Count(); ++i) EXPECT_VEC_NEAR(a[i] - withOffset.offset, b[i], 1e-12) << i;
  // centre also moves every point by half the fold depth along the frame's yAxis (-d/2).
  const VectorArray off = Arc(StraightUp(2, 10), 3, 1.0, FloatArray{1, 1}, 90.0);
  const VectorArray on =
      Arc(StraightUp(2, 10), 3, 1.0, FloatArray{1, 1}, 90.0, 0.0, 1.0, 0.0, kIdentity, 0.0, 1.0, true);
  for (int i = 0; i < 6; ++i) EXPECT_VEC_NEAR(on[i] - off[i], Vector(0, -0.3183099, 0), kSevenDecimals) << i;
}

TEST_F(Ops, ArcSweepProfileAmountAndSectionAngle) {
  const VectorArray spine = StraightUp(2, 10);
  // profileAmount 0 ignores the profile.
  const VectorArray a = Arc(spine, 3, 1.0, FloatArray{0.2, 0.3}, 0.0, 0.0, 1.0, 0.0, kIdentity, 0.0, 0.0);
  const VectorArray b = Arc(spine, 3, 1.0, FloatArray{1, 1}, 0.0, 0.0, 1.0, 0.0, kIdentity, 0.0, 0.0);
  for (int i = 0; i < 6; ++i) EXPECT_VEC_EQ(a[i], b[i]);
  // The section angle turns the flat cross-section about Y before orientation (x -> -x along +Y).
  const VectorArray turned = Arc(spine, 3, 1.0, FloatArray{1, 1}, 0.0, 0.0, 1.0, 0.0, kIdentity, 90.0);
  EXPECT_VEC_NEAR(turned[2], Vector(0, 0, 1), 1e-7);  // (1, 0, 0) -> (0, 0, 1), not mirrored in z
}

// The sections, ring values and section turn a thread keeps from sweep to sweep answer only the same
// arguments.
TEST_F(Ops, ArcSweepAfterOtherArgumentsIsTheSame) {
  struct Case {
    std::int32_t N;
    double width, fold, sectionAngle, profileAmount;
  };
  const Case cases[] = {{4, 1.0, 60.0, 0.0, 1.0},  {4, 1.5, 60.0, 0.0, 1.0}, {4, 1.0, 30.0, 0.0, 1.0},
                        {4, 1.0, 60.0, 25.0, 1.0}, {4, 1.0, 60.0, -0.0, 0.5}, {5, 1.0, 60.0, 0.0, 1.0}};
  FloatArray profile;
  for (const double v : {0.2, 1.0, 0.6, 0.9}) profile.Append(v);
  ExpectTheSameAfterOtherArguments(cases, [&](const Case& c) {
    return Arc(Points({{0, 0, 0}, {0, 10, 0}, {1, 20, -2}, {5, 31, 3}}), c.N, c.width, profile, c.fold, 0.1, 0.9,
               0.3, kIdentity, c.sectionAngle, c.profileAmount);
  });
}

// The sines and cosines of the fold angles a thread keeps many of at once answer only their own angles:
// strips of nearly the same width (whose angles differ in their last bits) and of many folds (more angles
// than are kept), each swept among the others, have the bits of the same strip swept first on a thread of
// its own, which keeps nothing yet.
TEST_F(Ops, ArcSweepAmongManyFoldsAsAlone) {
  const VectorArray spine = Points({{0, 0, 0}, {0, 10, 0}, {1, 20, -2}});
  struct Strip {
    double width, fold;
  };
  std::vector<Strip> strips{{0.8, 75.0}};
  for (int k = 1; k < 300; ++k) strips.push_back({std::nextafter(strips.back().width, 2.0), 75.0});
  for (int k = 0; k < 300; ++k) strips.push_back({0.8 + 0.01 * k, 20.0 + 0.37 * k});
  const auto sweep = [&](const Strip& strip) { return Arc(spine, 5, strip.width, FloatArray{1, 1, 1}, strip.fold); };
  std::vector<VectorArray> amongOthers;
  for (const Strip& strip : strips) amongOthers.push_back(sweep(strip));
  for (std::size_t i = 0; i < strips.size(); i += 7) {
    VectorArray alone;
    std::thread([&] { alone = sweep(strips[i]); }).join();
    ASSERT_EQ(alone.Count(), amongOthers[i].Count());
    for (std::int64_t k = 0; k < alone.Count(); ++k) {
      EXPECT_TRUE(SameBitsOrBothNotANumber(amongOthers[i][k], alone[k])) << "strip " << i << ", point " << k;
    }
  }
}

TEST_F(Ops, ArcSweepMendedInput) {
  // Mended: a spine of fewer than two points gives an empty result.
  EXPECT_TRUE(Arc(VectorArray{}, 3, 1, FloatArray{}, 90).Empty());
  EXPECT_TRUE(Arc(Points({{0, 0, 0}}), 3, 1, FloatArray{1}, 90).Empty());
  const VectorArray spine = Points({{0, 0, 0}, {0, 4, 1}, {1, 9, 1}});
  // Mended: a missing profile value counts as 1.0.
  struct Case {
    const char* name;
    FloatArray shortProfile, fullProfile;
  };
  Case cases[] = {{"empty", FloatArray{}, FloatArray{1, 1, 1}},
                  {"one short", FloatArray{0.5, 0.8}, FloatArray{0.5, 0.8, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VectorArray a = Arc(spine, 5, 1.0, c.shortProfile, 70.0, 0.2, 0.9, 0.5);
    const VectorArray b = Arc(spine, 5, 1.0, c.fullProfile, 70.0, 0.2, 0.9, 0.5);
    ASSERT_EQ(a.Count(), 15);
    EXPECT_TRUE(AllFinite(a));
    for (std::int64_t i = 0; i < a.Count(); ++i) EXPECT_VEC_EQ(a[i], b[i]);
  }
  // Mended: N = 1 (the cross positions would divide 0 by 0): one point per spine point, on the spine.
  for (double fold : {0.0, 90.0}) {
    const VectorArray one = Arc(spine, 1, 1.0, FloatArray{1, 1, 1}, fold);
    ASSERT_EQ(one.Count(), 3);
    for (int j = 0; j < 3; ++j) EXPECT_VEC_EQ(one[j], spine[j]);
  }
  // Mended: width 0 with a fold (the fold angles would be 0/0): every point on the spine.
  const VectorArray zero = Arc(spine, 5, 0.0, FloatArray{1, 1, 1}, 90.0);
  ASSERT_EQ(zero.Count(), 15);
  EXPECT_TRUE(AllFinite(zero));
  for (int i = 0; i < 15; ++i) EXPECT_VEC_NEAR(zero[i], spine[i / 5], 1e-15);
}

// --- RingSweepsB: many paths in one call

// Paths of n points, one after another: the bent path of point i of path t, and the awkward points
// (infinite, not a number, zeros of both signs, a repeated point) in some paths.
std::vector<Vector> ManyPaths(std::int32_t n, std::int32_t count) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<Vector> paths;
  for (std::int32_t t = 0; t < count; ++t) {
    for (std::int32_t i = 0; i < n; ++i) {
      paths.push_back({0.3 * i * i - 0.1 * t, 2.0 * i + portable::Sin(0.7 * t), -0.4 * i * t});
    }
  }
  if (count > 3) {
    paths[static_cast<std::size_t>(n + 1)] = {kInf, 1.0, 0.0};
    paths[static_cast<std::size_t>(2 * n)] = {0.0, std::nan(""), 2.0};
    paths[static_cast<std::size_t>(3 * n)] = {-0.0, 0.0, -0.0};
    paths[static_cast<std::size_t>(3 * n + 1)] = paths[static_cast<std::size_t>(3 * n)];
  }
  return paths;
}

// Every path's rings in the one call are those of RingSweepB of that path alone, bit for bit, at every lane
// width, directly and through the client side: paths of two points (one frame each) and more, fewer paths
// than a block of frames and more, one side and many.
TEST_F(Ops, RingSweepsBWriteEachPathsRingSweepBAtEveryLaneWidth) {
  struct Case {
    std::int32_t n, count, sides;
  };
  const Case cases[] = {{2, 1, 4}, {2, 37, 3}, {4, 9, 1}, {5, 6, 8}, {3, 20, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " paths of " + std::to_string(c.n) + " points, " + std::to_string(c.sides) +
                 " sides");
    const std::vector<Vector> paths = ManyPaths(c.n, c.count);
    std::vector<Vector> expected;
    {
      const vxtest::LanesAtMost cap(host::lanes::kPlain);
      for (std::int32_t t = 0; t < c.count; ++t) {
        VectorArray path;
        for (std::int32_t i = 0; i < c.n; ++i) path.Append(paths[static_cast<std::size_t>(t * c.n + i)]);
        const VectorArray rings = ops::RingSweepB(path, c.sides, 2.5, 0.7, 1.3, 0.25, 30.0);
        ASSERT_EQ(rings.Count(), (c.n + 1) * c.sides);
        expected.insert(expected.end(), rings.begin(), rings.end());
      }
    }
    for (const int width : vxtest::kLaneWidths) {
      const vxtest::LanesAtMost cap(width);
      std::vector<Vector> direct(expected.size());
      std::vector<Vector> client(expected.size());
      ASSERT_TRUE(ops::RingSweepsB(paths.data(), c.n, c.count, c.sides, 2.5, 0.7, 1.3, 0.25, 30.0, direct.data()));
      ASSERT_TRUE(shapeworks::RingSweepsB(paths, c.n, c.sides, 2.5, 0.7, 1.3, 0.25, 30.0, client));
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(SameBitsOrBothNotANumber(direct[i], expected[i]))
            << "width " << width << ", point " << i << ": " << Show(direct[i]) << " against " << Show(expected[i]);
        EXPECT_TRUE(SameBitsOrBothNotANumber(client[i], expected[i])) << "width " << width << ", point " << i;
      }
    }
  }
}

// Arguments of which RingSweepB gives nothing write nothing and say so; a list of points too short for
// every path's rings takes none through the client side.
TEST_F(Ops, RingSweepsBRefuseWhatRingSweepBRefuses) {
  struct Case {
    const char* name;
    std::int32_t n, sides;
  };
  const Case cases[] = {{"no sides", 3, 0}, {"negative sides", 3, -4}, {"paths of one point", 1, 4}};
  const Vector untouched{7, 7, 7};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Vector> paths = ManyPaths(c.n, 3);
    std::vector<Vector> out(64, untouched);
    EXPECT_FALSE(ops::RingSweepsB(paths.data(), c.n, 3, c.sides, 1.0, 0.5, 1.0, 0.0, 0.0, out.data()));
    EXPECT_FALSE(shapeworks::RingSweepsB(paths, c.n, c.sides, 1.0, 0.5, 1.0, 0.0, 0.0, out));
    for (const Vector& v : out) EXPECT_VEC_EQ(v, untouched);
  }
  const std::vector<Vector> paths = ManyPaths(3, 2);
  std::vector<Vector> tooShort(2 * 4 * 4 - 1, untouched);
  EXPECT_FALSE(shapeworks::RingSweepsB(paths, 3, 4, 1.0, 0.5, 1.0, 0.0, 0.0, tooShort));
  for (const Vector& v : tooShort) EXPECT_VEC_EQ(v, untouched);
}

}  // namespace
}  // namespace shapeworks::ops_test
