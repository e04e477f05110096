// The flower generator end to end: the host program loads the real modules, builds the example scenes of a
// grass field and of flowering plants, each textured by its preset, and flowering plants with every part on,
// and writes OBJ files that a third-party reader opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

// Runs a scene file and answers the written OBJ text; checks it with `assimp info` when present.
std::string WriteSceneFile(const fs::path& scene, ScratchFolder& folder) {
  const ProgramRun run = RunHostProgram("'" + scene.string() + "' --out out/scene.obj", folder.Path());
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

std::string WriteScene(const std::string& scene, ScratchFolder& folder) {
  return WriteSceneFile(fs::path(VX_SCENE_DIR) / scene, folder);
}

// The material each group of the OBJ uses.
std::map<std::string, std::string> GroupMaterials(const std::string& obj) {
  std::map<std::string, std::string> materials;
  std::istringstream lines(obj);
  std::string group;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("g ")) group = line.substr(2);
    if (line.starts_with("usemtl ")) materials[group] = line.substr(7);
  }
  return materials;
}

// The colour image each material of the MTL names ("" for none).
std::map<std::string, std::string> ColourImages(const std::string& mtl) {
  std::map<std::string, std::string> images;
  std::istringstream lines(mtl);
  std::string material;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("newmtl ")) images[material = line.substr(7)];
    if (line.starts_with("map_Kd ")) images[material] = line.substr(7);
  }
  return images;
}

// Each part group takes the flower's part material, and that material the preset's image for the part,
// copied beside the MTL.
void ExpectPresetImages(const ScratchFolder& folder, const std::string& obj,
                        const std::map<std::string, std::pair<std::string, std::string>>& expected) {
  const std::map<std::string, std::string> groups = GroupMaterials(obj);
  const std::map<std::string, std::string> images = ColourImages(ReadWholeFile(folder.Path() / "out" / "scene.mtl"));
  for (const auto& [group, materialAndImage] : expected) {
    SCOPED_TRACE(group);
    ASSERT_TRUE(groups.count(group));
    EXPECT_EQ(groups.at(group), materialAndImage.first);
    ASSERT_TRUE(images.count(materialAndImage.first));
    const std::string image = images.at(materialAndImage.first);
    EXPECT_EQ(image, "scene_textures/" + materialAndImage.second);
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "out" / image));
  }
}

TEST(FlowerObj, TheGrassFieldScattersThePresetsTuftsOnAGridTexturedByIt) {
  ScratchFolder folder;
  const std::string obj = WriteScene("grass_field.json", folder);
  EXPECT_EQ(Groups(obj), (std::set<std::string>{"Ground", "grass1"}));
  // The ground's 36 quads and the preset's 85 tufts of 384 polygons.
  EXPECT_EQ(Faces(obj), 36 + 85 * 384);
  ExpectPresetImages(folder, obj, {{"grass1", {"Qv_Grass", "grass5.jpg"}}});
}

TEST(FlowerObj, TheFloweringPlantsAreTexturedPartByPartByTheirPreset) {
  ScratchFolder folder;
  const std::string obj = WriteScene("flowering_plants.json", folder);
  ExpectPresetImages(folder, obj,
                     {{"grass1", {"Qv_Grass", "grass77.jpg"}},
                      {"stem", {"Qv_Stem", "grass67.jpg"}},
                      {"sepal", {"Qv_Stem", "grass67.jpg"}},
                      {"leaf", {"Qv_Leaf", "grass52.jpg"}},
                      {"stigma", {"Qv_Stigma", "petal25.jpg"}},
                      {"filament", {"Qv_Stigma", "petal25.jpg"}},
                      {"petal", {"Qv_Petal", "petal39.jpg"}}});
  // The preset builds no stem blades: their material stays plain.
  EXPECT_EQ(ColourImages(ReadWholeFile(folder.Path() / "out" / "scene.mtl")).at("Qv_Blade"), "");
}

TEST(FlowerObj, FloweringPlantsWithEveryPartOnWriteOneGroupPerPartSelection) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "plants.json") << R"({"objects": [{"type": 1034620, "name": "Flowers",
     "parameters": {"FLOWER_GRASS1_ENABLED": false, "FLOWER_STEM_PLANT_COUNT": 3, "FLOWER_STEM_DISC_RADIUS": 1.0,
                    "FLOWER_STEM_ENABLED": true, "FLOWER_BLADE_ENABLED": true, "FLOWER_LEAF_ENABLED": true,
                    "FLOWER_STIGMA_ENABLED": true, "FLOWER_FILAMENT_ENABLED": true, "FLOWER_SEPAL_ENABLED": true,
                    "FLOWER_PETAL_ENABLED": true, "FLOWER_BRANCH_ENABLED": true, "FLOWER_SUBBRANCH_ENABLED": true,
                    "FLOWER_SUBBRANCH_COUNT": 2, "FLOWER_SUBBRANCH_PER_NODE": 1,
                    "FLOWER_BRANCH_LEAF_ENABLED": true, "FLOWER_BRANCH_STIGMA_ENABLED": true,
                    "FLOWER_BRANCH_FILAMENT_ENABLED": true, "FLOWER_BRANCH_PETAL_ENABLED": true}}]})";
  const std::string obj = WriteSceneFile(folder.Path() / "plants.json", folder);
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
