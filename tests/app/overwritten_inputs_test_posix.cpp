// An output that is a file the run reads, by what file it is and not by its spelling (a link, "..", a
// hard link), is refused with exit 2 naming both before anything is built; the input is left as it was
// and nothing is written. A file of the same name that is another file is no clash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app_error.h"
#include "own_files.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTriangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";

// A scene reading the mesh "meshes/block.obj", with "output" and "actions" added when given.
std::string MeshScene(const std::string& more = "") {
  return R"({"objects": [{"type": "Polygon", "name": "Block", "geometry": {"obj": "meshes/block.obj"}}])" + more + "}";
}

// A scene whose material shows the image `image`.
std::string ImageScene(const std::string& image) {
  return R"({"materials": [{"name": "Bark", "image": ")" + image + R"("}],
             "objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"segments": [1, 1]}},
                          "textures": [{"material": "Bark"}]}]})";
}

struct Case {
  const char* what;
  std::string scene;  // written to the file `sceneFile`
  std::string sceneFile;
  std::string out;
  void (*put)(const fs::path& folder);  // makes the files the case needs beside the mesh
  std::string input;                    // the input named in the message, relative to the folder; "": no clash
};

void Nothing(const fs::path&) {}

void PutImage(const fs::path& at) {
  fs::create_directories(at.parent_path());
  fs::copy_file(fs::path(VX_PLUGIN_DIR) / "sylvanset1" / "res" / "thumbnails" / "young-31.jpg", at);
}

TEST(OverwrittenInputs, AnOutputThatIsAnInputIsRefusedByFileIdentity) {
  const Case cases[] = {
      {"the scene file named .obj", R"({"objects": [{"type": "Null"}]})", "s.obj", "s.obj", Nothing, "s.obj"},
      {"the scene by the default output name", R"({"objects": [{"type": "Null"}]})", "out/s.obj", "", Nothing,
       "out/s.obj"},
      {"the mesh", MeshScene(), "scene.json", "meshes/block.obj", Nothing, "meshes/block.obj"},
      {"the mesh through ..", MeshScene(), "scene.json", "meshes/../meshes/block.obj", Nothing, "meshes/block.obj"},
      {"the mesh through a link", MeshScene(), "scene.json", "link.obj",
       [](const fs::path& f) { fs::create_symlink(f / "meshes" / "block.obj", f / "link.obj"); }, "meshes/block.obj"},
      {"the mesh through a linked folder", MeshScene(), "scene.json", "alias/block.obj",
       [](const fs::path& f) { fs::create_directory_symlink(f / "meshes", f / "alias"); }, "meshes/block.obj"},
      {"a hard link of the mesh", MeshScene(), "scene.json", "hard.obj",
       [](const fs::path& f) { fs::create_hard_link(f / "meshes" / "block.obj", f / "hard.obj"); }, "meshes/block.obj"},
      {"a frame file of the range", MeshScene(R"(, "output": {"frames": [1, 3]})"), "scene.json", "meshes/block.obj",
       [](const fs::path& f) { fs::create_hard_link(f / "meshes" / "block.obj", f / "meshes" / "block_0002.obj"); },
       "meshes/block.obj"},
      {"the MTL beside the OBJ", ImageScene("bark.mtl"), "scene.json", "bark.obj",
       [](const fs::path& f) { PutImage(f / "bark.mtl"); }, "bark.mtl"},
      {"a file of the texture folder", ImageScene("t_textures/bark.jpg"), "scene.json", "t.obj",
       [](const fs::path& f) { PutImage(f / "t_textures" / "bark.jpg"); }, "t_textures/bark.jpg"},
      {"the user preset file", R"({"actions": [{"command": 1041067, "press": "Load Preset", "file": "p.obj"}]})",
       "scene.json", "p.obj", [](const fs::path& f) { std::ofstream(f / "p.obj") << "a preset"; }, "p.obj"},
      {"a copy of the mesh", MeshScene(), "scene.json", "copy/block.obj",
       [](const fs::path& f) {
         fs::create_directory(f / "copy");
         fs::copy_file(f / "meshes" / "block.obj", f / "copy" / "block.obj");
       },
       ""},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const fs::path& f = folder.Path();
    fs::create_directories((f / c.sceneFile).parent_path());
    std::ofstream(f / c.sceneFile) << c.scene;
    fs::create_directory(f / "meshes");
    std::ofstream(f / "meshes" / "block.obj") << kTriangle;
    c.put(f);
    const std::string inputBefore = c.input.empty() ? "" : ReadWholeFile(f / c.input);
    const ProgramRun run = RunHostProgram("'" + c.sceneFile + "'" + (c.out.empty() ? "" : " --out '" + c.out + "'"), f);
    if (c.input.empty()) {
      EXPECT_EQ(run.exitCode, kExitOk) << c.what << ": " << run.err;
      continue;
    }
    EXPECT_EQ(run.exitCode, kExitUsage) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find("that the run reads"), std::string::npos) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(fs::path(c.input).filename().string() + "' that"), std::string::npos)
        << c.what << ": " << run.err;
    EXPECT_EQ(ReadWholeFile(f / c.input), inputBefore) << c.what;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(f)) {
      const std::string name = entry.path().filename().string();
      EXPECT_FALSE(IsOwnFileName(name)) << c.what << ": " << name;
      EXPECT_FALSE(name.ends_with(".mtl") && name != "bark.mtl") << c.what << ": " << name;
    }
  }
}

}  // namespace
}  // namespace vxhost
