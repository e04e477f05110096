// Materials a scene makes and gives to its objects, as the written files show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "app/program_runner.h"
#include "support/png_bytes.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Every file below `folder`, relative to it.
std::set<std::string> FilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).generic_string());
  }
  return files;
}

// A grid with a selection, given one scene material on its selection and one of its own elsewhere; the
// images are named up and out of the scene folder and by an absolute path, and both exist there.
TEST(SceneMaterials, ImagesAreReadWhereTheSceneSaysAndWrittenOnlyInsideTheOutputFolder) {
  ScratchFolder folder;
  fs::create_directories(folder.Path() / "scene" / "out");
  // The host copies the images as they are.
  const std::string png = vxtest::PngFile(2, 1);
  std::ofstream(folder.Path() / "x.png", std::ios::binary) << png;
  fs::copy_file(fs::path(VX_PLUGIN_DIR) / "sylvanset1/res/textures/leaf-26-spring-1.jpg",
                folder.Path() / "elsewhere.jpg");
  const std::string absolute = (folder.Path() / "elsewhere.jpg").string();
  std::ofstream(folder.Path() / "scene" / "scene.json") << R"({
    "materials": [{"name": "Up", "image": "../x.png"}, {"name": "Far", "image": ")" + absolute + R"("}],
    "objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [10, 10], "segments": [2, 1]}},
                 "tags": [{"type": "PolygonSelection", "name": "left", "polygons": [0]}],
                 "textures": [{"material": "Up", "selection": "left"}, {"material": "Far"},
                              {"material": {"name": "Own", "image": "../x.png"}, "selection": "nowhere"}]}]})";
  const std::set<std::string> before = FilesBelow(folder.Path());
  const ProgramRun run = RunHostProgram("scene/scene.json --out scene/out/scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  std::set<std::string> written = FilesBelow(folder.Path());
  for (const std::string& file : before) written.erase(file);
  EXPECT_EQ(written, (std::set<std::string>{"scene/out/scene.obj", "scene/out/scene.mtl",
                                            "scene/out/scene_textures/x.png",
                                            "scene/out/scene_textures/elsewhere.jpg"}));
  EXPECT_EQ(ReadWholeFile(folder.Path() / "scene/out/scene_textures/x.png"), png);
  const std::string mtl = ReadWholeFile(folder.Path() / "scene/out/scene.mtl");
  EXPECT_NE(mtl.find("newmtl Up\nKd 1 1 1\nKa 0 0 0\nKs 0 0 0\nd 1\nmap_Kd scene_textures/x.png\n"), std::string::npos)
      << mtl;
  EXPECT_NE(mtl.find("newmtl Far\nKd 1 1 1\nKa 0 0 0\nKs 0 0 0\nd 1\nmap_Kd scene_textures/elsewhere.jpg\n"),
            std::string::npos)
      << mtl;
  const std::string obj = ReadWholeFile(folder.Path() / "scene/out/scene.obj");
  EXPECT_NE(obj.find("g Ground\nusemtl Far\n"), std::string::npos) << obj;
  EXPECT_NE(obj.find("g left\nusemtl Up\n"), std::string::npos) << obj;
}

// A tree given placeholder materials on its own selections takes the preset's bark and leaf images
// from its preset press; the images travel with the file.
TEST(SceneMaterials, APresetPressPutsItsImagesOnThePlaceholdersTheSceneGave) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram(
      std::string("'") + VX_SCENE_DIR + "/tree_preset_textured.json' --out out/scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string mtl = ReadWholeFile(folder.Path() / "out" / "scene.mtl");
  const std::string obj = ReadWholeFile(folder.Path() / "out" / "scene.obj");
  std::smatch match;
  for (const char* group : {"trunk", "branch", "leaf1"}) {
    ASSERT_TRUE(std::regex_search(obj, match, std::regex(std::string("\ng ") + group + "\nusemtl (\\S+)\n")))
        << group;
    const std::string material = match[1];
    ASSERT_TRUE(std::regex_search(mtl, match, std::regex("newmtl " + material + "\n(.+\n)*?map_Kd (\\S+)\n")))
        << material << "\n" << mtl;
    const std::string image = match[2];
    EXPECT_TRUE(image.starts_with(std::string("scene_textures/") + (group[0] == 'l' ? "leaf-" : "bark-"))) << image;
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "out" / image)) << image;
  }
}

}  // namespace
}  // namespace vxhost
