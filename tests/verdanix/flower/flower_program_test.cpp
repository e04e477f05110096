// The flower object as a user of the host program meets it: described, dumped, and made by a scene.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/program_runner.h"

namespace verdanix {
namespace {

using vxhost::ProgramRun;
using vxhost::RunHostProgram;
using vxhost::ScratchFolder;

// Runs the host program with a describe command and looks for sample lines of different kinds:
// plain values, a vector, a spline, a link and a button.
TEST(FlowerProgram, DescribeListsEveryParameterAndThePresetButtons) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--describe Bloomweave", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The line break at the end of each string pins the whole value; without it, default=1234 would
  // also match default=12345.
  for (const char* line : {"description ograss\n", "10285 FLOWER_SEED int32 parent=12001 default=1234\n",
                           "10411 FLOWER_PREVIEW_COLOR vector parent=12004 default=0.8,1,0.3\n",
                           "10113 FLOWER_PETAL_PROFILE spline parent=12017 default=set\n",
                           "10682 FLOWER_DISTRIBUTION_OBJECT link parent=12002\n",
                           "10714 FLOWER_PRESET_ROSES_YELLOW bitmap-button parent=802 label=\"Roses Yellow\"\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST(FlowerProgram, DumpDefaultsShowsANewObjectsContainer) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--dump-defaults 1034620", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The comma after a value does the same job here, so 1234 cannot match the start of a longer
  // number.
  for (const char* line : {"\"type\": \"Bloomweave\"", "\"FLOWER_SEED\": 1234,", "\"FLOWER_GRASS1_ENABLED\": true,",
                           "\"FLOWER_STEM_ENABLED\": false,"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
  // The distribution switch starts absent.
  EXPECT_EQ(run.out.find("FLOWER_USE_DISTRIBUTION"), std::string::npos);
}

// One object is named by type name and the other by numeric id, so both ways of choosing a type
// are covered in one run. File names are relative to the scratch folder handed to the program.
TEST(FlowerProgram, ASceneMakesFlowersByNameOrIdAndSetsTheirSettingsByName) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json") << R"({"objects": [
      {"type": "Bloomweave", "name": "Meadow", "parameters": {"FLOWER_SEED": 77, "FLOWER_SCALE": 2.5}},
      {"type": 1034620, "name": "Tuft", "parameters": {"FLOWER_WIND_ANIMATE": true}}]})";
  const ProgramRun run = RunHostProgram("scene.json --out out/scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("Meadow"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Tuft"), std::string::npos) << run.out;

  // A parameter name the type does not have must end the run with a nonzero exit code instead of
  // being passed over.
  std::ofstream(folder.Path() / "bad.json")
      << R"({"objects": [{"type": "Bloomweave", "parameters": {"FLOWER_SEEDS": 77}}]})";
  const ProgramRun bad = RunHostProgram("bad.json --out out/bad.obj", folder.Path());
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_NE(bad.err.find("FLOWER_SEED"), std::string::npos) << bad.err;  // named among the nearest
}

}  // namespace
}  // namespace verdanix
