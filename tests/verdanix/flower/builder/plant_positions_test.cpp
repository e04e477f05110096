#include "flower/builder/plant_positions.h"

#include <gtest/gtest.h>

#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flower/builder/distribution_mesh.h"
#include "flower/builder/flower_start.h"
#include "flower/flower_defaults.h"
#include "flower/flower_params.h"
#include "host/allocator.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "seeded_random.h"
#include "shared/generator_ids.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"
#include "shared/host_memory.h"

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

// A grid of `columns` x `rows` unit quads in the xz plane, facing up, as the distribution mesh.
DistributionMesh Grid(std::int32_t columns, std::int32_t rows) {
  DistributionMesh mesh;
  for (std::int32_t r = 0; r <= rows; ++r) {
    for (std::int32_t c = 0; c <= columns; ++c) mesh.points.Append({double(c), 0.0, double(r)});
  }
  std::vector<host::Polygon> polygons;
  for (std::int32_t r = 0; r < rows; ++r) {
    for (std::int32_t c = 0; c < columns; ++c) {
      const std::int32_t a = r * (columns + 1) + c;
      polygons.push_back({a, a + columns + 1, a + columns + 2, a + 1});
    }
  }
  mesh.triangles = TriangulateWeighted(polygons, mesh.points.Span(), static_cast<std::int32_t>(mesh.points.Count()));
  mesh.polygonCount = columns * rows;
  return mesh;
}

TEST_F(FlowerBuilderTest, TheTrianglesOfAQuadWeighHalfEach) {
  const DistributionMesh mesh = UnitQuad();
  ASSERT_EQ(mesh.triangles.Count(), 2);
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
  random.Seed(77);
  const host::Vector corners[2][3] = {{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{1, 0, 1}, {1, 0, 0}, {0, 0, 0}}};
  std::int64_t placed = 0;
  std::vector<int> visited;
  for (std::int64_t k = 1; placed < kPlants; ++k) {
    const int t = static_cast<int>(k % 2);
    const double u = random.Uniform();
    const double v = random.Uniform();
    if (u + v > 1.0) continue;
    random.Uniform();
    const host::Vector& A = corners[t][0];
    const host::Vector expected = A + (corners[t][1] - A) * u + (corners[t][2] - A) * v;
    EXPECT_EQ(plants.positions[placed], expected) << placed;
    EXPECT_EQ(plants.polygons[placed], 0);
    visited.push_back(t);
    ++placed;
  }
  EXPECT_NE(std::find(visited.begin(), visited.end(), 1), visited.end());
  EXPECT_NEAR(plants.frames[0].yAxis.y, 1.0, 1e-9) << "upright plants grow along the up axis";
}

constexpr std::int32_t kFrameMeshId = 990301;

// Quads in the xz plane at x = 0, 2, 4 ..., of the given areas.
std::unique_ptr<host::PolygonObject> QuadsOfAreas(const std::vector<double>& areas) {
  auto mesh = host::PolygonObject::Alloc(static_cast<std::int32_t>(4 * areas.size()),
                                         static_cast<std::int32_t>(areas.size()));
  for (std::size_t k = 0; k < areas.size(); ++k) {
    const double x = 2.0 * static_cast<double>(k);
    const auto first = static_cast<std::int32_t>(4 * k);
    mesh->Points()[first] = {x, 0, 0};
    mesh->Points()[first + 1] = {x, 0, areas[k]};
    mesh->Points()[first + 2] = {x + 1, 0, areas[k]};
    mesh->Points()[first + 3] = {x + 1, 0, 0};
    mesh->Polygons()[k] = {first, first + 1, first + 2, first + 3};
  }
  return mesh;
}

// A generator whose mesh depends on the frame it is built at, so that the temporary document (frame 0)
// and the flower's own document (a later frame) convert it differently.
class FrameMesh : public host::ObjectData {
 public:
  static std::vector<double> atFirstFrame;
  static std::vector<double> later;
  static host::NodeData* Alloc() { return AllocInHostMemory<FrameMesh>(); }
  host::BaseObject* GenerateOutput(host::BaseObject*, const host::HierarchyContext& context) override {
    const host::BaseDocument* document = context.GetDocument();
    const bool first = document->GetTime().GetFrame(document->GetFps()) == 0;
    return QuadsOfAreas(first ? atFirstFrame : later).release();
  }
};
std::vector<double> FrameMesh::atFirstFrame;
std::vector<double> FrameMesh::later;

