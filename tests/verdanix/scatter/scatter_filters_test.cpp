// The keep tests and scale falloffs of scatter candidates, against the worked values of their rules.
#include "portable_math/portable_math.h"
#include "scatter/scatter_filters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scatter_fixture.h"
#include "seeded_random.h"

namespace verdanix {
namespace {

using host::Vector;

// Builds small candidate lists by hand, runs them through the filter pass and compares the keep
// flags, scales and hue jitter with values worked out from each rule. The fixture holds the
// settings, inputs and polygon data, which a test edits before a run. Run makes new candidates and
// new keep data on each call, so within a test only those edited members carry over from one run
// to the next. The view rule is also checked by direct calls, without a candidate list.
class ScatterFilters : public ScatterFixture {
 protected:
  void SetUp() override {
    ScatterFixture::SetUp();
    // inputs_ points at settings_, so an edit between two runs reaches the next one without
    // setting inputs_ again.
    inputs_.settings = &settings_;
  }
  // One candidate per normal, at `position`.
  ScatterKeepData Run(const std::vector<Vector>& normals, const Vector& position = {}) {
    ScatterCandidates c;
    for (const Vector& n : normals) c.Append(position, position, n, 0);
    ScatterKeepData keep = StartScatterKeepData(c.Count(), settings_.seed);
    ApplyScatterFilters(inputs_, c, polygons_, keep);
    return keep;
  }
  // Leans the normal from +Y towards +X and keeps it at unit length, so acos(y) gives the angle
  // back: Tilted(60) is about (0.866, 0.5, 0).
  static Vector Tilted(double degrees) { return {portable::Sin(degrees * kDegrees), portable::Cos(degrees * kDegrees), 0.0}; }

