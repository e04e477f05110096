// An exported tree carries its images: the tree pack's standard materials name their images beside the
// MTL, the leaves with their alpha image, and a third-party reader finds every one after the output
// folder has been moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

#include "app/program_runner.h"
#include "cut_out_image.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

TEST(TexturedExport, TheMovedTreePackOutputOpensWithEveryImageItNamesAndCutOutLeaves) {
  if (std::system("command -v assimp >/dev/null 2>&1") != 0) GTEST_SKIP() << "assimp is not installed";
  ScratchFolder folder;
  const std::string scene = std::string("'") + VX_SCENE_DIR + "/tree_pack_textured.json'";
  const ProgramRun run = RunHostProgram(scene + " --out written/scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("missing"), std::string::npos) << run.err;
  fs::rename(folder.Path() / "written", folder.Path() / "moved");
  const fs::path moved = folder.Path() / "moved";

  // Every leaf material cuts its leaves out by the alpha channel of one PNG made of its colour and alpha
  // images; every image is named relative to the MTL, under a white colour.
  const bool cutOuts = CanMakeCutOutImages();
  const std::string mtl = ReadWholeFile(moved / "scene.mtl");
  std::smatch match;
  std::regex leaf(R"(newmtl (leaf-16-fall-\d)\nKd 1 1 1\nKa .*\nKs .*\nd .*\nmap_Kd (.*)\nmap_d (.*)\nbump -bm [0-9.]+ (.*)\n)");
  int leaves = 0;
  for (auto it = std::sregex_iterator(mtl.begin(), mtl.end(), leaf); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1].str();
    EXPECT_EQ((*it)[2], "scene_textures/" + name + (cutOuts ? ".png" : ".jpg"));
    EXPECT_EQ((*it)[3], cutOuts ? "scene_textures/" + name + ".png" : "scene_textures/leaf-16-alpha.jpg");
    EXPECT_EQ((*it)[4], "scene_textures/" + name + ".jpg");
    ++leaves;
  }
  EXPECT_EQ(leaves, 3) << mtl;  // three leaf materials were asked for, the leaves shuffled among them

  const std::string command = "cd '" + moved.string() + "' && assimp info scene.obj >scene.info 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(moved / "scene.info");
  const std::string info = ReadWholeFile(moved / "scene.info");
  const std::size_t refs = info.find("Texture Refs:");
  ASSERT_NE(refs, std::string::npos) << info;
  std::set<std::string> named;
  const std::regex quoted(R"('([^']+)')");
  const std::string listed = info.substr(refs, info.find("Node hierarchy", refs) - refs);
  for (auto it = std::sregex_iterator(listed.begin(), listed.end(), quoted); it != std::sregex_iterator(); ++it) {
    named.insert((*it)[1]);
  }
  std::set<std::string> expected = {"scene_textures/bark-2.jpg", "scene_textures/leaf-16-fall-1.jpg",
                                    "scene_textures/leaf-16-fall-2.jpg", "scene_textures/leaf-16-fall-3.jpg"};
  if (cutOuts) {
    expected.insert({"scene_textures/leaf-16-fall-1.png", "scene_textures/leaf-16-fall-2.png",
                     "scene_textures/leaf-16-fall-3.png"});
  } else {
    expected.insert("scene_textures/leaf-16-alpha.jpg");
  }
  EXPECT_EQ(named, expected);
  for (const std::string& image : named) EXPECT_TRUE(fs::is_regular_file(moved / image)) << image;
  EXPECT_NE(info.find("| Opacity]"), std::string::npos) << info;
  // Each group is written in one run, so the reader makes one mesh of it and finds every face.
  std::smatch faces;
  ASSERT_TRUE(std::regex_search(info, faces, std::regex(R"(Faces:\s+(\d+))"))) << info;
  long long triangles = 0;
  int leafGroups = 0;
  std::ifstream obj(moved / "scene.obj");
  for (std::string line; std::getline(obj, line);) {
    if (line.starts_with("f ")) triangles += std::count(line.begin(), line.end(), ' ') - 2;
    if (line.starts_with("g leaf")) ++leafGroups;
  }
  EXPECT_EQ(std::stoll(faces[1]), triangles);
  EXPECT_EQ(leafGroups, 3);
}

// The reader finds a normal and a texture coordinate at every vertex of every mesh, and as many faces as
// the file holds, although each distinct texture coordinate is written once.
TEST(TexturedExport, TheReaderFindsNormalsAndTheSharedTextureCoordinatesOfEveryFace) {
  if (std::system("command -v assimp >/dev/null 2>&1") != 0) GTEST_SKIP() << "assimp is not installed";
  ScratchFolder folder;
  const std::string scene = std::string("'") + VX_SCENE_DIR + "/tree_pack_textured.json'";
  const ProgramRun run = RunHostProgram(scene + " --out out/scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  long long uvs = 0;
  long long corners = 0;
  long long faces = 0;
  std::ifstream obj(folder.Path() / "out" / "scene.obj");
  for (std::string line; std::getline(obj, line);) {
    if (line.starts_with("vt ")) ++uvs;
    if (!line.starts_with("f ")) continue;
    ++faces;
    corners += std::count(line.begin(), line.end(), ' ');
  }
  EXPECT_LT(100 * uvs, corners);  // the leaves share a card's coordinates, the bark its strip's

  const fs::path dump = folder.Path() / "scene.assxml";
  const std::string command = "cd '" + folder.Path().string() + "' && assimp dump out/scene.obj scene.assxml >dump.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadWholeFile(folder.Path() / "dump.txt");
  const std::string xml = ReadWholeFile(dump);
  // Per mesh: its faces, then its positions, normals and texture coordinates, in that order (the dump is
  // too large for a regular expression).
  const auto countAfter = [&xml](const std::string& tag, std::size_t& at) {
    at = xml.find("<" + tag + " num=\"", at);
    if (at == std::string::npos) return -1LL;
    at += tag.size() + 7;
    return std::stoll(xml.substr(at, 20));
  };
  long long read = 0;
  int meshes = 0;
  for (std::size_t at = 0;;) {
    const long long faceCount = countAfter("FaceList", at);
    if (faceCount < 0) break;
    ++meshes;
    read += faceCount;
    const long long positions = countAfter("Positions", at);
    EXPECT_EQ(countAfter("Normals", at), positions) << "normals of mesh " << meshes;
    EXPECT_EQ(countAfter("TextureCoords", at), positions) << "texture coordinates of mesh " << meshes;
    if (at == std::string::npos) break;
  }
  EXPECT_EQ(meshes, 5);  // trunk, branches and the three leaf groups
  EXPECT_EQ(read, faces);
}

}  // namespace
}  // namespace vxhost
