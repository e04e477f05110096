// The flower's buttons as a user presses them by name from a scene: the wind bake of a bed of preset grass,
// written one file per frame in which the blades move from frame to frame, and a preset with its part
// materials.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Holds what two baked frames are compared by: the counts show whether the mesh stayed the same,
// and the vertex lines, kept as text, show whether it moved without parsing a coordinate.
struct ObjCounts {
  long long vertices = 0;
  long long faces = 0;
  std::string vertexText;
};

ObjCounts Read(const fs::path& obj) {
  ObjCounts counts;
  std::istringstream lines(ReadWholeFile(obj));
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The space after the letter keeps "vt" and "vn" lines out of the vertex count.
    if (line.rfind("v ", 0) == 0) {
      ++counts.vertices;
      // getline drops the line end, so it is put back to keep neighbouring vertices apart in the
      // text.
      counts.vertexText += line + "\n";
    }
    counts.faces += line.rfind("f ", 0) == 0 ? 1 : 0;
  }
  return counts;
}

TEST(FlowerWindBakeScene, TheBakedFlowerBedMovesFromFrameToFrame) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram(std::string("'") + VX_SCENE_DIR + "/flower_bed_wind_bake.json'", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<ObjCounts> frames;
  // Frames 0 to 6 give seven files, numbered with four digits: frame 3 is
  // flower_bed_wind_bake_0003.obj.
  for (int frame = 0; frame <= 6; ++frame) {
    char name[48];
    std::snprintf(name, sizeof name, "flower_bed_wind_bake_%04d.obj", frame);
    ASSERT_TRUE(fs::exists(folder.Path() / "out" / name)) << name;
    frames.push_back(Read(folder.Path() / "out" / name));
  }
  // The ground's 8 quads and the Long Grass preset's tufts, the same mesh at every frame.
  EXPECT_EQ(frames[0].faces, 8 + 14000);
  // Wind may move points but not add or drop any, so each frame is held to the counts of frame 0.
  for (const ObjCounts& frame : frames) {
    EXPECT_EQ(frame.faces, frames[0].faces);
    EXPECT_EQ(frame.vertices, frames[0].vertices);
  }
  // Each frame is compared with the one before it, which gives six comparisons; a bed that froze
  // between two frames would fail here even if it had moved earlier.
  for (std::size_t f = 1; f < frames.size(); ++f) EXPECT_NE(frames[f].vertexText, frames[f - 1].vertexText) << f;
}

ProgramRun RunSceneText(const std::string& text, const ScratchFolder& folder) {
  const fs::path scene = folder.Path() / "scene.json";
  std::FILE* file = std::fopen(scene.string().c_str(), "w");
  EXPECT_NE(file, nullptr);
  // An ASSERT cannot be used in a function that returns a value, so the failed open is recorded
  // above and an empty run is returned.
  if (file == nullptr) return {};
  std::fputs(text.c_str(), file);
  // Closing flushes the buffered text, so the whole scene is on disk before the program reads it.
  std::fclose(file);
  return RunHostProgram("'" + scene.string() + "'", folder.Path());
}

TEST(FlowerWindBakeScene, AnUnknownFlowerButtonIsReportedWithTheNearestNames) {
  ScratchFolder folder;
  const ProgramRun run = RunSceneText(R"({"objects": [{"type": "Bloomweave", "name": "F"}],
                                          "actions": [{"press": "FLOWER_BAKE_WINDS", "object": "F"}]})",
                                      folder);
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_NE(run.err.find("FLOWER_BAKE_WIND"), std::string::npos) << run.err;
}

TEST(FlowerWindBakeScene, APresetPressedByNameNamesTheObjectAndGivesItsGrassThePartMaterial) {
  ScratchFolder folder;
  const ProgramRun run = RunSceneText(R"({"objects": [{"type": "Bloomweave", "name": "F"}],
                       "actions": [{"press": "FLOWER_PRESET_SHORT_CUT_GRASS", "object": "F"}, {"evaluate": 0}]})",
                                      folder);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string obj = ReadWholeFile(folder.Path() / "out" / "scene.obj");
  // The leading line break ties the match to the start of a line.
  EXPECT_NE(obj.find("\no Short_Cut_Grass\n"), std::string::npos);
  EXPECT_NE(obj.find("\ng grass1\nusemtl Qv_Grass\n"), std::string::npos) << obj.substr(0, 400);
  const std::string mtl = ReadWholeFile(folder.Path() / "out" / "scene.mtl");
  // The mesh check above covers the grass only; the material library has to define all six parts.
  for (const char* name : {"Qv_Grass", "Qv_Stem", "Qv_Blade", "Qv_Leaf", "Qv_Stigma", "Qv_Petal"}) {
    EXPECT_NE(mtl.find(std::string("newmtl ") + name + "\n"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace vxhost