  ScatterSettings settings_;
  ScatterInputs inputs_;
  ScatterPolygonData polygons_;
};

TEST_F(ScatterFilters, SlopeDropsTheFlatAndTheLimitAndKeepsTheSteeper) {
  settings_.slopeLimit = true;
  settings_.slopeAngle = 30.0;
  // Exactly 30 degrees: the normal (0.5, sqrt(3)/2, 0) gives acos(sqrt(3)/2) = 30 up to rounding, so
  // the limit is set to the angle the test itself measures.
  const Vector limit{0.5, std::sqrt(3.0) / 2.0, 0.0};
  settings_.slopeAngle = portable::Acos(limit.y) * 180.0 / 3.141592653589793;
  // An angle equal to the limit counts as too flat. Inverting swaps all three answers, so the
  // limit itself is then kept.
  EXPECT_EQ(Run({{0, 1, 0}, limit, Tilted(60)}).keep, (ScatterList<std::int32_t>{0, 0, 1}));
  settings_.slopeInvert = true;
  EXPECT_EQ(Run({{0, 1, 0}, limit, Tilted(60)}).keep, (ScatterList<std::int32_t>{1, 1, 0}));
}

TEST_F(ScatterFilters, SlopeFalloffHalvesNineDegreesBeyondTheLimit) {
  settings_.slopeLimit = true;
  settings_.slopeAngle = 30.0;
  settings_.slopeFalloff = 1.0;
  // The expected values fit a ramp 18 degrees wide starting at the limit: 39 is 9 beyond it and
  // gives 0.5, 48 gives 1, and 80 lies past the ramp and stays at 1.
  const ScatterKeepData k = Run({Tilted(39), Tilted(48), Tilted(80)});
  EXPECT_NEAR(k.scale[0], 0.5, 1e-9);
  EXPECT_NEAR(k.scale[1], 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(k.scale[2], 1.0);
}

TEST_F(ScatterFilters, HeightAtTheLimitIsDroppedAndKeptWhenInverted) {
  settings_.heightLimit = true;
  settings_.heightValue = 100.0;
  EXPECT_EQ(Run({{0, 1, 0}}, {0, 100, 0}).keep[0], 0);
  EXPECT_EQ(Run({{0, 1, 0}}, {0, 101, 0}).keep[0], 1);
  settings_.heightInvert = true;
  EXPECT_EQ(Run({{0, 1, 0}}, {0, 100, 0}).keep[0], 1);
  EXPECT_EQ(Run({{0, 1, 0}}, {0, 101, 0}).keep[0], 0);
}

// The height factor: g = (d - 1) / (L - 1) clamped, where d is how far the measured value lies on the
// kept side of the limit, squared when the distance from the origin is measured.
TEST_F(ScatterFilters, HeightFalloffMeasuresYOrTheDistanceFromTheOrigin) {
  struct Case {
    const char* what;
    bool useY;
    bool invert;
    std::int32_t mode;
    double limit;
    Vector position;
    std::int32_t keep;
    double g;
  };
  // It is d that is squared, not the measured value. Distance 110 gives d = 9, then (81 - 1) /
  // (101 - 1) = 0.8; in points mode Y 106 gives d = 5 and 24 / 100 = 0.24. For the limit -50, d =
  // -50 + 20 = -30, and -31 / -51 = 31/51, both signs cancelling.
  const Case cases[] = {
      {"Y above the limit", true, false, SCATTER_MODE_SURFACE, 101.0, {0, 151, 0}, 1, 0.49},
      {"Y below the limit, inverted", true, true, SCATTER_MODE_SURFACE, 101.0, {0, 51, 0}, 1, 0.49},
      {"distance 110 (Y alone would drop it), squared", false, false, SCATTER_MODE_SURFACE, 101.0, {66, 88, 0},
       1, 0.8},
      {"distance below the limit", false, false, SCATTER_MODE_SURFACE, 101.0, {60, 80, 0}, 0, 0.0},
      {"points mode measures Y but still squares", false, false, SCATTER_MODE_POINTS, 101.0, {500, 106, 0}, 1,
       0.24},
      {"a limit at or below zero measures L - v", true, false, SCATTER_MODE_SURFACE, -50.0, {0, -20, 0}, 1,
       31.0 / 51.0},
  };
  settings_.heightLimit = true;
  for (const double weight : {1.0, 0.5}) {
    settings_.heightFalloff = weight;
    for (const Case& c : cases) {
      settings_.heightUseY = c.useY;
      settings_.heightInvert = c.invert;
      settings_.mode = c.mode;
      settings_.heightValue = c.limit;
      const ScatterKeepData k = Run({{0, 1, 0}}, c.position);
      EXPECT_EQ(k.keep[0], c.keep) << c.what;
      // The weight blends between no effect and the full factor: g = 0.49 at weight 0.5 gives
      // 0.745. The dropped candidate is checked too, since its scale is still computed.
      EXPECT_NEAR(k.scale[0], (c.g - 1.0) * weight + 1.0, 1e-12) << c.what << " weight " << weight;
    }
  }
}

TEST_F(ScatterFilters, NoiseMaskThresholdZeroKeepsEveryCandidateAndItsFactorIsMSquared) {
  const std::unique_ptr<host::Noise> noise = host::AllocNoise(1234);
  inputs_.noise = noise.get();
  settings_.noiseMask = true;
  settings_.noiseMaskThreshold = 0.0;
  settings_.noiseMaskFalloff = 1.0;
  ScatterCandidates c;
  // Run gives all its candidates one position, so the list is built here with reference positions
  // spread out to reach different noise values.
  for (int i = 0; i < 20; ++i) c.Append({}, {i * 37.0, 0, i * 11.0}, {0, 1, 0}, 0);
  ScatterKeepData keep = StartScatterKeepData(c.Count(), 1);
  ApplyScatterFilters(inputs_, c, polygons_, keep);
  for (std::size_t i = 0; i < c.Count(); ++i) {
    EXPECT_EQ(keep.keep[i], 1);
    const double raw = noise->Sample(21, false, c.referencePositions[i] / 100.0, 0.0, 5.0, false, 0, 0, 0);
    // The middle half of the noise range is stretched to 0..1: raw 0.4 gives m = 0.3 and a scale
    // of 0.09. As m is never below 0, a threshold of 0 drops nothing, even where the scale is 0.
    const double m = std::clamp((raw - 0.25) / 0.5, 0.0, 1.0);
    EXPECT_NEAR(keep.scale[i], m * m, 1e-12);
  }
}

TEST_F(ScatterFilters, ReferenceFalloffShrinksSmoothlyAndTheStoredScaleIsAbsolute) {
  host::BaseObject reference(host::HOST_NULL_OBJECT);
  inputs_.referenceObject = &reference;
  settings_.referenceLimit = true;
  settings_.referenceMax = 1000.0;
  settings_.referenceFalloffStart = 0.0;
  settings_.referenceFalloffEnd = 500.0;
  settings_.referenceFalloff = 1.0;
  EXPECT_DOUBLE_EQ(Run({{0, 1, 0}}, {0, 0, 0}).scale[0], 1.0);
  EXPECT_DOUBLE_EQ(Run({{0, 1, 0}}, {250, 0, 0}).scale[0], 0.5);
  EXPECT_DOUBLE_EQ(Run({{0, 1, 0}}, {500, 0, 0}).scale[0], 0.0);
  settings_.referenceFalloff = 2.0;  // f = 0 gives -1, stored as 1
  EXPECT_DOUBLE_EQ(Run({{0, 1, 0}}, {600, 0, 0}).scale[0], 1.0);
  settings_.referenceFalloff = 1.0;
  // Inverting turns over the factor and the limit together: the scale at the reference is 0, a
  // candidate at 1200, beyond the maximum of 1000, stays, and one at 200 goes.
  settings_.referenceInvert = true;
  EXPECT_DOUBLE_EQ(Run({{0, 1, 0}}, {0, 0, 0}).scale[0], 0.0);
  EXPECT_EQ(Run({{0, 1, 0}}, {1200, 0, 0}).keep[0], 1);
  EXPECT_EQ(Run({{0, 1, 0}}, {200, 0, 0}).keep[0], 0);
}

TEST_F(ScatterFilters, AnUnrotatedViewSourceDropsTheSidesAndWhatIsBehind) {
  EXPECT_TRUE(PassesScatterViewTest({0, 0, 100}, {}, {}, 0.5));
  EXPECT_FALSE(PassesScatterViewTest({80, 0, 20}, {}, {}, 0.5));   // |u.x| > 0.5
  EXPECT_FALSE(PassesScatterViewTest({0, 0, -100}, {}, {}, 0.5));  // u.z < -0.05
  EXPECT_TRUE(PassesScatterViewTest({0, 500, 1}, {}, {}, 0.5));    // Y takes no part
  EXPECT_TRUE(PassesScatterViewTest({0, 0, 0}, {}, {}, 0.5));      // at the source: every product 0
}

TEST_F(ScatterFilters, WithCameraCullingOnlyTheCameraViewTestRunsAndTheViewObjectServesFacing) {
  host::BaseObject camera(host::HOST_CAMERA_OBJECT);
  host::BaseObject viewObject(host::HOST_NULL_OBJECT);
  viewObject.SetMl({{0, 0, 1000}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});  // everything is behind it
  inputs_.camera = &camera;
  inputs_.viewObject = &viewObject;
  settings_.cameraCull = true;
  settings_.viewObjectCull = true;
  // The candidate would fail a view test from the view object at z = 1000, so keeping it shows
  // that only the camera's test ran.
  EXPECT_EQ(Run({{0, 1, 0}}, {0, 0, 100}).keep[0], 1);
  settings_.facingCull = true;
  settings_.facingThreshold = 0.5;
  EXPECT_EQ(Run({{0, 0, 1}}, {0, 0, 100}).keep[0], 1);   // u = (0, 0, -1): facing product -1
  EXPECT_EQ(Run({{0, 0, -1}}, {0, 0, 100}).keep[0], 0);  // product 1 > 0.5
  // The distance is taken from the camera at the origin; from the view object it would be 900 and
  // the candidate at 100 would be dropped.
  settings_.distanceCull = true;
  settings_.distanceLimit = 100.0;
  EXPECT_EQ(Run({{0, 1, 0}}, {0, 0, 100}).keep[0], 1);  // a distance equal to the limit keeps
  EXPECT_EQ(Run({{0, 1, 0}}, {0, 0, 101}).keep[0], 0);
}

TEST_F(ScatterFilters, AnEmptyVertexMapListDropsEveryCandidateAndHueJitterDoesNotDependOnTests) {
  polygons_.hasVertexMap = true;
  // The polygon has full weight but is not named in weightedPolygons, and that list alone decides
  // what is kept.
  polygons_.polygonWeight = {1.0};
  const ScatterKeepData open = Run({{0, 1, 0}, {0, 1, 0}});
  EXPECT_EQ(open.keep, (ScatterList<std::int32_t>{0, 0}));
  polygons_ = {};
  settings_.slopeLimit = true;
  const ScatterKeepData other = Run({{0, 1, 0}, {0, 1, 0}});
  // The jitter comes from the seed, one draw per candidate whether it is kept or not, so changing
  // a filter does not recolour the remaining clones.
  EXPECT_EQ(open.hueJitter, other.hueJitter);
  shapeworks::SeededRandom random;
  random.Seed(settings_.seed);
  EXPECT_EQ(open.hueJitter[0], random.UniformSigned());
}

TEST_F(ScatterFilters, VertexMapFactorUsesThePolygonWeightInThousandths) {
  polygons_.hasVertexMap = true;
  polygons_.polygonWeight = {0.5};
  polygons_.weightedPolygons = {0};
  // The falloff counts in thousandths, so 1000 is full strength and the scale equals the polygon
  // weight, 0.5.
  settings_.vertexMapFalloff = 1000.0;
  EXPECT_DOUBLE_EQ(Run({{0, 1, 0}}).scale[0], 0.5);
}

}  // namespace
}  // namespace verdanix
