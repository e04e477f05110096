// The rock end to end: the host program builds a rock whose material button gave it a texture tag projected
// by its texture coordinates, and the OBJ carries those coordinates for every corner of every face.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "program_runner.h"

namespace vxhost {
namespace {

TEST(RockObj, ARockWithItsMaterialGivesEveryFaceCornerATextureCoordinate) {
  ScratchFolder folder;
  {
    std::ofstream scene(folder.Path() / "scene.json");
    scene << R"({"objects": [{"type": "Rock", "name": "Pebble", "parameters": {"ROCK_RENDER_SUBDIVISION": 1}}],
                 "actions": [{"press": "ROCK_CREATE_MATERIALS", "object": "Pebble"}]})";
  }
  const ProgramRun run = RunHostProgram("scene.json --out out/scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string obj = ReadWholeFile(folder.Path() / "out" / "scene.obj");

  long long uvs = 0;
  long long faces = 0;
  bool everyCornerHasItsCoordinate = true;
  bool coordinatesOnTheImage = true;
  std::istringstream lines(obj);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "vt") {
      double u = NAN;
      double v = NAN;
      fields >> u >> v;
      ++uvs;
      coordinatesOnTheImage &= u >= -0.25 && u <= 1.25 && v >= 0.0 && v <= 1.0;
    } else if (kind == "f") {
      ++faces;
      for (std::string corner; fields >> corner;) {
        const std::size_t slash = corner.find('/');
        everyCornerHasItsCoordinate &= slash != std::string::npos && slash + 1 < corner.size() &&
                                       std::stoll(corner.substr(slash + 1)) <= uvs;
      }
    }
  }
  EXPECT_EQ(faces, 6 * 10 * 10);
  EXPECT_GT(uvs, 0);
  EXPECT_LT(uvs, 4 * faces);  // the corners share their coordinates, each written once
  EXPECT_TRUE(everyCornerHasItsCoordinate);
  EXPECT_TRUE(coordinatesOnTheImage);
  EXPECT_NE(obj.find("usemtl Vx_Rock\n"), std::string::npos);
  EXPECT_NE(ReadWholeFile(folder.Path() / "out" / "scene.mtl").find("map_Kd "), std::string::npos);
}

}  // namespace
}  // namespace vxhost
