/*
 * Checks rock meshes against geometry the tests work out for themselves: the host's plain sphere,
 * its vertex normals and the shaping formula written out in steps. Most tests change settings on
 * the fixture's rock, call Build and compare the points with that sphere, a bounding box or
 * another build. The shaping tests skip the mesh and call RockShaper directly, so their expected
 * values can be traced by hand. SetUp fixes the subdivision at 1, so a build matches StartSphere
 * point for point; a test that raises it can no longer use that sphere.
 */
#include "rock/rock_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/sphere_primitive.h"
#include "host/uvw_tag.h"
#include "portable_math/portable_math.h"
#include "rock/rock_params.h"
#include "support/object_probes.h"
#include "verdanix/rock/rock_fixture.h"

namespace verdanix {
namespace {

using vxtest::UvwOf;

class RockBuilder : public RockTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates the rock that the next line writes to.
    RockTest::SetUp();
    rock->Data().SetInt32(ROCK_RENDER_SUBDIVISION, 1);  // 10 segments: 602 points
  }
  // Clears only the three noise strengths. The lift, the profile, the inward move by 1 and the
  // final scale still act on the sphere.
  void NoStrengths() {
    rock->Data().SetFloat(ROCK_SHAPE_STRENGTH, 0.0);
    rock->Data().SetFloat(ROCK_DETAIL_STRENGTH, 0.0);
    rock->Data().SetFloat(ROCK_FINE_STRENGTH, 0.0);
  }
};

// The sphere the rock starts from: 10 segments, radius 100.
std::unique_ptr<host::PolygonObject> StartSphere() {
  // A sphere of n segments has 6 * n * n + 2 points, so 10 segments give 602.
  auto sphere = host::AllocSpherePrimitive();
  sphere->Data().SetInt32(host::HOST_SPHERE_SEGMENTS, 10);
  return host::PolygonizeSphere(*sphere);
}

TEST_F(RockBuilder, WithoutStrengthsEachPointStillMovesInByOneAlongItsSecondNormal) {
  // Size 200 with X and Z scales of 1 makes the final scale 1, since the default size of 100
  // halves the rock. What remains is the lift and the inward move.
  NoStrengths();
  rock->Data().SetFloat(ROCK_SIZE, 200.0);
  rock->Data().SetFloat(ROCK_SCALE_X, 1.0);
  rock->Data().SetFloat(ROCK_SCALE_Z, 1.0);
  rock->Data().SetFloat(ROCK_PROFILE_STRENGTH, 0.0);
  const auto built = Build();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetName(), "Rock");

  auto expected = StartSphere();
  // The lift puts the sphere's lowest point, at height -100, on the ground at 0.
  for (host::Vector& p : expected->Points()) p.y += 100.0;
  const shapeworks::VectorArray normals = shapeworks::VertexNormals(*expected);
  ASSERT_EQ(built->GetPointCount(), expected->GetPointCount());
  ASSERT_EQ(normals.Count(), expected->GetPointCount());
  for (std::int32_t i = 0; i < built->GetPointCount(); ++i) {
    // The normals point outwards with length 1, so subtracting one takes a point from radius 100
    // to 99.
    const host::Vector want = expected->Points()[i] - normals[i];
    const host::Vector got = built->Points()[i];
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
  }
  // Displacement may only move points; the polygons must keep their order and their point indices.
  EXPECT_EQ(built->Polygons(), expected->Polygons());
}

TEST_F(RockBuilder, TheRockKeepsTheTextureCoordinatesOfItsSphereThroughEveryDisplacement) {
  rock->Data().SetFloat(ROCK_LEAN, 60.0);
  rock->Data().SetFloat(ROCK_TAPER, 0.5);
  const auto built = Build();
  ASSERT_NE(built, nullptr);
  const auto sphere = StartSphere();
  const host::UVWTag* kept = UvwOf(*built);
  const host::UVWTag* made = UvwOf(*sphere);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(kept->GetPolygonCount(), built->GetPolygonCount());
  for (std::int32_t i = 0; i < made->GetPolygonCount(); ++i) ASSERT_EQ(kept->Get(i), made->Get(i)) << i;
  // Without this, a rock returned as the untouched sphere would pass too.
  EXPECT_NE(built->Points(), sphere->Points());
}

