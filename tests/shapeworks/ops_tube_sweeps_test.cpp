// Tube ring sweeps: RingSweep and RingSweepCapped.
#include <cmath>
#include <cstring>
#include <limits>

#include "portable_math/portable_math.h"
#include "lane_widths.h"
#include "ops_fixture.h"

namespace shapeworks::ops_test {
namespace {

// Distance of every point of ring j from `centre`.
std::vector<double> RingRadii(const VectorArray& points, std::int32_t N, std::int32_t j,
                              const Vector& centre) {
  std::vector<double> radii;
  for (std::int32_t k = 0; k < N; ++k) radii.push_back(host::Length(points[j * N + k] - centre));
  return radii;
}

VectorArray Capped(const VectorArray& path, std::int32_t N, double radius, const FloatArray& profile,
                   std::int32_t ribCount, double ribDepth, double ribFade, double twist = 0,
                   double sectionAngle = 0, bool sideAxisZ = false) {
  return ops::RingSweepCapped(path, N, radius, profile, 0.0, false, VectorArray{}, 0.0, twist, 1.0, 0, 0.0,
                              0.0, ribCount, ribDepth, ribFade, sectionAngle, sideAxisZ);
}

VectorArray CappedShape(const VectorArray& path, std::int32_t N, const FloatArray& profile,
                        const VectorArray& shape, double shapeFade) {
  return ops::RingSweepCapped(path, N, 1.0, profile, 0.0, true, shape, shapeFade, 0.0, 1.0, 0, 0.0, 0.0, 0,
                              0.0, 0.0, 0.0, false);
}

// --- RingSweep

TEST_F(Ops, RingSweepWorkedExample) {
  const VectorArray r = ops::RingSweep(Points({{0, 0, 0}, {0, 10, 0}}), 4, 1.0, 0.5, 1.0, 0.0);
  ASSERT_EQ(r.Count(), 12);
  const double a = 0.7071068;
  const Vector ring0[4] = {{a, 0, -a}, {-a, 0, -a}, {-a, 0, a}, {a, 0, a}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_VEC_NEAR(r[k], ring0[k], kSevenDecimals);
    EXPECT_VEC_NEAR(r[4 + k], ring0[k] * 0.75 + Vector(0, 10, 0), kSevenDecimals);
    EXPECT_VEC_EQ(r[8 + k], Vector(0, 10, 0));
  }
}

// Every lane width writes the rings of the plain loop, bit for bit: tapers, the collapsed last ring,
// infinite and not-a-number points, one side and many.
TEST_F(Ops, RingSweepWritesTheSameBitsAtEveryLaneWidth) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const VectorArray paths[] = {Points({{0, 0, 0}, {0, 10, 0}, {1, 20, -2}, {5, 31, 3}}),
                               Points({{0, 0, 0}, {kInf, 1, 0}, {0, 2, std::nan("")}}),
                               Points({{-0.0, 0, 0}, {0, -0.0, 5}})};
  for (const VectorArray& path : paths) {
    SCOPED_TRACE("path of " + std::to_string(path.Count()) + " points, first " + Show(path[0]) + " second " +
                 Show(path[1]));
    for (const std::int32_t sides : {1, 3, 8, 16}) {
      VectorArray plain;
      {
        const vxtest::LanesAtMost cap(host::lanes::kPlain);
        plain = ops::RingSweep(path, sides, 2.5, 0.7, 1.3, 0.25);
      }
      for (const int width : vxtest::kLaneWidths) {
        const vxtest::LanesAtMost cap(width);
        const VectorArray rings = ops::RingSweep(path, sides, 2.5, 0.7, 1.3, 0.25);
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

TEST_F(Ops, RingSweepNothingForNoSides) {
  const VectorArray path = Points({{0, 0, 0}, {0, 10, 0}});
  for (std::int32_t N : {0, -1, -8}) EXPECT_TRUE(ops::RingSweep(path, N, 1, 0.5, 1, 0).Empty()) << N;
}

TEST_F(Ops, RingSweepStartAngles) {
  // Along +Y with frameBlend 0 the frame carries template angle -45 degrees onto +X.
  const VectorArray path = Points({{0, 0, 0}, {0, 10, 0}});
  for (std::int32_t N : {3, 5, 6, 8}) {
    const VectorArray r = ops::RingSweep(path, N, 2.0, 0.0, 1.0, 0.0);
    EXPECT_VEC_NEAR(r[0], Vector(2, 0, 0), 1e-7) << N;
  }
  // N = 4 starts at angle 0.
  const VectorArray four = ops::RingSweep(path, 4, 2.0, 0.0, 1.0, 0.0);
  EXPECT_VEC_NEAR(four[0], Vector(std::sqrt(2.0), 0, -std::sqrt(2.0)), 1e-7);
}

TEST_F(Ops, RingSweepRingsAndTaper) {
  struct Case {
    std::int32_t n, N;
    double radius, taper, exponent;
  };
  const Case cases[] = {
      {5, 6, 2.0, 0.7, 1.5}, {2, 4, 1.0, 0.5, 1.0}, {7, 3, 0.5, 1.0, 2.0}, {4, 8, 3.0, 0.0, 5.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n * 1000 + c.N);
    VectorArray path;
    for (std::int32_t i = 0; i < c.n; ++i) path.Append({0.1 * i, 2.0 * i, -0.3 * i * i});
    const VectorArray r = ops::RingSweep(path, c.N, c.radius, c.taper, c.exponent, 0.25);
    ASSERT_EQ(r.Count(), static_cast<std::int64_t>(c.n + 1) * c.N);
    for (std::int32_t j = 0; j < c.n; ++j) {
      const float u = 1.0f - static_cast<float>(j) / static_cast<float>(c.n);
      const double e = static_cast<double>(static_cast<float>(c.exponent));
      const double factor = ops::Lerp(1.0, portable::Pow(static_cast<double>(u), e), c.taper);
      for (double radius : RingRadii(r, c.N, j, path[j])) EXPECT_NEAR(radius, c.radius * factor, 1e-12) << j;
      if (c.taper == 0.0) {
        EXPECT_EQ(factor, 1.0);
      }
    }
    // The last ring: N copies of the last path point.
    for (std::int32_t k = 0; k < c.N; ++k) EXPECT_VEC_EQ(r[c.n * c.N + k], path[c.n - 1]);
  }
}

TEST_F(Ops, RingSweepTiltsOnlyASecondDirectionAbove0999) {
  // The first path segment runs along +Y, so ring 0's first template point (N = 4, angle 0) lands on -c
  // projected into the XZ plane, where c is the reference vector: d x (0.01, 1, 0.01), normalised, with d the
  // second direction, tilted by 0.1 in x and z when its y is above 0.999.
  struct Case {
    const char* name;
    Vector second;  // the second segment
    Vector d;       // the direction the reference vector is taken from
  };
  const Case cases[] = {
      {"straight up", {0, 1, 0}, {0.1, 1, 0.1}},
      {"y 0.9995", {0.0316188, 0.9995, 0}, {0.0316188 + 0.1, 0.9995, 0.1}},
      // normalises to y = 0.999 exactly: not above 0.999, so not tilted
      {"y exactly 0.999", {0.044710177812215514, 0.999, 0}, {0.044710177812215514, 0.999, 0}},
      {"sideways", {1, 0, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VectorArray path = Points({{0, -10, 0}, {0, 0, 0}, c.second});
    const VectorArray r = ops::RingSweep(path, 4, 1.0, 0.0, 1.0, 0.0);
    ASSERT_EQ(r.Count(), 16);
    const Vector reference = host::Cross(c.d, {0.01, 1, 0.01});
    const Vector across = Vector(-reference.x, 0, -reference.z) / std::hypot(reference.x, reference.z);
    EXPECT_VEC_NEAR(r[0] - path[0], across, 2e-6);
  }
  EXPECT_EQ(ops::PolylineDirections(Points({{0, 0, 0}, {0.044710177812215514, 0.999, 0}}))[0].y, 0.999);
  // Straight up: the documented reference vector c = (-0.7071068, 0, 0.7071068).
  const Vector cross = host::Cross({0.1, 1, 0.1}, {0.01, 1, 0.01});
  EXPECT_VEC_NEAR(cross / host::Length(cross), Vector(-0.7071068, 0, 0.7071068), kSevenDecimals);
}

TEST_F(Ops, RingSweepCollapsesARingWithAZeroDirection) {
  const VectorArray path = Points({{1, 2, 3}, {1, 2, 3}, {1, 12, 3}});
  const VectorArray r = ops::RingSweep(path, 5, 1.0, 0.0, 1.0, 0.0);
  ASSERT_EQ(r.Count(), 20);
  for (int k = 0; k < 5; ++k) EXPECT_VEC_EQ(r[k], Vector(1, 2, 3));
}

TEST_F(Ops, RingSweepMendedShortPaths) {
  // Mended: fewer than two path points gives an empty result (there is no second direction).
  EXPECT_TRUE(ops::RingSweep(VectorArray{}, 4, 1, 0.5, 1, 0).Empty());
  EXPECT_TRUE(ops::RingSweep(Points({{1, 2, 3}}), 4, 1, 0.5, 1, 0).Empty());
}

// --- RingSweepCapped

TEST_F(Ops, RingSweepCappedWorkedExample) {
  const VectorArray r =
      Capped(Points({{0, 0, 0}, {0, 10, 0}}), 8, 1.0, FloatArray{1.0, 0.5}, 2, 0.5, 2.0, 90.0);
  ASSERT_EQ(r.Count(), 16);
  const Vector ring0[5] = {
      {-1, 0, 0}, {-1.0606602, 0, 1.0606602}, {0, 0, 1}, {0.3535534, 0, 0.3535534}, {1, 0, 0}};
  const Vector ring1[4] = {
      {0, 10, 0.5}, {0.3977476, 10, 0.3977476}, {0.5, 10, 0}, {0.3093592, 10, -0.3093592}};
  for (int k = 0; k < 5; ++k) EXPECT_VEC_NEAR(r[k], ring0[k], kSevenDecimals) << k;
  for (int k = 0; k < 4; ++k) EXPECT_VEC_NEAR(r[8 + k], ring1[k], kSevenDecimals) << k;
  // Radii 1, 1.5, 1, 0.5 at full profile; 0.5, 0.5625, 0.5, 0.4375 at profile 0.5.
  const std::vector<double> full = RingRadii(r, 8, 0, {0, 0, 0});
  const std::vector<double> half = RingRadii(r, 8, 1, {0, 10, 0});
  const double fullExpected[4] = {1, 1.5, 1, 0.5}, halfExpected[4] = {0.5, 0.5625, 0.5, 0.4375};
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(full[k], fullExpected[k % 4], 1e-7) << k;
    EXPECT_NEAR(half[k], halfExpected[k % 4], 1e-7) << k;
  }
}

TEST_F(Ops, RingSweepCappedNothingForNoSides) {
  const VectorArray path = Points({{0, 0, 0}, {0, 10, 0}});
  for (std::int32_t N : {0, -1}) EXPECT_TRUE(Capped(path, N, 1, FloatArray{1, 1}, 2, 0.5, 2).Empty()) << N;
}

TEST_F(Ops, RingSweepCappedPlainCircles) {
  // ribCount 0 or ribDepth 0: ring j is a plain circle of radius radius * profile[j].
  const VectorArray path = Points({{0, 0, 0}, {1, 5, 0}, {1, 9, 2}});
  const FloatArray profile{1.0, 0.6, 0.2};
  struct Case {
    std::int32_t N, ribCount;
    double ribDepth;
  };
  const Case cases[] = {{8, 0, 0.5}, {8, 3, 0.0}, {4, 0, 1.0}, {5, 0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N * 100 + c.ribCount);
    const VectorArray r = Capped(path, c.N, 2.0, profile, c.ribCount, c.ribDepth, 3.0, 40.0, 15.0);
    ASSERT_EQ(r.Count(), 3 * c.N);  // n rings, no end ring
    for (std::int32_t j = 0; j < 3; ++j) {
      for (double radius : RingRadii(r, c.N, j, path[j])) EXPECT_NEAR(radius, 2.0 * profile[j], 1e-12) << j;
    }
  }
}

TEST_F(Ops, RingSweepCappedFullProfileKeepsTheRibsWhateverTheExponent) {
  const VectorArray path = Points({{0, 0, 0}, {0, 4, 1}, {0, 8, 0}});
  const VectorArray a = Capped(path, 8, 1.0, FloatArray{1, 1, 1}, 2, 0.5, 2.0, 30.0);
  const VectorArray b = Capped(path, 8, 1.0, FloatArray{1, 1, 1}, 2, 0.5, 9.0, 30.0);
  ASSERT_EQ(a.Count(), 24);
  for (std::int64_t i = 0; i < a.Count(); ++i) EXPECT_VEC_EQ(a[i], b[i]);
  // ribCount 2 with N = 8: rib angles 0, 90, ..., 630; radius, +depth, radius, -depth around the ring.
  for (std::int32_t j = 0; j < 3; ++j) {
    const std::vector<double> radii = RingRadii(a, 8, j, path[j]);
    const double expected[4] = {1.0, 1.5, 1.0, 0.5};
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(radii[k], expected[k % 4], 1e-7) << j << " " << k;
  }
}

TEST_F(Ops, RingSweepCappedStartAngles) {
  // Along +Y with sideAxisZ off the frames map (x, 0, z) to about (-x, 0, z): N = 4 starts at 45 degrees.
  const VectorArray path = Points({{0, 0, 0}, {0, 10, 0}});
  const double h = std::sqrt(0.5);
  EXPECT_VEC_NEAR(Capped(path, 4, 1.0, FloatArray{1, 1}, 0, 0, 1)[0], Vector(-h, 0, h), 1e-7);
  for (std::int32_t N : {3, 5, 8})
    EXPECT_VEC_NEAR(Capped(path, N, 1.0, FloatArray{1, 1}, 0, 0, 1)[0], Vector(-1, 0, 0), 1e-7);
}

TEST_F(Ops, RingSweepCappedSectionAngleAndSideAxis) {
  const VectorArray path = Points({{0, 0, 0}, {0, 10, 0}});
  // sideAxisZ turns the frames a quarter turn about the path compared with the X axis.
  const VectorArray x = Capped(path, 8, 1.0, FloatArray{1, 1}, 0, 0, 1, 0.0, 0.0, false);
  const VectorArray z = Capped(path, 8, 1.0, FloatArray{1, 1}, 0, 0, 1, 0.0, 0.0, true);
  EXPECT_VEC_NEAR(x[0], Vector(-1, 0, 0), 1e-7);
  EXPECT_VEC_NEAR(z[0], Vector(0, 0, -1), 1e-7);
  // The section angle turns the reference axis by +30 degrees and the cross-section by -30 degrees. Along +Y
  // the frame maps (x, 0, z) to about (-x, 0, z), so the first point (1, 0, 0) lands at -60 degrees' mirror:
  // RotY(30) * mirror(RotY(-30) * (1, 0, 0)) = (-cos 60, 0, -sin 60).
  const VectorArray turned = Capped(path, 8, 1.0, FloatArray{1, 1}, 0, 0, 1, 0.0, 30.0, false);
  EXPECT_VEC_NEAR(turned[0], Vector(-0.5, 0, -std::sqrt(0.75)), 1e-7);
}

TEST_F(Ops, RingSweepCappedShape) {
  const VectorArray path = Points({{0, 0, 0}, {0, 10, 0}});
  // A shape drawn in the XY plane: the extent E is its largest |x| (2), whatever its height.
  const VectorArray shape = Points({{2, 5, 0}, {-1, -7, 0}, {0.5, 3, 0}, {-1.5, 0, 0}});
  // At full profile the ring is the shape carried into the XZ plane, (x, y, 0) -> about (x, 0, -y).
  const VectorArray full = CappedShape(path, 4, FloatArray{1, 1}, shape, 2.0);
  ASSERT_EQ(full.Count(), 8);
  for (int k = 0; k < 4; ++k) {
    EXPECT_VEC_NEAR(full[k], Vector(shape[k].x, 0, -shape[k].y), 1e-6) << k;
    EXPECT_VEC_NEAR(full[4 + k], Vector(shape[k].x, 10, -shape[k].y), 1e-6) << k;
  }
  // A small profile with a large exponent blends into the circle of radius E, scaled by the profile.
  const VectorArray circle = CappedShape(path, 4, FloatArray{0.5, 0.25}, shape, 1000.0);
  for (double radius : RingRadii(circle, 4, 0, path[0])) EXPECT_NEAR(radius, 0.5 * 2.0, 1e-12);
  for (double radius : RingRadii(circle, 4, 1, path[1])) EXPECT_NEAR(radius, 0.25 * 2.0, 1e-12);
  // A shape with x = z = 0 everywhere: E = 0, each ring is the shape scaled by profile^(1 + exponent).
  const VectorArray flat = Points({{0, 1, 0}, {0, 2, 0}, {0, -3, 0}});
  const VectorArray scaled = CappedShape(path, 3, FloatArray{0.5, 1.0}, flat, 1.0);
  const std::vector<double> radii = RingRadii(scaled, 3, 0, path[0]);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(radii[k], host::Length(flat[k]) * 0.25, 1e-12) << k;
}

TEST_F(Ops, RingSweepCappedCollapsesARingParallelToTheReference) {
  // A path along +X with sideAxisZ off: the side vector is zero and the points fall onto the line of the
  // direction, within about 1e-8 of the radius from the path point.
  const VectorArray path = Points({{0, 0, 0}, {10, 0, 0}});
  const VectorArray r = Capped(path, 4, 1.0, FloatArray{1, 1}, 0, 0, 1);
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(r[k].y, 0.0, 1e-15);
    EXPECT_NEAR(r[k].z, 0.0, 1e-15);
    EXPECT_LE(std::fabs(r[k].x), 2e-8);
  }
}

TEST_F(Ops, RingSweepCappedMendedInput) {
  const VectorArray path = Points({{0, 0, 0}, {0, 5, 1}, {1, 9, 1}});
  // Mended: fewer than two path points gives an empty result.
  EXPECT_TRUE(Capped(VectorArray{}, 8, 1, FloatArray{1}, 2, 0.5, 2).Empty());
  EXPECT_TRUE(Capped(Points({{0, 1, 0}}), 8, 1, FloatArray{1}, 2, 0.5, 2).Empty());
  // Mended: a missing profile value counts as 1.0 (an empty profile: no spline data).
  struct Case {
    const char* name;
    FloatArray shortProfile;
    FloatArray fullProfile;
  };
  Case cases[] = {
      {"empty", FloatArray{}, FloatArray{1, 1, 1}},
      {"one short", FloatArray{0.8, 0.5}, FloatArray{0.8, 0.5, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const VectorArray a = Capped(path, 8, 1.0, c.shortProfile, 2, 0.5, 2.0, 45.0);
    const VectorArray b = Capped(path, 8, 1.0, c.fullProfile, 2, 0.5, 2.0, 45.0);
    ASSERT_EQ(a.Count(), 24);
    EXPECT_TRUE(AllFinite(a));
    for (std::int64_t i = 0; i < a.Count(); ++i) EXPECT_VEC_EQ(a[i], b[i]);
  }
  // Mended: with shapeOn, shape points missing below N count as (0, 0, 0).
  const VectorArray shortShape = Points({{1, 0, 0}, {0, 1, 0}});
  const VectorArray padded = Points({{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  const VectorArray a = CappedShape(path, 5, FloatArray{1, 0.5, 0.2}, shortShape, 1.0);
  const VectorArray b = CappedShape(path, 5, FloatArray{1, 0.5, 0.2}, padded, 1.0);
  ASSERT_EQ(a.Count(), 15);
  EXPECT_TRUE(AllFinite(a));
  for (std::int64_t i = 0; i < a.Count(); ++i) EXPECT_VEC_EQ(a[i], b[i]);
  EXPECT_EQ(CappedShape(path, 5, FloatArray{1, 1, 1}, VectorArray{}, 1.0).Count(), 15);
}

}  // namespace
}  // namespace shapeworks::ops_test
