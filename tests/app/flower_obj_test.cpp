// The flower generator end to end: the host program loads the real modules, builds the example scenes of a
// grass field and of flowering plants with every part on, and writes OBJ files that a third-party reader
// opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "obj_objects.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Groups(const std::string& obj) {
  const std::vector<std::string> groups = ObjLinesAfter(obj, "g ");
  return {groups.begin(), groups.end()};
}

long long Faces(const std::string& obj) {
  long long faces = 0;
  std::istringstream lines(obj);
  for (std::string line; std::getline(lines, line);) faces += line.rfind("f ", 0) == 0 ? 1 : 0;
  return faces;
}

// Runs a scene of the examples and answers the written OBJ text; checks it with `assimp info` when present.
std::string WriteScene(const std::string& scene, ScratchFolder& folder) {
  const ProgramRun run =
      RunHostProgram("'" + std::string(VX_SCENE_DIR) + "/" + scene + "' --out out/scene.obj", folder.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const fs::path obj = folder.Path() / "out" / "scene.obj";
  if (std::system("command -v assimp >/dev/null 2>&1") == 0) {
    const fs::path report = folder.Path() / "info.txt";
    const std::string command = "assimp info '" + obj.string() + "' >'" + report.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(report);
    EXPECT_TRUE(std::regex_search(ReadWholeFile(report), std::regex(R"(Faces:\s+[1-9])"))) << ReadWholeFile(report);
  }
  return ReadWholeFile(obj);
}

TEST(FlowerObj, AGrassFieldOnAGridWritesItsBladesAsTheGrassSelection) {
  ScratchFolder folder;
  const std::string obj = WriteScene("grass_field.json", folder);
  EXPECT_TRUE(Groups(obj).count("grass1"));
  // The ground's 400 quads and 400 plants of 12 blades of 20 quads.
  EXPECT_EQ(Faces(obj), 400 + 400 * 12 * 20);
}

TEST(FlowerObj, FloweringPlantsWithEveryPartOnWriteOneGroupPerPartSelection) {
  ScratchFolder folder;
  const std::string obj = WriteScene("flowering_plants.json", folder);
  const std::set<std::string> expected = {"stem",  "blade", "leaf",   "stigma",       "filament",
                                          "sepal", "petal", "branch", "branchStigma", "branchPetal"};
  EXPECT_EQ(Groups(obj), expected);
}

}  // namespace
}  // namespace vxhost

namespace vxhost {
namespace {

// The blades' rotation offset turns them by whole degrees: 12.7 writes what 12 writes, -12.7 what -12
// writes, and 13 turns them further.
TEST(FlowerObj, TheBladeRotationOffsetTurnsByWholeDegrees) {
  const auto written = [](const std::string& offset) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "scene.json")
        << R"({"objects": [{"type": "Bloomweave", "parameters": {"FLOWER_STEM_ENABLED": true, )"
           R"("FLOWER_BLADE_ENABLED": true, )"
           R"("FLOWER_BLADE_ROTATION_OFFSET": )" +
               offset + "}}]}";
    const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
    EXPECT_EQ(run.exitCode, 0) << offset << ": " << run.err;
    return ReadWholeFile(folder.Path() / "scene.obj");
  };
  const std::string twelve = written("12");
  EXPECT_EQ(written("12.7"), twelve);
  EXPECT_NE(written("13"), twelve);
  EXPECT_EQ(written("-12.7"), written("-12"));
}

}  // namespace
}  // namespace vxhost
