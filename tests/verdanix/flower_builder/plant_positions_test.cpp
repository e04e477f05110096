/*
 * Checks how plants are scattered over a mesh or a disc and then thinned out. Placement fills a
 * set of parallel arrays (position, frame, polygon, normal, keep flag), and the filters afterwards
 * clear keep flags in that same set. Most mesh tests share one unit quad, small enough for weights
 * and positions to be worked out by hand. Random placement is checked by replaying the same seeded
 * draws beside it.
 */
#include "grass/builder/plant_positions.h"

#include <gtest/gtest.h>

#include <vector>

#include "seeded_random.h"
#include "verdanix/flower_builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// A unit quad in the xz plane, facing up, as the distribution mesh.
DistributionMesh UnitQuad() {
  DistributionMesh mesh;
  mesh.points = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
  const std::vector<host::Polygon> polygons = {{0, 1, 2, 3}};
  mesh.triangles = TriangulateWeighted(polygons, mesh.points.Span(), 4);
  mesh.polygonCount = 1;
  return mesh;
}

TEST_F(FlowerBuilderTest, TheTrianglesOfAQuadWeighHalfEach) {
  const DistributionMesh mesh = UnitQuad();
  ASSERT_EQ(mesh.triangles.Count(), 2);
  // The quad has an area of 1 and its diagonal halves it; 0.5 is exact in binary, so plain
  // equality holds.
  EXPECT_EQ(mesh.triangles[0].weight, 0.5);
  EXPECT_EQ(mesh.triangles[1].weight, 0.5);
  EXPECT_EQ(mesh.triangles[1].a, 2) << "the second triangle is (c, d, a)";
  EXPECT_EQ(mesh.triangles[1].b, 3);
  EXPECT_EQ(mesh.triangles[1].c, 0);
}

TEST_F(FlowerBuilderTest, OnASingleQuadByCountEveryDrawInsideTheTriangleIsAcceptedInTurn) {
  const DistributionMesh mesh = UnitQuad();
  DistributionSettings settings;
  settings.byCount = true;
  settings.upright = 1.0;
  constexpr std::int64_t kPlants = 12;
  const PlantSet plants = PlaceGrassPlants(mesh, settings, kPlants, 77);
  ASSERT_EQ(plants.Count(), kPlants);

  // The same draws made here: attempt k visits triangle k mod 2, rejects u + v > 1, draws w otherwise.
  shapeworks::SeededRandom random;
  // The seed must match the one passed to the placement, and the draws below must come in the same
  // order and number, or every later position differs.
  random.Seed(77);
  const host::Vector corners[2][3] = {{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{1, 0, 1}, {1, 0, 0}, {0, 0, 0}}};
  std::int64_t placed = 0;
  std::vector<int> visited;
  // Counting starts at 1, so the first attempt visits the second triangle. A rejected attempt
  // still advances k and so moves on to the other triangle.
  for (std::int64_t k = 1; placed < kPlants; ++k) {
    const int t = static_cast<int>(k % 2);
    const double u = random.Uniform();
    const double v = random.Uniform();
    if (u + v > 1.0) continue;
    // An accepted attempt uses up a third number. Its value does not matter here, but leaving the
    // draw out would shift all that follow.
    random.Uniform();
    const host::Vector& A = corners[t][0];
    // Walks u along the first edge and v along the second. In the second triangle, u = 0.25 and v
    // = 0.5 give (1, 0, 1) + (0, 0, -0.25) + (-0.5, 0, -0.5) = (0.5, 0, 0.25).
    const host::Vector expected = A + (corners[t][1] - A) * u + (corners[t][2] - A) * v;
    EXPECT_EQ(plants.positions[placed], expected) << placed;
    // Both triangles come from the one quad, so the recorded index is that of the polygon, not of
    // the triangle.
    EXPECT_EQ(plants.polygons[placed], 0);
    visited.push_back(t);
    ++placed;
  }
  EXPECT_NE(std::find(visited.begin(), visited.end(), 1), visited.end());
  EXPECT_NEAR(plants.frames[0].yAxis.y, 1.0, 1e-9) << "upright plants grow along the up axis";
}

TEST_F(FlowerBuilderTest, APolygonObjectWithoutPolygonsPlacesNoPlantAndAHopelessMeshStops) {
  DistributionMesh empty;
  empty.points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // Points alone are not enough: without triangles there is nothing to place on, even with 10
  // plants asked for.
  EXPECT_EQ(PlaceGrassPlants(empty, {}, 10, 1).Count(), 0);

  // A density so high that no draw passes: the loop gives up after its attempts with what it has.
  DistributionMesh mesh = UnitQuad();
  DistributionSettings settings;
  settings.density = 1e9;
  EXPECT_LT(PlaceGrassPlants(mesh, settings, 5, 1).Count(), 5);
}

TEST_F(FlowerBuilderTest, SlopeAnglesOfNormals) {
  // The angle is measured in degrees from the up axis and does not depend on the normal's length.
  // A zero normal has no direction and counts as 90.
  EXPECT_EQ(SlopeAngle({0, 1, 0}), 0.0);
  EXPECT_EQ(SlopeAngle({0, -2, 0}), 180.0);
  EXPECT_DOUBLE_EQ(SlopeAngle({1, 0, 0}), 90.0);
  EXPECT_DOUBLE_EQ(SlopeAngle({0, 0, 0}), 90.0);
  EXPECT_NEAR(SlopeAngle({1, 1, 0}), 45.0, 1e-12);
}

