// Tags a scene puts on its meshes, read by the loaded modules: the scatter's vertex map and polygon
// selection filters and the flower's polygon selection, each linked by "OBJECT.TAG".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "obj_objects.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A cube 10 units across, centred on its origin: a clone's height is ten times its scale.
constexpr const char* kCubeObj =
    "v -5 -5 -5\nv 5 -5 -5\nv 5 5 -5\nv -5 5 -5\nv -5 -5 5\nv 5 -5 5\nv 5 5 5\nv -5 5 5\n"
    "f 1 2 3 4\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
// Two separate quads facing up: points 0-3 at height 30 around x = -100, points 4-7 at height 60 around x = 100.
constexpr const char* kTwoQuadsObj =
    "v -150 30 50\nv -50 30 50\nv -50 30 -50\nv -150 30 -50\n"
    "v 50 60 50\nv 150 60 50\nv 150 60 -50\nv 50 60 -50\nf 1 2 3 4\nf 5 6 7 8\n";

struct Clone {
  std::array<double, 3> centre{};
  double height = 0.0;
};

// The clones of `child` in a written OBJ: the middle of each copy's points and its height.
std::vector<Clone> ClonesOf(const fs::path& obj, const std::string& child) {
  std::vector<Clone> clones;
  for (const auto& [name, copies] : ReadObjects(obj)) {
    if (!name.starts_with(child + "_")) continue;
    for (const ObjObject& copy : copies) {
      const PointBox box = BoxOf(copy);
      clones.push_back({{box.Middle(0), box.Middle(1), box.Middle(2)}, box.Size(1)});
    }
  }
  return clones;
}

ProgramRun RunScene(const std::string& scene, const ScratchFolder& folder) {
  std::ofstream(folder.Path() / "cube.obj") << kCubeObj;
  std::ofstream(folder.Path() / "quads.obj") << kTwoQuadsObj;
  std::ofstream(folder.Path() / "scene.json") << scene;
  return RunHostProgram("scene.json --out scene.obj", folder.Path());
}

// A scatter with one clone per polygon centre of `ground`, and the settings given.
std::string ScatterScene(const std::string& ground, const std::string& settings) {
  return R"({"objects": [)" + ground + R"(,
    {"type": "Scatterlace", "name": "Stones",
     "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground", "SCATTER_DISTRIBUTION_MODE": 10078,
                    "SCATTER_OUTPUT_MODE": 10181, )" +
         settings + R"(},
     "children": [{"type": "Polygon", "name": "Stone", "geometry": {"obj": "cube.obj"}}]}]})";
}

// The map's pass test (v >= t, or inverted v <= 1 - t with weight 1 - v) keeps the low quad or the high
// one, and its weight sizes the clone through a scale falloff of 1000 (the full weight). Every form of
// the map gives the same weights.
TEST(SceneTags, AVertexMapKeepsAndSizesClonesByItsWeights) {
  struct Case {
    const char* what;
    const char* map;
    bool invert;
    double keptX;
    double keptHeight;
  };
  const Case cases[] = {
      {"weights, inverted: 0.3 keeps with weight 0.7, 0.6 drops",
       R"("weights": [0.3, 0.3, 0.3, 0.3, 0.6, 0.6, 0.6, 0.6])", true, -100.0, 7.0},
      {"weights: 0.6 keeps with its weight, 0.3 drops", R"("weights": [0.3, 0.3, 0.3, 0.3, 0.6, 0.6, 0.6, 0.6])", false,
       100.0, 6.0},
      {"heights 0 .. 100, inverted", R"("height": [0, 100])", true, -100.0, 7.0},
      {"heights 100 .. 0: the weight falls with height", R"("height": [100, 0])", false, -100.0, 7.0},
      {"marked points weigh 1", R"("points": [[0, 3]])", false, -100.0, 10.0},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const std::string ground = R"({"type": "Polygon", "name": "Ground", "geometry": {"obj": "quads.obj"},
        "tags": [{"type": "VertexMap", "name": "weights", )" +
                               std::string(c.map) + "}]}";
    const ProgramRun run =
        RunScene(ScatterScene(ground, R"("SCATTER_VERTEX_MAP": "Ground.weights", "SCATTER_USE_VERTEX_MAP": true,
                                "SCATTER_VERTEX_MAP_THRESHOLD": 0.5, "SCATTER_VERTEX_MAP_SCALE_FALLOFF": 1000.0,
                                "SCATTER_VERTEX_MAP_INVERT": )" +
                                          std::string(c.invert ? "true" : "false")),
                 folder);
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;
    const std::vector<Clone> clones = ClonesOf(folder.Path() / "scene.obj", "Stones/Stone");
    ASSERT_EQ(clones.size(), 1u) << c.what;
    EXPECT_NEAR(clones[0].centre[0], c.keptX, 1e-3) << c.what;
    EXPECT_NEAR(clones[0].height, c.keptHeight, 1e-4) << c.what;
  }
}

