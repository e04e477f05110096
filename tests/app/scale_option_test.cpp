// --scale moves every written point and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/program_runner.h"

namespace vxhost {
namespace {

// Both runs write a file called scene.obj, in separate folders, so text derived from the file's
// name stays equal between them.
TEST(ScaleOption, EveryPointIsTimesTheScaleAndTheRestOfTheFileStays) {
  ScratchFolder folder;
  const std::string scene = std::string("'") + VX_SCENE_DIR + "/rocks.json'";
  ASSERT_EQ(RunHostProgram(scene + " --out plain/scene.obj", folder.Path()).exitCode, 0);
  const ProgramRun scaled = RunHostProgram(scene + " --out metres/scene.obj --scale 0.01", folder.Path());
  ASSERT_EQ(scaled.exitCode, 0) << scaled.err;
  std::istringstream plain(ReadWholeFile(folder.Path() / "plain/scene.obj"));
  std::istringstream metres(ReadWholeFile(folder.Path() / "metres/scene.obj"));
  long long points = 0;
  for (std::string a, b; std::getline(plain, a);) {
    ASSERT_TRUE(std::getline(metres, b));
    // The space in the prefix leaves out lines such as vn and vt, so normals and texture
    // coordinates must match unscaled.
    if (!a.starts_with("v ")) {
      EXPECT_EQ(b, a);
      continue;
    }
    ++points;
    std::istringstream pa(a.substr(2));
    std::istringstream pb(b.substr(2));
    // The tolerance grows with the coordinate: for x = 250, y has to lie within 2.5e-6 of 2.5.
    for (int axis = 0; axis < 3; ++axis) {
      double x = 0;
      double y = 0;
      pa >> x;
      pb >> y;
      // Both are written to nine significant digits.
      ASSERT_NEAR(y, 0.01 * x, 1e-8 * std::max(1.0, std::abs(x))) << a << " | " << b;
    }
  }
  // Without this, a file with no points would pass.
  EXPECT_GT(points, 1000);
}

}  // namespace
}  // namespace vxhost