TEST_F(RockBuilder, TheDefaultShapeSpansItsScaledBoxWithItsBaseOnTheGround) {
  NoStrengths();
  const auto built = Build();
  ASSERT_NE(built, nullptr);
  host::Vector lo{1e9, 1e9, 1e9};
  host::Vector hi{-1e9, -1e9, -1e9};
  for (const host::Vector& p : built->Points()) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  // Radius 99 after the inward move of 1, scaled (3, 1, 2) and halved.
  EXPECT_NEAR(hi.x - lo.x, 297.0, 0.5);
  // For the height: 2 * 99 * 1 * 0.5 = 99. The width is three times that and the depth twice.
  EXPECT_NEAR(hi.y - lo.y, 99.0, 0.5);
  EXPECT_NEAR(hi.z - lo.z, 198.0, 0.5);
  // The lowest point is at 0 after the lift, rises to 1 with the inward move and is then halved.
  EXPECT_NEAR(lo.y, 0.5, 0.01);
}

TEST_F(RockBuilder, TaperLeanAndProfileMovePointsByHeight) {
  RockSettings s;
  s.taper = 1.0;
  const RockShaper taper(s);
  // Height 75 after the shift: factor 0.75. Height 150 and above: unchanged.
  EXPECT_EQ(taper.Shape({0.0, -25.0, 0.0}, 1.0).y, 56.25);
  EXPECT_EQ(taper.Shape({0.0, 50.0, 0.0}, 1.0).y, 150.0);
  EXPECT_EQ(taper.Shape({0.0, 100.0, 0.0}, 1.0).y, 200.0);

  // Back to default settings, where the taper is 0, so that only the lean acts.
  s = {};
  s.lean = 100.0;
  const RockShaper lean(s);
  // The lifted height of 200 is the top of the lean's range and gets the full 100; the next point
  // is lifted to 0 and gets none.
  EXPECT_EQ(lean.Shape({0.0, 100.0, 0.0}, 1.0).x, 100.0);
  EXPECT_EQ(lean.Shape({0.0, -100.0, 0.0}, 1.0).x, 0.0);
  s.leanAngle = 90.0;
  const host::Vector turned = RockShaper(s).Shape({0.0, 100.0, 0.0}, 1.0);
  // The angle is in degrees and turns the lean from X to Z. The cosine of 90 degrees is not
  // exactly 0 in floating point, so X needs a tolerance.
  EXPECT_NEAR(turned.x, 0.0, 1e-12);
  EXPECT_EQ(turned.z, 100.0);

  // A profile factor of 0 pulls a point onto the Y axis.
  const host::Vector pulled = RockShaper(RockSettings{}).Shape({100.0, 0.0, 30.0}, 0.0);
  EXPECT_EQ(pulled, (host::Vector{0.0, 100.0, 0.0}));
}

// The shaping written out step by step: the shift, the taper's factor and the lean's offset from their
// ranges of the height, whatever the settings.
host::Vector ShapedStepByStep(const RockSettings& s, const host::Vector& spherePoint, double profileFactor) {
  const auto range = [](double v, double a, double b) { return shapeworks::MapRangeClamped(v, a, b, 0.0, 1.0); };
  constexpr double kDegreesToRadians = 0.017453292519943295;
  host::Vector p = spherePoint;
  p.y = p.y + 100.0;
  // The lean below reads the height this line has already tapered, so the two steps cannot be
  // swapped. With a taper of 0.5, a lifted height of 90 has range 0.8 and factor 0.9, giving 81;
  // the lean then uses 81 / 200 = 0.405.
  p.y = ((range(p.y, -150.0, 150.0) - 1.0) * s.taper + 1.0) * p.y;
  const double f = range(p.y, 0.0, 200.0) * s.lean;
  // The profile factor narrows the point before the lean is added, so it never shrinks the lean
  // itself.
  p.x = p.x * profileFactor + f * portable::Cos(s.leanAngle * kDegreesToRadians);
  p.z = p.z * profileFactor + f * portable::Sin(s.leanAngle * kDegreesToRadians);
  return p;
}

// Compares bits because == treats 0.0 and -0.0 as equal and a NaN as different from itself.
bool SameBits(const host::Vector& a, const host::Vector& b) {
  return std::bit_cast<std::uint64_t>(a.x) == std::bit_cast<std::uint64_t>(b.x) &&
         std::bit_cast<std::uint64_t>(a.y) == std::bit_cast<std::uint64_t>(b.y) &&
         std::bit_cast<std::uint64_t>(a.z) == std::bit_cast<std::uint64_t>(b.z);
}