struct FilterCase {
  const char* what;
  DistributionSettings settings;
  host::Vector position;
  host::Vector normal;
  bool kept;
};

TEST_F(FlowerBuilderTest, TheFiltersRemovePlantsBySlopeHeightAndNoiseMask) {
  // Each helper switches on a single filter and leaves the rest at their defaults, so a row's
  // result comes from that filter alone.
  const auto slope = [](bool invert, double angle) {
    DistributionSettings s;
    s.slopeLimit = true;
    s.slopeLimitInvert = invert;
    s.slopeLimitAngle = angle;
    return s;
  };
  const auto height = [](bool useY, bool invert, double value) {
    DistributionSettings s;
    s.heightLimit = true;
    s.heightLimitUseY = useY;
    s.heightLimitInvert = invert;
    s.heightLimitValue = value;
    return s;
  };
  DistributionSettings maskZero;
  maskZero.noiseMask = true;
  maskZero.noiseMaskThreshold = 0.0;
  maskZero.noiseMaskScale = 10.0;
  DistributionSettings maskAll = maskZero;
  maskAll.noiseMaskThreshold = 1.01;
  // Copied from the mask that removes everything, so the threshold of 1.01 stays and only the
  // scale changes.
  DistributionSettings maskNoScale = maskAll;
  maskNoScale.noiseMaskScale = 0.0;
  const host::Vector flat{0, 1, 0};
  const host::Vector steep{1, 1, 0};
  // The 45 degree row sets its limit a hair lower, so rounding at the boundary cannot decide it.
  // The normal (1, 0.1, 0) leans about 84 degrees. The distance row has a height of 0 but lies
  // sqrt(9 + 20.25), about 5.4, from the origin, so it passes the limit of 5 only if distance is
  // what is measured.
  const FilterCase cases[] = {
      {"flat ground under the default 45", slope(false, 45.0), {}, flat, false},
      {"a 45 degree slope passes", slope(false, 45.0 - 1e-9), {}, steep, true},
      {"inverted: flat ground stays", slope(true, 45.0), {}, flat, true},
      {"inverted: steep goes", slope(true, 45.0), {}, {1, 0.1, 0}, false},
      {"exactly at the height limit goes", height(true, false, 5.0), {0, 5, 0}, flat, false},
      {"above it stays", height(true, false, 5.0), {0, 5.5, 0}, flat, true},
      {"inverted: at the limit stays", height(true, true, 5.0), {0, 5, 0}, flat, true},
      {"distance from the origin", height(false, false, 5.0), {3, 0, 4.5}, flat, true},
      {"a mask threshold of 0 keeps every plant", maskZero, {12, 0, 7}, flat, true},
      {"a threshold above 1 removes every plant", maskAll, {12, 0, 7}, flat, false},
      {"a mask scale of 0 samples at the origin", maskNoScale, {12, 0, 7}, flat, false},
  };
  const TreeNoise noise(host::AllocNoise(5));
  const DistributionMesh mesh = UnitQuad();
  for (const FilterCase& c : cases) {
    // The filter writes to the set, so each case gets a new one, with one entry in every parallel
    // array.
    PlantSet plants;
    plants.positions = {c.position};
    plants.frames = {host::Matrix{}};
    plants.keep = {1};
    plants.normals = {c.normal};
    plants.polygons = {0};
    EXPECT_EQ(FilterPlants(plants, mesh, c.settings, noise), c.kept ? 1 : 0) << c.what;
    EXPECT_EQ(plants.keep[0], c.kept ? 1 : 0) << c.what;
  }
}

TEST_F(FlowerBuilderTest, TheSelectionFilterKeepsPlantsOnSelectedPolygonsOnly) {
  DistributionMesh mesh = UnitQuad();
  // Only the count is raised; the triangles still describe one quad. The filter goes by the
  // polygon index stored with each plant.
  mesh.polygonCount = 2;
  mesh.filtersBySelection = true;
  mesh.passesSelection = {0, 1};
  PlantSet plants;
  plants.positions = {{0, 0, 0}, {0, 0, 0}};
  plants.frames = {host::Matrix{}, host::Matrix{}};
  plants.keep = {1, 1};
  plants.normals = {{0, 1, 0}, {0, 1, 0}};
  plants.polygons = {0, 1};
  const TreeNoise noise(host::AllocNoise(5));
  EXPECT_EQ(FilterPlants(plants, mesh, {}, noise), 1);
  // A removed plant keeps its slot and only its flag changes, so indices into the arrays stay
  // valid.
  EXPECT_EQ(plants.keep[0], 0);
  EXPECT_EQ(plants.keep[1], 1);
}

TEST_F(FlowerBuilderTest, DiscPlantsStandOnTheGoldenAngleDiscWithIdentityFrames) {
  const PlantSet plants = PlaceOnDisc(5, 0.01, 0.0);
  ASSERT_EQ(plants.Count(), 5);
  for (std::int64_t i = 0; i < 5; ++i) {
    EXPECT_EQ(plants.positions[i].y, 0.0);
    EXPECT_EQ(plants.frames[i], host::Matrix{});
    EXPECT_EQ(plants.keep[i], 1);
  }
  EXPECT_EQ(PlaceOnDisc(0, 1.0, 0.0).Count(), 0);
}

}  // namespace
}  // namespace verdanix::flower
