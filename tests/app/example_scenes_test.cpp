// The example scenes and the default scene, run end to end through the real modules; every OBJ written
// is opened by a third-party reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

bool HaveAssimp() { return std::system("command -v assimp >/dev/null 2>&1") == 0; }

// Files larger than this are checked line by line here instead: the third-party reader takes minutes
// and several GB for the largest example (the same writer wrote the smaller files it opens).
constexpr std::uintmax_t kMaxBytesForTheReader = std::uintmax_t{64} << 20;

struct ObjCounts {
  long long points = 0;
  long long uvs = 0;
  long long triangles = 0;   // a quad counts two
  long long badCorners = 0;  // face corners naming a point or texture coordinate not written before
};

ObjCounts CountObj(const fs::path& path) {
  ObjCounts counts;
  std::ifstream lines(path);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("v ")) ++counts.points;
    if (line.starts_with("vt ")) ++counts.uvs;
    if (!line.starts_with("f ")) continue;
    std::istringstream fields(line.substr(2));
    int corners = 0;
    for (std::string corner; fields >> corner; ++corners) {
      const long long point = std::stoll(corner);
      const std::size_t slash = corner.find('/');
      const long long uv = slash == std::string::npos ? 1 : std::stoll(corner.substr(slash + 1));
      if (point < 1 || point > counts.points || uv < 1 || uv > std::max(counts.uvs, 1LL)) ++counts.badCorners;
    }
    counts.triangles += corners - 2;
  }
  return counts;
}

// `assimp info` must open the file and find the triangles it holds.
void ExpectThirdPartyReaderOpens(const fs::path& obj) {
  const ObjCounts counts = CountObj(obj);
  if (counts.triangles == 0) {
    // A file of empty objects is valid OBJ, but the reader refuses a scene without a mesh.
    EXPECT_EQ(counts.points, 0) << obj;
    return;
  }
  const fs::path report = obj.parent_path() / (obj.filename().string() + ".info");
  const std::string command = "assimp info '" + obj.string() + "' >'" + report.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << obj << "\n" << ReadWholeFile(report);
  std::smatch faces;
  const std::string text = ReadWholeFile(report);
  ASSERT_TRUE(std::regex_search(text, faces, std::regex(R"(Faces:\s+(\d+))"))) << text;
  EXPECT_EQ(std::stoll(faces[1]), counts.triangles) << obj;
  fs::remove(report);
}

std::vector<fs::path> WrittenObjFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".obj") files.push_back(entry.path());
  }
  return files;
}

TEST(ExampleScenes, EachRunsAndWritesFilesAThirdPartyReaderOpens) {
  const bool assimp = HaveAssimp();
  std::vector<fs::path> scenes;
  for (const auto& entry : fs::directory_iterator(VX_SCENE_DIR)) {
    if (entry.path().extension() == ".json") scenes.push_back(entry.path());
  }
  ASSERT_FALSE(scenes.empty());
  for (const fs::path& scene : scenes) {
    ScratchFolder folder;
    const ProgramRun run = RunHostProgram("'" + scene.string() + "' --out result/scene.obj", folder.Path());
    ASSERT_EQ(run.exitCode, 0) << scene << "\n" << run.err;
    EXPECT_NE(run.out.find(" result/scene"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(folder.Path() / "result" / "scene.mtl")) << scene;
    const std::vector<fs::path> objs = WrittenObjFiles(folder.Path());
    EXPECT_FALSE(objs.empty()) << scene;
    for (const fs::path& obj : objs) {
      EXPECT_EQ(CountObj(obj).badCorners, 0) << obj;
      if (assimp && fs::file_size(obj) <= kMaxBytesForTheReader) ExpectThirdPartyReaderOpens(obj);
    }
  }
  if (!assimp) GTEST_SKIP() << "assimp (Debian package assimp-utils) is missing: the OBJ files were not opened";
}

TEST(ExampleScenes, AFrameRangeWritesOneNumberedFilePerFrame) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram(std::string("'") + VX_SCENE_DIR + "/wind_bake.json'", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (int frame = 0; frame <= 12; ++frame) {
    char name[32];
    std::snprintf(name, sizeof name, "wind_bake_%04d.obj", frame);
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / name)) << name;
  }
  EXPECT_EQ(WrittenObjFiles(folder.Path()).size(), 13u);
}

TEST(ExampleScenes, WithNoSceneTheDefaultTreeIsWrittenWhereTheSummarySays) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder.Path() / "out" / "default.obj"));
  EXPECT_TRUE(fs::exists(folder.Path() / "out" / "default.mtl"));
  EXPECT_NE(run.out.find("wrote out/default.obj"), std::string::npos) << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nVerdanix\s+Verdanix\s+\d+\s+\d+\s+\d+)"))) << run.out;
  const std::string obj = ReadWholeFile(folder.Path() / "out" / "default.obj");
  EXPECT_NE(obj.find("mtllib default.mtl\n"), std::string::npos);
  // The unnamed trunk is written under its tree's name, with the named parts after it.
  const auto trunk = obj.find("\no Verdanix\n");
  const auto branches = obj.find("\no Branches\n");
  const auto leaves = obj.find("\no Leaves\n");
  ASSERT_NE(trunk, std::string::npos);
  ASSERT_NE(branches, std::string::npos);
  ASSERT_NE(leaves, std::string::npos);
  EXPECT_LT(trunk, branches);
}

TEST(ExampleScenes, HelpListsTheExitCodes) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--help", folder.Path());
  EXPECT_EQ(run.exitCode, 0);
  for (const char* line : {"  0  done", "  2  bad command line", "  3  the scene file", "  4  a file cannot be read",
                           "  5  the output cannot be written", "  6  an object cannot be created"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace vxhost
