// The example scenes and the default scene, run end to end through the real modules; every OBJ written
// is opened by a third-party reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "obj_objects.h"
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
  long long normals = 0;
  long long triangles = 0;   // a quad counts two
  long long badCorners = 0;  // face corners naming a point, texture coordinate or normal not written before
};

// The indices of one face corner, "v", "v/vt", "v//vn" or "v/vt/vn"; 0 where it has none.
std::array<long long, 3> CornerIndices(const std::string& corner) {
  std::array<long long, 3> indices{0, 0, 0};
  std::size_t at = 0;
  for (int k = 0; k < 3 && at <= corner.size(); ++k) {
    const std::size_t slash = std::min(corner.find('/', at), corner.size());
    if (slash > at) indices[static_cast<std::size_t>(k)] = std::stoll(corner.substr(at, slash - at));
    at = slash + 1;
  }
  return indices;
}

ObjCounts CountObj(const fs::path& path) {
  ObjCounts counts;
  std::ifstream lines(path);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("v ")) ++counts.points;
    if (line.starts_with("vt ")) ++counts.uvs;
    if (line.starts_with("vn ")) ++counts.normals;
    if (!line.starts_with("f ")) continue;
    std::istringstream fields(line.substr(2));
    int corners = 0;
    for (std::string corner; fields >> corner; ++corners) {
      const auto [point, uv, normal] = CornerIndices(corner);
      if (point < 1 || point > counts.points || uv < 0 || uv > counts.uvs || normal < 0 || normal > counts.normals) {
        ++counts.badCorners;
      }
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

// The example scene files, found in the scene folder: a new scene file is a new case of the test below.
std::vector<std::string> ExampleSceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(VX_SCENE_DIR)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct LargeScene {
  const char* name;
  const char* why;
};

// Scenes too large for the sanitized build (CMake option VX_SANITIZE: AddressSanitizer and
// UndefinedBehaviorSanitizer on a Debug build, which the test script runs on half the cores beside the
// other tests); each name is a file of scenes/ without ".json". The builder phases such a scene runs are
// run there by the smaller tree scenes, and every other scene runs there too.
constexpr LargeScene kTooLargeForSanitizers[] = {
    {"species", "three species trees, 10 million polygons: the sanitized program holds 2.2 GB beside the "
                "suite's other jobs and writes a 1.9 GB OBJ; the normal build runs it whole"},
};

const LargeScene* FindTooLargeForSanitizers(const std::string& scene) {
  for (const LargeScene& large : kTooLargeForSanitizers) {
    if (scene == large.name) return &large;
  }
  return nullptr;
}

constexpr bool kUnderSanitizers = VX_SANITIZED != 0;

// A scene named in the list above that is not in the folder any more would leave the list to rot.
TEST(ExampleScenes, EveryScenePutAsideForTheSanitizersIsAnExampleScene) {
  const std::vector<std::string> scenes = ExampleSceneNames();
  ASSERT_FALSE(scenes.empty()) << VX_SCENE_DIR;
  for (const LargeScene& large : kTooLargeForSanitizers) {
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), large.name), scenes.end()) << large.name;
  }
}

class ExampleScene : public ::testing::TestWithParam<std::string> {};

// The scene runs through the real modules; every OBJ it writes holds only faces whose corners name
// points and texture coordinates written before them, and (up to its size limit) the third-party
// reader opens it and finds as many triangles.
TEST_P(ExampleScene, RunsAndWritesFilesAThirdPartyReaderOpens) {
  const std::string& name = GetParam();
  if (const LargeScene* large = FindTooLargeForSanitizers(name); large != nullptr && kUnderSanitizers) {
    GTEST_SKIP() << name << " is too large for the sanitized build: " << large->why;
  }
  const bool assimp = HaveAssimp();
  const fs::path scene = fs::path(VX_SCENE_DIR) / (name + ".json");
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
  if (!assimp) GTEST_SKIP() << "assimp (Debian package assimp-utils) is missing: the OBJ files were not opened";
}