// The centre of polygon `p` of the 4 x 4 grid of 400 x 400 units: rows run from +z towards -z.
std::array<double, 3> GridCentre(int p) {
  return {400.0 * ((p % 4 + 0.5) / 4 - 0.5), 0.0, 400.0 * (0.5 - (p / 4 + 0.5) / 4)};
}

std::string GridWithSelection(const std::string& polygons) {
  return R"({"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [400, 400], "segments": [4, 4]}},
     "tags": [{"type": "PolygonSelection", "name": "band", "polygons": )" +
         polygons + "}]}";
}

TEST(SceneTags, APolygonSelectionKeepsOnlyClonesOnItsPolygons) {
  struct Case {
    const char* polygons;
    bool invert;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {"[[0, 3]]", false, {0, 1, 2, 3}},
      {"[5, [14, 15]]", false, {5, 14, 15}},
      {"[[0, 3]]", true, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"[]", false, {}},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const ProgramRun run = RunScene(
        ScatterScene(GridWithSelection(c.polygons),
                     R"("SCATTER_DISTRIBUTION_SELECTION": "Ground.band", "SCATTER_USE_DISTRIBUTION_SELECTION": true,
                                 "SCATTER_INVERT_DISTRIBUTION_SELECTION": )" +
                         std::string(c.invert ? "true" : "false")),
        folder);
    ASSERT_EQ(run.exitCode, 0) << c.polygons << "\n" << run.err;
    const std::vector<Clone> clones = ClonesOf(folder.Path() / "scene.obj", "Stones/Stone");
    ASSERT_EQ(clones.size(), c.kept.size()) << c.polygons << (c.invert ? " inverted" : "");
    for (int p : c.kept) {
      const std::array<double, 3> centre = GridCentre(p);
      EXPECT_TRUE(std::any_of(clones.begin(), clones.end(),
                              [&centre](const Clone& clone) {
                                return std::hypot(clone.centre[0] - centre[0], clone.centre[2] - centre[2]) < 1e-3;
                              }))
          << c.polygons << ": no clone on polygon " << p;
    }
  }
}

// The flower grows its 200 grass plants only on the selected first row (z from 100 to 200), or, inverted,
// on the other rows; its blades lean less than 40 units beyond the row.
TEST(SceneTags, TheFlowerGrowsOnlyOnItsPolygonSelection) {
  for (const bool invert : {false, true}) {
    ScratchFolder folder;
    const ProgramRun run = RunScene(R"({"objects": [)" + GridWithSelection("[[0, 3]]") + R"(,
        {"type": "Bloomweave", "name": "Grass",
         "parameters": {"FLOWER_COUNT": 4, "FLOWER_COUNT_MULTIPLIER": 200, "FLOWER_STEM_PLANT_COUNT": 0,
                        "FLOWER_USE_DISTRIBUTION_OBJECT": true, "FLOWER_DISTRIBUTION_OBJECT": "Ground",
                        "FLOWER_USE_DISTRIBUTION_SELECTION": true, "FLOWER_DISTRIBUTION_SELECTION": "Ground.band",
                        "FLOWER_INVERT_DISTRIBUTION_SELECTION": )" +
                                        (invert ? "true" : "false") + "}}]}",
                                    folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = ReadObjects(folder.Path() / "scene.obj");
    ASSERT_EQ(objects.count("Grass"), 1u);
    const auto& points = objects.at("Grass")[0].points;
    ASSERT_FALSE(points.empty());
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(), [](const auto& a, const auto& b) { return a[2] < b[2]; });
    if (invert) {
      EXPECT_LT((*high)[2], 140.0);
      EXPECT_LT((*low)[2], -100.0);
    } else {
      EXPECT_GT((*low)[2], 60.0);
    }
  }
}

}  // namespace
}  // namespace vxhost