TEST_F(FlowerBuilderTest, TriangleAreasComeFromTheTemporaryConversionOnlyWhenItHasThePlantMeshPoints) {
  ASSERT_TRUE(host::RegisterObjectPlugin(kFrameMeshId, "FrameMesh", host::HOST_OBJECT_GENERATOR, &FrameMesh::Alloc,
                                         "oFrameMesh", nullptr, 0));
  struct Case {
    const char* what;
    std::vector<double> atFirstFrame;  // result A, converted in the temporary document
    std::vector<double> later;         // result B, converted in the flower's document, carries the plants
    double firstQuadWeight;            // of each of its two triangles
  };
  const Case cases[] = {
      {"the same points: areas measured on A", {1, 3}, {1, 1}, 1.0 / 8},
      {"fewer points in A: areas measured on B", {1}, {3, 1}, 3.0 / 8},
      {"more points in A: areas measured on B", {1, 1, 1}, {3, 1}, 3.0 / 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FrameMesh::atFirstFrame = c.atFirstFrame;
    FrameMesh::later = c.later;
    host::BaseDocument document;
    document.SetTime(host::BaseTime::FromFrame(5, document.GetFps()));
    host::BaseObject* linked = document.InsertObject(host::AllocObject(kFrameMeshId));
    host::BaseContainer data;
    data.SetLink(FLOWER_DISTRIBUTION_OBJECT, linked->AsLink());
    DistributionSettings settings;
    settings.useObject = true;
    DistributionMesh mesh;
    ASSERT_EQ(PrepareDistribution(settings, data, document, mesh), DistributionMode::kMesh);
    EXPECT_EQ(mesh.points.Count(), static_cast<std::int64_t>(4 * c.later.size())) << "the plants stand on B";
    ASSERT_EQ(mesh.triangles.Count(), 4);
    EXPECT_DOUBLE_EQ(mesh.triangles[0].weight, c.firstQuadWeight);
    EXPECT_DOUBLE_EQ(mesh.triangles[1].weight, c.firstQuadWeight);
    EXPECT_DOUBLE_EQ(mesh.triangles[2].weight + mesh.triangles[3].weight, 1.0 - 2 * c.firstQuadWeight);
  }
}

TEST_F(FlowerBuilderTest, APolygonObjectWithoutPolygonsPlacesNoPlantAndAHopelessMeshStops) {
  DistributionMesh empty;
  empty.points = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  const PlantSet none = PlaceGrassPlants(empty, {}, 10, 1);
  EXPECT_EQ(none.Count(), 0);
  EXPECT_FALSE(none.stoppedAtBound) << "no attempt is made without triangles";

  // A density so high that no draw passes: the loop gives up at its bound with what it has, and says so.
  DistributionMesh mesh = UnitQuad();
  DistributionSettings settings;
  settings.density = 1e9;
  const PlantSet plants = PlaceGrassPlants(mesh, settings, 5, 1);
  EXPECT_LT(plants.Count(), 5);
  EXPECT_EQ(plants.asked, 5);
  EXPECT_TRUE(plants.stoppedAtBound);
  EXPECT_EQ(plants.attempts, kMaxPlacementAttempts);
}

// The bound: the plain allowance per plant where the weights accept often, the slack times the attempts a
// plant needs on average where they accept seldom, and never past the most attempts in all.
TEST_F(FlowerBuilderTest, ThePlacementBoundGrowsWithTheAttemptsAPlantNeeds) {
  const DistributionMesh quad = UnitQuad();
  const DistributionMesh grid = Grid(64, 64);
  const std::int64_t plain = 3 * kPlacementAttemptsPerPlant + kPlacementAttemptsAllowance;
  EXPECT_EQ(PlacementAttemptBound(quad, 3, 1.0), plain) << "every draw inside a triangle passes";
  EXPECT_EQ(PlacementAttemptBound(quad, 3, -1.0), plain) << "a test scale below 0 passes every draw";
  // 8,192 triangles of weight 1/8,192 at a scale of 1: one draw in 8,192 passes inside a triangle.
  EXPECT_EQ(PlacementAttemptBound(grid, 3, 1.0),
            static_cast<std::int64_t>(3 * kPlacementAttemptsSlack * 2 * 8192) + kPlacementAttemptsAllowance);
  EXPECT_EQ(PlacementAttemptBound(grid, 100, 1.0), kMaxPlacementAttempts);
  EXPECT_EQ(PlacementAttemptBound(quad, 5, 1e300), kMaxPlacementAttempts);
  EXPECT_EQ(PlacementAttemptBound(quad, 2000, 1e300), 2000 * kPlacementAttemptsPerPlant + kPlacementAttemptsAllowance)
      << "the plain bound of many plants is never cut";
}

struct StemGridCase {
  std::int32_t columns;
  std::int32_t rows;
  std::int64_t stems;  // 0: the default count
  double density;      // 0: the default density
};

// Stem plants over grids at the default density and count, and with more stems or a lower density: all
// placed, each at a place of its own on a polygon of its own; at the default density, where a triangle
// takes a stem only on a rare small draw, many stems spread over the whole grid. (The draws of a noise
// that came round every 4,096 attempts stacked every stem on one spot where the triangle count divides
// that, and a noise that never fell below about 0.12 placed none on more than a few quads.) At a low
// density nearly every draw inside a triangle is taken, so the stems stand on the first triangles in turn.
TEST_F(FlowerBuilderTest, StemPlantsOverGridsAreAllPlacedAndSpreadOverTheGrid) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  ASSERT_TRUE(InitFlowerDefaults(flower));
  const FlowerSettings defaults = ReadFlowerSettings(flower.Data());
  const std::int64_t defaultStems = CountPlants(defaults.global).stemPlants;
  ASSERT_EQ(defaultStems, 3);
  ASSERT_EQ(defaults.distribution.density, 1.0);
  const StemGridCase cases[] = {
      {1, 1, 0, 0.0}, {2, 2, 0, 0.0}, {8, 8, 0, 0.0}, {64, 64, 0, 0.0},
      {8, 8, 40, 0.0}, {64, 64, 12, 0.0}, {16, 8, 11, 0.01},
  };
  const BuildNoise noise(host::AllocNoise(static_cast<std::uint32_t>(defaults.global.seed)));
  for (const StemGridCase& c : cases) {
    const std::int64_t stems = c.stems > 0 ? c.stems : defaultStems;
    SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows) + " quads, " + std::to_string(stems) +
                 " stems");
    DistributionSettings settings = defaults.distribution;
    if (c.density > 0.0) settings.density = c.density;
    const DistributionMesh mesh = Grid(c.columns, c.rows);
    const PlantSet plants = PlaceStemPlants(mesh, settings, stems, noise);
    ASSERT_EQ(plants.Count(), stems);
    EXPECT_FALSE(plants.stoppedAtBound);
    std::set<std::pair<double, double>> places;
    std::set<std::int32_t> polygons;
    host::Vector low{double(c.columns), 0.0, double(c.rows)}, high;
    for (std::int64_t i = 0; i < plants.Count(); ++i) {
      const host::Vector& p = plants.positions[i];
      EXPECT_GE(p.x, 0.0);
      EXPECT_LE(p.x, c.columns);
      EXPECT_GE(p.z, 0.0);
      EXPECT_LE(p.z, c.rows);
      places.insert({p.x, p.z});
      polygons.insert(plants.polygons[i]);
      low = {std::min(low.x, p.x), 0.0, std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), 0.0, std::max(high.z, p.z)};
    }
    EXPECT_EQ(static_cast<std::int64_t>(places.size()), stems) << "stems stacked on one spot";
    if (c.columns * c.rows >= stems * 4) {
      EXPECT_GE(static_cast<std::int64_t>(polygons.size()), stems * 3 / 4) << "stems crowd a few polygons";
    }
    if (stems >= 10 && c.density == 0.0) {
      EXPECT_GE(high.x - low.x, c.columns / 2.0) << "the stems keep to a strip of the grid";
      EXPECT_GE(high.z - low.z, c.rows / 2.0) << "the stems keep to a strip of the grid";
    }
  }
}

TEST_F(FlowerBuilderTest, SlopeAnglesOfNormals) {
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
  DistributionSettings maskNoScale = maskAll;
  maskNoScale.noiseMaskScale = 0.0;
  const host::Vector flat{0, 1, 0};
  const host::Vector steep{1, 1, 0};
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
  const BuildNoise noise(host::AllocNoise(5));
  const DistributionMesh mesh = UnitQuad();
  for (const FilterCase& c : cases) {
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
  mesh.polygonCount = 2;
  mesh.filtersBySelection = true;
  mesh.passesSelection = {0, 1};
  PlantSet plants;
  plants.positions = {{0, 0, 0}, {0, 0, 0}};
  plants.frames = {host::Matrix{}, host::Matrix{}};
  plants.keep = {1, 1};
  plants.normals = {{0, 1, 0}, {0, 1, 0}};
  plants.polygons = {0, 1};
  const BuildNoise noise(host::AllocNoise(5));
  EXPECT_EQ(FilterPlants(plants, mesh, {}, noise), 1);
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