TEST_F(RockBuilder, WithoutTaperOrLeanTheShapeHasTheBitsOfEveryStepTaken) {
  // Zeros of both signs (a lean's offset keeps its sign), each beside a taper or lean that is not zero,
  // turned leans, points on the axis, heights of no and of full range, and heights that are not finite.
  const double zeros[] = {0.0, -0.0};
  const double others[] = {0.5, -2.0};
  // At 180 and 250 degrees the cosine is negative, so even a lean of 0.0 gives an X offset of
  // -0.0.
  const double angles[] = {0.0, 90.0, 180.0, 250.0};
  const double inf = std::numeric_limits<double>::infinity();
  const host::Vector points[] = {{-0.0, -100.0, 0.0}, {0.0, -0.0, -0.0},       {37.5, 12.25, -80.0},
                                 {-5.0, 100.0, 5.0},  {1e-300, 50.0, -1e-300}, {3.0, inf, -3.0},
                                 {3.0, -inf, 3.0}};
  const double factors[] = {1.0, 0.5, 0.0};
  for (const double zero : zeros) {
    for (const double other : others) {
      for (const double angle : angles) {
        const RockSettings settings[] = {{.lean = zero, .leanAngle = angle, .taper = zero},
                                         {.lean = other, .leanAngle = angle, .taper = zero},
                                         {.lean = zero, .leanAngle = angle, .taper = other}};
        for (const RockSettings& s : settings) {
          const RockShaper shaper(s);
          for (const host::Vector& p : points) {
            for (const double factor : factors) {
              EXPECT_TRUE(SameBits(shaper.Shape(p, factor), ShapedStepByStep(s, p, factor)))
                  << s.taper << " " << s.lean << " " << angle << " " << p.x << " " << p.y << " " << factor;
            }
          }
        }
      }
    }
  }
}

TEST_F(RockBuilder, TheSeedAloneDecidesTheNoise) {
  const auto first = Build();
  const auto again = Build();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Points(), again->Points());
  rock->Data().SetInt32(ROCK_SEED, 1235);
  const auto other = Build();
  std::int32_t moved = 0;
  for (std::int32_t i = 0; i < first->GetPointCount(); ++i) moved += first->Points()[i] != other->Points()[i];
  // Every point has to differ, so a seed that reached only part of the surface would fail.
  EXPECT_EQ(moved, first->GetPointCount());
}

TEST_F(RockBuilder, TheYOffsetLowersTheWholeRockAfterItsScale) {
  const auto base = Build();
  rock->Data().SetFloat(ROCK_Y_OFFSET, 10.0);
  const auto lowered = Build();
  for (std::int32_t i = 0; i < base->GetPointCount(); ++i) {
    // An offset of 10 lowers each point by 5, in step with the halving at the default size.
    EXPECT_NEAR(lowered->Points()[i].y - base->Points()[i].y, -5.0, 1e-9);
    EXPECT_EQ(lowered->Points()[i].x, base->Points()[i].x);
  }
}

TEST_F(RockBuilder, ExtremeSettingsStillBuildASoundMesh) {
  struct Case {
    std::int32_t id;
    double value;
  };
  const Case cases[] = {{ROCK_SHAPE_NOISE_SCALE, 0.0}, {ROCK_DETAIL_NOISE_SCALE, 0.0}, {ROCK_FINE_NOISE_SCALE, 0.0},
                        {ROCK_DETAIL_OCTAVES, -1.0},   {ROCK_DETAIL_RANGE_MIN, 1.0},   {ROCK_TAPER, -3.0}};
  for (const Case& c : cases) {
    // Nothing resets the earlier values, so the cases pile up and the last build runs with all
    // six.
    rock->Data().SetFloat(c.id, c.value);
    const auto built = Build();
    ASSERT_NE(built, nullptr) << c.id;
    // One NaN or infinite coordinate makes the whole sum non-finite, so a single check covers all
    // three.
    for (const host::Vector& p : built->Points()) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z)) << c.id;
  }
}

TEST_F(RockBuilder, TheSubdivisionIsHeldToItsRangeBeforeItBecomesSegments) {
  EXPECT_EQ(ClampRockSubdivision(std::numeric_limits<std::int32_t>::min()), 1);
  EXPECT_EQ(ClampRockSubdivision(0), 1);
  EXPECT_EQ(ClampRockSubdivision(10), 10);
  // The limit has to come before the multiplication by 10, which would overflow 32 bits for this
  // input.
  EXPECT_EQ(ClampRockSubdivision(std::numeric_limits<std::int32_t>::max()), 50);
  rock->Data().SetInt32(ROCK_RENDER_SUBDIVISION, -4);
  EXPECT_EQ(Build()->GetPointCount(), 602);
  rock->Data().SetInt32(ROCK_RENDER_SUBDIVISION, 2);
  EXPECT_EQ(Build()->GetPointCount(), 6 * 20 * 20 + 2);
}

TEST_F(RockBuilder, WithoutTheNoiseLibraryEveryNoiseIsZeroAndTheRockIsStillBuilt) {
  // TearDown makes the library available again for the next test.
  host::SetNoiseLibraryAvailable(false);
  const auto built = Build();
  ASSERT_NE(built, nullptr);
  for (const host::Vector& p : built->Points()) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
}

}  // namespace
}  // namespace verdanix
