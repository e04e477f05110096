// The host program's timer steps by a fixed amount per call, so examples that draw from it (material
// names, new seeds) write the same bytes on every run; a scene may set where the timer starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// species.json draws from the timer too, but writes 1.9 GB: these two show the same on small files.
TEST(ReproducibleOutput, ExamplesThatDrawFromTheTimerWriteTheSameBytesTwice) {
  for (const char* name : {"tree_pack", "blossom_bush"}) {
    ScratchFolder folder;
    const std::string scene = std::string("'") + VX_SCENE_DIR + "/" + name + ".json'";
    for (const char* out : {"first", "second"}) {
      const ProgramRun run = RunHostProgram(scene + " --out " + out + "/scene.obj", folder.Path());
      ASSERT_EQ(run.exitCode, 0) << name << "\n" << run.err;
    }
    for (const char* file : {"scene.obj", "scene.mtl"}) {
      const std::string first = ReadWholeFile(folder.Path() / "first" / file);
      EXPECT_FALSE(first.empty()) << name << " " << file;
      EXPECT_TRUE(first == ReadWholeFile(folder.Path() / "second" / file)) << name << " " << file;
    }
  }
}

// The bark material of the tree pack carries the timer in its name: the scene's start, then a step later.
TEST(ReproducibleOutput, TheSceneSetsWhereTheTimerStartsAndHowItSteps) {
  ScratchFolder folder;
  std::ifstream in(std::string(VX_SCENE_DIR) + "/tree_pack.json");
  std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  scene.insert(scene.find('{') + 1, R"("document": {"timer_start": 77000, "timer_step": 0},)");
  std::ofstream(folder.Path() / "scene.json") << scene;
  const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string mtl = ReadWholeFile(folder.Path() / "scene.mtl");
  EXPECT_TRUE(std::regex_search(mtl, std::regex("newmtl VA-bark-16-77000\n"))) << mtl;
}

}  // namespace
}  // namespace vxhost
