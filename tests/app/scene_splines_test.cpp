// Spline settings from a scene: knots reach the build, the default curve written whole builds what the
// default builds, and knots that are not a curve's are bad scenes naming the knot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app_error.h"
#include "program_runner.h"

namespace vxhost {
namespace {

// A one-level tree with `profile` as its trunk profile (none: the default); answers the run.
ProgramRun TreeWithProfile(const std::string& profile, ScratchFolder& folder) {
  const std::string setting = profile.empty() ? "" : R"(, "TREE_PROFILE_SPLINE": )" + profile;
  std::ofstream(folder.Path() / "scene.json")
      << R"({"objects": [{"type": "Verdanix", "name": "T", "parameters": {"TREE_LEVEL_COUNT": 1)" + setting + "}}]}";
  return RunHostProgram("scene.json --out scene.obj", folder.Path());
}

std::string WrittenTree(const std::string& profile) {
  ScratchFolder folder;
  const ProgramRun run = TreeWithProfile(profile, folder);
  EXPECT_EQ(run.exitCode, 0) << profile << ": " << run.err;
  return ReadWholeFile(folder.Path() / "scene.obj");
}

TEST(SceneSplines, AProfileSetFromTheSceneShapesTheTrunk) {
  // The tree's default trunk profile, as --dump-defaults writes it.
  const std::string defaultProfile =
      R"([{"x": 0.0, "y": 1.0, "flags": 5, "left": [0.0, 0.0, 0.0], "right": [0.02, -0.1, 0.0]},
          {"x": 0.15, "y": 0.65, "flags": 5, "left": [-0.1, 0.1, 0.0], "right": [0.1, -0.1, 0.0]},
          {"x": 1.0, "y": 0.43, "flags": 5, "left": [-0.1, 0.0, 0.0], "right": [0.0, 0.0, 0.0]}])";
  const std::string byDefault = WrittenTree("");
  ASSERT_FALSE(byDefault.empty());
  EXPECT_EQ(WrittenTree(defaultProfile), byDefault);
  EXPECT_NE(WrittenTree("[[0, 0.2], [1, 0.2]]"), byDefault);
}

TEST(SceneSplines, KnotsThatAreNotACurvesAreBadScenes) {
  struct Case {
    const char* what;
    std::string profile;
    std::string message;
  };
  const Case cases[] = {
      {"a number", "0.5", "TREE_PROFILE_SPLINE is spline and needs a list of knots"},
      {"a knot of three numbers", "[[0, 1, 2]]",
       "TREE_PROFILE_SPLINE[0]: a knot of TREE_PROFILE_SPLINE is [x, y] or {\"x\": X"},
      {"a knot with an unknown key", R"([{"x": 0, "y": 1, "bias": 2}])", "not {\"bias\":2,\"x\":0,\"y\":1}"},
      {"a tangent of two numbers", R"([{"x": 0, "y": 1, "left": [0, 1]}])", "a knot of TREE_PROFILE_SPLINE is"},
      {"a knot beyond x 1", "[[0, 1], [1.5, 1]]",
       "TREE_PROFILE_SPLINE[1]: the knots of TREE_PROFILE_SPLINE lie at x 0 .. 1, not 1.5"},
      {"flags that are not whole", R"([{"x": 0, "y": 1, "flags": 0.5}])", "a knot of TREE_PROFILE_SPLINE is"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const ProgramRun run = TreeWithProfile(c.profile, folder);
    EXPECT_EQ(run.exitCode, kExitScene) << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
  }
}

}  // namespace
}  // namespace vxhost
