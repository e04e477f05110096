// A scene's camera, seen by the loaded scatter: the document's view looks through the first camera or the
// one the document names, and the scatter's camera cull and distance cull test against it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "portable_math/portable_math.h"
#include "obj_objects.h"
#include "program_runner.h"

namespace vxhost {
namespace {

// A cube of edge 10 centred on the origin, so the mean of a clone's eight corners is the place the
// clone was put.
constexpr const char* kCubeObj =
    "v -5 -5 -5\nv 5 -5 -5\nv 5 5 -5\nv -5 5 -5\nv -5 -5 5\nv 5 -5 5\nv 5 5 5\nv -5 5 5\n"
    "f 1 2 3 4\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n";
// Has to equal the SCATTER_VIEW_THRESHOLD written into the scene below, or the expected set no
// longer matches the scatter's settings.
constexpr double kViewThreshold = 0.3;

struct Camera {
  std::array<double, 3> position;
  double heading;  // degrees about Y; 0 looks along +z
};
// The cameras face each other from beyond opposite edges of the ground, which spans -200 to 200 in
// x and z.
constexpr Camera kFront{{0.0, 50.0, -300.0}, 0.0};
constexpr Camera kBack{{0.0, 50.0, 300.0}, 180.0};

// Whether the camera keeps a clone at `w`: within the threshold of its view axis sideways and not behind
// it (measured in the ground plane; the height only shortens the direction), and within `distance`.
bool InView(const Camera& camera, const std::array<double, 3>& w, double distance) {
  const double h = camera.heading * std::numbers::pi / 180.0;
  std::array<double, 3> u{w[0] - camera.position[0], w[1] - camera.position[1], w[2] - camera.position[2]};
  const double length = std::hypot(u[0], u[1], u[2]);
  // At unit length the sideways part no longer depends on distance. From kFront, a clone at (-50,
  // 0, -50) is 259.8 away and 0.19 sideways, so it is kept; one at (-150, 0, -150) is 0.69
  // sideways and dropped.
  for (double& c : u) c /= length;
  // Turns the direction into the camera's axes. At heading 180 this gives -u[0] sideways and -u[2]
  // ahead, so kBack looks along -z.
  const double sideways = portable::Cos(h) * u[0] - portable::Sin(h) * u[2];
  const double ahead = portable::Sin(h) * u[0] + portable::Cos(h) * u[2];
  return std::abs(sideways) <= kViewThreshold && ahead >= -0.05 && length <= distance;
}

// The heading goes into the second rotation value, in degrees, as the scene file takes it.
std::string CameraObject(const char* name, const Camera& c) {
  return std::string(R"({"type": "Camera", "name": ")") + name + R"(", "field_of_view": 60, "position": [)" +
         std::to_string(c.position[0]) + ", " + std::to_string(c.position[1]) + ", " + std::to_string(c.position[2]) +
         R"(], "rotation": [0, )" + std::to_string(c.heading) + ", 0]}";
}

TEST(SceneCamera, TheScatterKeepsOnlyClonesInTheViewOfTheDocumentsCamera) {
  struct Case {
    const char* what;
    const char* documentCamera;  // empty: the first camera of the scene
    Camera seen;
    double distanceLimit;  // 0: no distance cull
  };
  // The cameras keep different clones, so using the wrong one shows: kFront drops the row at z =
  // -150 and kBack the row at z = 150. The limit of 420 takes two more from kFront's six, those at
  // x = -50 and 50 in the far row, about 455 away.
  const Case cases[] = {
      {"the first camera", "", kFront, 0.0},
      {"the camera the document names", "Back", kBack, 0.0},
      {"the first camera, with a distance cull", "", kFront, 420.0},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "cube.obj") << kCubeObj;
    const std::string document =
        *c.documentCamera != '\0' ? std::string(R"("document": {"camera": ")") + c.documentCamera + R"("}, )" : "";
    const std::string distance =
        c.distanceLimit > 0.0
            ? R"("SCATTER_DISTANCE_CULL": true, "SCATTER_DISTANCE_LIMIT": )" + std::to_string(c.distanceLimit) + ", "
            : "";
    // Both cameras are in every scene with Front ahead of Back, so only the document's key can
    // make Back the view.
    std::ofstream(folder.Path() / "scene.json") << "{" + document + R"("objects": [
        {"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [400, 400], "segments": [4, 4]}}},
        )" + CameraObject("Front", kFront) + ", " + CameraObject("Back", kBack) +
                                                       R"(,
        {"type": "Scatterlace", "name": "Stones",
         "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground", "SCATTER_DISTRIBUTION_MODE": 10078,
                        "SCATTER_OUTPUT_MODE": 10181, "SCATTER_CAMERA_CULL": true, )" +
                                                       distance +
                                                       R"("SCATTER_VIEW_THRESHOLD": 0.3},
         "children": [{"type": "Polygon", "name": "Stone", "geometry": {"obj": "cube.obj"}}]}]})";
    const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
    ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.err;

    std::vector<std::array<double, 3>> kept;  // clone centres
    for (const auto& [name, copies] : ReadObjects(folder.Path() / "scene.obj")) {
      if (!name.starts_with("Stones/Stone_")) continue;
      std::array<double, 3> sum{};
      // Averages the points of the first object of this name into the clone's centre.
      for (const auto& p : copies[0].points) {
        for (int a = 0; a < 3; ++a) sum[a] += p[a] / static_cast<double>(copies[0].points.size());
      }
      kept.push_back(sum);
    }
    std::size_t expected = 0;
    for (int p = 0; p < 16; ++p) {
      // Polygons run along x first, then from +z towards -z, each 100 wide: polygon 0 is centred
      // at (-150, 0, 150) and polygon 5 at (-50, 0, 50).
      const std::array<double, 3> centre{400.0 * ((p % 4 + 0.5) / 4 - 0.5), 0.0, 400.0 * (0.5 - (p / 4 + 0.5) / 4)};
      const bool seen = InView(c.seen, centre, c.distanceLimit > 0.0 ? c.distanceLimit : 1e300);
      expected += seen ? 1 : 0;
      // Compared in the ground plane only, so a clone's height plays no part in the match.
      const bool written = std::any_of(kept.begin(), kept.end(), [&centre](const auto& k) {
        return std::hypot(k[0] - centre[0], k[2] - centre[2]) < 1e-3;
      });
      EXPECT_EQ(written, seen) << c.what << ": polygon " << p;
    }
    // A cull that keeps all or nothing would prove little, so each case must expect some of both.
    EXPECT_GT(expected, 0u) << c.what;
    EXPECT_LT(expected, 16u) << c.what;
    // Catches clones written twice or away from every polygon centre, which the loop above cannot
    // see.
    EXPECT_EQ(kept.size(), expected) << c.what;
  }
}

}  // namespace
}  // namespace vxhost
