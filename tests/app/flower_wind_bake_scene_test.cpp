// The flower's wind bake as a user runs it: the host program presses the bake button by its name on a
// flower bed and writes one file per frame, in which the blades move from frame to frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

struct ObjCounts {
  long long vertices = 0;
  long long faces = 0;
  std::string vertexText;
};

ObjCounts Read(const fs::path& obj) {
  ObjCounts counts;
  std::istringstream lines(ReadWholeFile(obj));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("v ", 0) == 0) {
      ++counts.vertices;
      counts.vertexText += line + "\n";
    }
    counts.faces += line.rfind("f ", 0) == 0 ? 1 : 0;
  }
  return counts;
}

TEST(FlowerWindBakeScene, TheBakedFlowerBedMovesFromFrameToFrame) {
  ScratchFolder folder;
  const ProgramRun run =
      RunHostProgram(std::string("'") + VX_SCENE_DIR + "/flower_bed_wind_bake.json'", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<ObjCounts> frames;
  for (int frame = 0; frame <= 6; ++frame) {
    char name[48];
    std::snprintf(name, sizeof name, "flower_bed_wind_bake_%04d.obj", frame);
    ASSERT_TRUE(fs::exists(folder.Path() / "out" / name)) << name;
    frames.push_back(Read(folder.Path() / "out" / name));
  }
  // The ground's 8 quads and 40 plants of 6 blades of 20 quads, the same mesh at every frame.
  EXPECT_EQ(frames[0].faces, 8 + 40 * 6 * 20);
  for (const ObjCounts& frame : frames) {
    EXPECT_EQ(frame.faces, frames[0].faces);
    EXPECT_EQ(frame.vertices, frames[0].vertices);
  }
  for (std::size_t f = 1; f < frames.size(); ++f) EXPECT_NE(frames[f].vertexText, frames[f - 1].vertexText) << f;
}

TEST(FlowerWindBakeScene, AnUnknownFlowerButtonIsReportedWithTheNearestNames) {
  ScratchFolder folder;
  const fs::path scene = folder.Path() / "scene.json";
  std::FILE* file = std::fopen(scene.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs(R"({"objects": [{"type": "Bloomweave", "name": "F"}],
                 "actions": [{"press": "FLOWER_BAKE_WINDS", "object": "F"}]})",
             file);
  std::fclose(file);
  const ProgramRun run = RunHostProgram("'" + scene.string() + "'", folder.Path());
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("FLOWER_BAKE_WIND"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vxhost