// A case is named after its scene file, with anything a test name cannot hold made "_".
std::string SceneCaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace_if(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(ExampleScenes, ExampleScene, ::testing::ValuesIn(ExampleSceneNames()), SceneCaseName);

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
  // The path is printed as the system writes it, with a backslash on Windows.
  EXPECT_NE(run.out.find("wrote " + (fs::path("out") / "default.obj").string()), std::string::npos) << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex(R"(\nVerdanix\s+Verdanix\s+\d+\s+\d+\s+\d+)"))) << run.out;
  const std::string obj = ReadWholeFile(folder.Path() / "out" / "default.obj");
  EXPECT_NE(obj.find("mtllib default.mtl\n"), std::string::npos);
  // The trunk is written under its tree's name, with the parts after it named after the tree and themselves.
  const auto trunk = obj.find("\no Verdanix\n");
  const auto branches = obj.find("\no Verdanix/Branches\n");
  const auto leaves = obj.find("\no Verdanix/Leaves\n");
  ASSERT_NE(trunk, std::string::npos);
  ASSERT_NE(branches, std::string::npos);
  ASSERT_NE(leaves, std::string::npos);
  EXPECT_LT(trunk, branches);
}

std::map<std::string, std::vector<ObjObject>> RunExample(const char* scene, ScratchFolder& folder) {
  const ProgramRun run =
      RunHostProgram(std::string("'") + VX_SCENE_DIR + "/" + scene + ".json' --out scene.obj", folder.Path());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return ReadObjects(folder.Path() / "scene.obj");
}

// The path leans the trunk over to x = 150 at its end; a straight trunk would stay around x = 0. The ten
// fruits are copies of the stone, written besides the stone itself.
TEST(ExampleScenes, TheTreeOnAPathFollowsItAndCarriesFruits) {
  ScratchFolder folder;
  const auto objects = RunExample("tree_on_path", folder);
  ASSERT_EQ(objects.count("Tree"), 1u);
  double sum = 0.0;
  int count = 0;
  for (const auto& p : objects.at("Tree")[0].points) {
    if (p[1] > 300.0) {
      sum += p[0];
      ++count;
    }
  }
  ASSERT_GT(count, 0);
  EXPECT_GT(sum / count, 80.0);
  ASSERT_EQ(objects.count("Stone"), 1u);
  EXPECT_EQ(objects.at("Stone").size(), 1u);
  ASSERT_EQ(objects.count("Tree/Stone"), 1u);
  EXPECT_EQ(objects.at("Tree/Stone").size(), 10u);
}

// Each rock is written under its scene name with a material of its own, made by its button, and that
// material's image beside the file.
TEST(ExampleScenes, TheRocksKeepTheirNamesAndTheirImages) {
  ScratchFolder folder;
  const auto objects = RunExample("rocks", folder);
  for (const char* name : {"Boulder", "Slab", "Leaning_stone"}) EXPECT_EQ(objects.count(name), 1u) << name;
  const std::string obj = ReadWholeFile(folder.Path() / "scene.obj");
  const std::string mtl = ReadWholeFile(folder.Path() / "scene.mtl");
  std::smatch match;
  const std::regex used(R"(\nusemtl (\S+)\n)");
  int rocks = 0;
  for (auto it = std::sregex_iterator(obj.begin(), obj.end(), used); it != std::sregex_iterator(); ++it) {
    ++rocks;
    ASSERT_TRUE(std::regex_search(mtl, match, std::regex("newmtl " + (*it)[1].str() + "\n(.+\n)*?map_Kd (\\S+)\n")))
        << (*it)[1] << "\n" << mtl;
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / match[2].str())) << match[2];
  }
  EXPECT_EQ(rocks, 3);
}

