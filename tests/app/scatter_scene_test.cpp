// A scatter scene end to end: every clone the summary counts is an object of the OBJ, in the colour
// material of its clone, and a third-party reader finds them all.
#include <gtest/gtest.h>

#include <cstdlib>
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
  const fs::path report = folder.Path() / "info.txt";
  const std::string command = "assimp info '" + (folder.Path() / "scatter.obj").string() + "' >'" + report.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(report);
  std::smatch meshes;
  const std::string info = ReadWholeFile(report);
  ASSERT_TRUE(std::regex_search(info, meshes, std::regex(R"(Meshes:\s+(\d+))"))) << info;
  EXPECT_EQ(std::stoll(meshes[1]), clones + 1);
}

}  // namespace
}  // namespace vxhost
