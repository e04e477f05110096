// A scatter scene end to end: every clone the summary counts is an object of the OBJ, in the colour
// material of its clone, and a third-party reader finds them all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

long long CountLinesStartingWith(const std::string& text, const std::string& start) {
  long long count = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) count += line.rfind(start, 0) == 0 ? 1 : 0;
  return count;
}

// The mesh count `assimp info` reports for a file.
long long AssimpMeshes(const fs::path& obj) {
  const fs::path report = obj.parent_path() / "info.txt";
  const std::string command = "assimp info '" + obj.string() + "' >'" + report.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(report);
  std::smatch meshes;
  const std::string info = ReadWholeFile(report);
  if (!std::regex_search(info, meshes, std::regex(R"(Meshes:\s+(\d+))"))) return -1;
  return std::stoll(meshes[1]);
}

TEST(ScatterScenes, EveryCloneOfTheSummaryIsAnObjectOfTheObj) {
  ScratchFolder folder;
  const ProgramRun run =
      RunHostProgram(std::string("'") + VX_SCENE_DIR + "/scatter_hill.json' --out scatter.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::smatch row;
  ASSERT_TRUE(std::regex_search(run.out, row, std::regex(R"(\nStones\s+Scatterlace\s+(\d+)\s+(\d+)\s+(\d+))")))
      << run.out;
  const long long clones = std::stoll(row[1]);
  EXPECT_GT(clones, 250);
  EXPECT_LE(clones, 300);

  const std::string obj = ReadWholeFile(folder.Path() / "scatter.obj");
  EXPECT_EQ(CountLinesStartingWith(obj, "o "), clones + 1);  // the clones and the hill
  // Clones are numbered per scatter, not per child: one clone is the first.
  const std::regex first(R"(\no (Stone|Block|Slab)_1\n)");
  EXPECT_EQ(std::distance(std::sregex_iterator(obj.begin(), obj.end(), first), std::sregex_iterator()), 1);
  EXPECT_EQ(CountLinesStartingWith(obj, "usemtl clone_"), clones);
  const std::string mtl = ReadWholeFile(folder.Path() / "scatter.mtl");
  EXPECT_GT(CountLinesStartingWith(mtl, "newmtl clone_"), 1);  // hue-jittered colours

  if (std::system("command -v assimp >/dev/null 2>&1") != 0) GTEST_SKIP() << "assimp is missing";
  EXPECT_EQ(AssimpMeshes(folder.Path() / "scatter.obj"), clones + 1);
}

// Along a path (the object list) and thinned by slope, height and view tests: the reader finds as many
// objects as the summary's meshes column counts.
TEST(ScatterScenes, PathAndFilterScenesWriteWhatTheSummaryCounts) {
  for (const char* name : {"scatter_path", "scatter_filters"}) {
    ScratchFolder folder;
    const ProgramRun run =
        RunHostProgram(std::string("'") + VX_SCENE_DIR + "/" + name + ".json' --out scene.obj", folder.Path());
    ASSERT_EQ(run.exitCode, 0) << name << "\n" << run.err;
    long long meshes = 0;
    const std::regex row(R"(\n\S+\s+(Polygon|Scatterlace)\s+(\d+))");
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), row); it != std::sregex_iterator(); ++it) {
      meshes += std::stoll((*it)[2]);
    }
    EXPECT_GT(meshes, 20) << run.out;
    const std::string obj = ReadWholeFile(folder.Path() / "scene.obj");
    EXPECT_EQ(CountLinesStartingWith(obj, "o "), meshes) << name;
    if (std::system("command -v assimp >/dev/null 2>&1") != 0) continue;
    EXPECT_EQ(AssimpMeshes(folder.Path() / "scene.obj"), meshes) << name;
  }
}

// A tree as the scatter's child, beside a rock: each clone of the tree is written with its trunk, branches
// and leaves, and the program has nothing to warn of (a tree placed nothing, with the missing-module hint).
TEST(ScatterScenes, ATreeChildIsWrittenWholeAtEveryClone) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "grove.json") << R"({"objects": [
      {"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [4000, 4000], "segments": [4, 4]}}},
      {"type": "Scatterlace", "name": "Grove",
       "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground", "SCATTER_COUNT": 4, "SCATTER_SEED": 5},
       "children": [{"type": "Verdanix", "name": "Oak"}, {"type": "Rock", "name": "Boulder"}]}]})";
  const ProgramRun run = RunHostProgram("grove.json --out grove.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
  std::smatch row;
  ASSERT_TRUE(std::regex_search(run.out, row, std::regex(R"(\nGrove\s+Scatterlace\s+(\d+)\s+(\d+))"))) << run.out;
  const std::string obj = ReadWholeFile(folder.Path() / "grove.obj");
  // A tree's clone is its trunk with the branches and the leaves; a rock's is one mesh.
  const long long trees = CountLinesStartingWith(obj, "o Branches_");
  EXPECT_EQ(CountLinesStartingWith(obj, "o Leaves_"), trees);
  EXPECT_GT(trees, 0);
  EXPECT_LT(trees, 4) << "the rock has clones too";
  const long long meshes = std::stoll(row[1]);
  EXPECT_EQ(meshes, trees * 3 + (4 - trees)) << run.out;
  EXPECT_EQ(CountLinesStartingWith(obj, "o "), meshes + 1);  // the clones' meshes and the ground
}

}  // namespace
}  // namespace vxhost