// Points bucketed in cubes of one edge, to find whether some point lies within that edge of a place.
class PointGrid {
 public:
  PointGrid(const std::vector<std::array<double, 3>>& points, double edge) : points_(points), edge_(edge) {
    for (std::size_t i = 0; i < points.size(); ++i) cells_[CellOf(points[i])].push_back(i);
  }
  double NearestDistanceWithinEdge(const std::array<double, 3>& p) const {
    const std::array<long long, 3> centre = CellOf(p);
    double nearest = 1e300;
    for (long long dx = -1; dx <= 1; ++dx) {
      for (long long dy = -1; dy <= 1; ++dy) {
        for (long long dz = -1; dz <= 1; ++dz) {
          const auto found = cells_.find({centre[0] + dx, centre[1] + dy, centre[2] + dz});
          if (found == cells_.end()) continue;
          for (std::size_t i : found->second) {
            const auto& q = points_[i];
            nearest = std::min(nearest, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
          }
        }
      }
    }
    return nearest;
  }

 private:
  std::array<long long, 3> CellOf(const std::array<double, 3>& p) const {
    return {std::llround(std::floor(p[0] / edge_)), std::llround(std::floor(p[1] / edge_)),
            std::llround(std::floor(p[2] / edge_))};
  }
  const std::vector<std::array<double, 3>>& points_;
  double edge_;
  std::map<std::array<long long, 3>, std::vector<std::size_t>> cells_;
};

// The snow button's metaball is written as a mesh that lies on the branches: every snow point lies within
// the snow offset, the reach of its field (twice the hull value) and one grid cell of some point of the
// written branches (the thin branches under the snow add little to that). The same snow lifted clear of
// the crown is not found near them, so the check tells snow on the branches from snow anywhere else.
TEST(ExampleScenes, TheSnowSceneWritesASnowMeshOnTheBranches) {
  ScratchFolder folder;
  const auto objects = RunExample("tree_snow", folder);
  ASSERT_EQ(objects.count("Tree_Snow"), 1u);
  ASSERT_EQ(objects.count("Snowy_Tree/Branches"), 1u);
  const ObjObject& snow = objects.at("Tree_Snow")[0];
  EXPECT_GT(snow.faces, 1000);
  constexpr double kReach = 10.0 + 2 * 10.0 + 15.0;
  const PointGrid branches(objects.at("Snowy_Tree/Branches")[0].points, kReach);
  int lifted = 0;
  for (const auto& p : snow.points) {
    ASSERT_LE(branches.NearestDistanceWithinEdge(p), kReach) << p[0] << " " << p[1] << " " << p[2];
    if (branches.NearestDistanceWithinEdge({p[0], p[1] + 2000.0, p[2]}) > kReach) ++lifted;
  }
  EXPECT_EQ(lifted, static_cast<int>(snow.points.size()));
}

// Every attachment block places copies of the one ornament, each block at its own size (the ornament is
// 40 units across): group A over the trunk at 0.25, group B on the first ring's eight polygons at 0.5, the
// trunk object at 1.5 and the top object, above it, at 2. The original stands apart at its own size.
TEST(ExampleScenes, TheAttachmentsScenePlacesEveryBlock) {
  ScratchFolder folder;
  const auto objects = RunExample("tree_attachments", folder);
  ASSERT_EQ(objects.count("Ornament"), 1u);
  ASSERT_EQ(objects.count("Decorated_Tree/Ornament"), 1u);
  std::vector<ObjObject> ornaments = objects.at("Decorated_Tree/Ornament");
  ornaments.push_back(objects.at("Ornament")[0]);
  std::map<int, std::vector<double>> heightsBySize;  // copies by their size, with each one's lowest y
  for (const ObjObject& copy : ornaments) {
    const PointBox box = BoxOf(copy);
    const double size = std::max({0.0, box.Size(0), box.Size(1), box.Size(2)});
    heightsBySize[static_cast<int>(std::lround(size / 10.0)) * 10].push_back(box.low[1]);
  }
  EXPECT_GT(heightsBySize[10].size(), 50u);
  EXPECT_EQ(heightsBySize[20].size(), 8u);
  EXPECT_EQ(heightsBySize[40].size(), 1u);
  ASSERT_EQ(heightsBySize[60].size(), 1u);
  ASSERT_EQ(heightsBySize[80].size(), 1u);
  EXPECT_GT(heightsBySize[80][0], heightsBySize[60][0]);
}

// The tree pack makes a tree (named after the preset file it loads), dresses it in V-Ray materials and
// removes the unused ones: the inner materials that the two-sided leaf material links stay.
TEST(ExampleScenes, TheTreePackSceneDressesItsTreeInVRayMaterials) {
  ScratchFolder folder;
  const auto objects = RunExample("tree_pack", folder);
  EXPECT_EQ(objects.count("01-AbiesGrandis"), 1u);
  const std::string mtl = ReadWholeFile(folder.Path() / "scene.mtl");
  for (const std::regex& material : {std::regex("newmtl V2S-leaf-28-summer-1\n"),
                                    std::regex("newmtl VA-leaf-28-summer-1\n"),
                                    std::regex("newmtl VA-bark-16-\\d+\n")}) {
    EXPECT_TRUE(std::regex_search(mtl, material)) << mtl;
  }
}

// A tree dressed for V-Ray and trees dressed for Redshift export the images their engine materials hold:
// every group's material names an image beside the file, and each leaf material its cut-out.
TEST(ExampleScenes, TheTreePackScenesExportTheImagesOfTheirEngineMaterials) {
  for (const char* scene : {"tree_pack", "tree_pack_modify"}) {
    ScratchFolder folder;
    RunExample(scene, folder);
    const std::string obj = ReadWholeFile(folder.Path() / "scene.obj");
    const std::string mtl = ReadWholeFile(folder.Path() / "scene.mtl");
    const std::regex used(R"(\ng (\S+)\nusemtl (\S+)\n)");
    int groups = 0;
    for (auto it = std::sregex_iterator(obj.begin(), obj.end(), used); it != std::sregex_iterator(); ++it) {
      ++groups;
      const std::string group = (*it)[1];
      std::smatch match;
      ASSERT_TRUE(std::regex_search(
          mtl, match, std::regex("newmtl " + (*it)[2].str() + "\nKd 1 1 1\n(?:.+\n)*?map_Kd (\\S+)\n(map_d \\S+\n)?")))
          << scene << " " << group << "\n" << mtl;
      EXPECT_TRUE(fs::is_regular_file(folder.Path() / match[1].str())) << match[1];
      if (group.starts_with("leaf")) {
        EXPECT_TRUE(match[2].matched) << scene << " " << group;
      }
    }
    EXPECT_GE(groups, 3) << scene;
  }
}

// The shrub pack rewrites its bush with the one preset whose grass blades have an image of their own and
// dresses it: the preset's grass blades, stems and leaves each show their own material.
TEST(ExampleScenes, TheBlossomBushShowsItsGrassBladeMaterial) {
  ScratchFolder folder;
  const auto objects = RunExample("blossom_bush", folder);
  EXPECT_EQ(objects.count("10-Pennisetum"), 1u);
  const std::string obj = ReadWholeFile(folder.Path() / "scene.obj");
  EXPECT_TRUE(std::regex_search(obj, std::regex("\ng grass1\nusemtl grass-24-\\d+\n")));
  EXPECT_TRUE(std::regex_search(obj, std::regex("\ng stem\nusemtl grass-612-\\d+\n")));
  EXPECT_TRUE(std::regex_search(obj, std::regex("\ng leaf\nusemtl grass-18\n")));
  const std::string mtl = ReadWholeFile(folder.Path() / "scene.mtl");
  EXPECT_TRUE(std::regex_search(mtl, std::regex("newmtl grass-24-\\d+\n(.+\n)*?map_Kd .*/grass-24\\.jpg\n"))) << mtl;
}

// The stones stand only on the selected band of the hill (rows 8 to 15 of 24, z from -333 to 333) and
// in the camera's view; the vertex map painted by height thins them and sizes them, so they differ in size.
TEST(ExampleScenes, TheWeightedScatterKeepsItsStonesOnTheBandInView) {
  ScratchFolder folder;
  const auto objects = RunExample("scatter_weights", folder);
  std::vector<double> sizes;
  for (const auto& [name, copies] : objects) {
    if (!name.starts_with("Stones/Stone_")) continue;
    std::array<double, 3> sum{};
    for (const auto& p : copies[0].points) {
      for (int a = 0; a < 3; ++a) sum[a] += p[a] / static_cast<double>(copies[0].points.size());
    }
    EXPECT_GE(sum[2], -340.0) << name;
    EXPECT_LE(sum[2], 340.0) << name;
    sizes.push_back(BoxOf(copies[0]).Size(0));
  }
  ASSERT_GT(sizes.size(), 20u);
  EXPECT_LT(sizes.size(), 800u);
  EXPECT_LT(*std::min_element(sizes.begin(), sizes.end()), 0.7 * *std::max_element(sizes.begin(), sizes.end()));
}

// The pack rewrites the selected scene tree in modify mode (its values and name from the preset file) and
// dresses it, then does the same to the tree selected next; the summary names each tree a command changed.
TEST(ExampleScenes, TheTreePackModifiesTheSelectedTrees) {
  ScratchFolder folder;
  const ProgramRun run =
      RunHostProgram(std::string("'") + VX_SCENE_DIR + "/tree_pack_modify.json' --out scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* line : {"\nVerdanix Sylvan Set 1, press 20000: modified 'Oak' (now '01-AbiesGrandis')\n",
                           "\nVerdanix Sylvan Set 1, press 10780: modified '01-AbiesGrandis'; added 2 materials\n",
                           "\nVerdanix Sylvan Set 1, press 21004: modified 'Birch' (now '05-FieldMaple-Y')\n",
                           "\nVerdanix Sylvan Set 1, press 10780: modified '05-FieldMaple-Y'; added 2 materials\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  }
  const std::string mtl = ReadWholeFile(folder.Path() / "scene.mtl");
  EXPECT_TRUE(std::regex_search(mtl, std::regex("newmtl RS-leaf-28-fall-1\n"))) << mtl;
  EXPECT_TRUE(std::regex_search(mtl, std::regex("newmtl RS-bark-7-\\d+\n"))) << mtl;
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
