// Where a scene's "Save Preset" may write: never over a file the run reads or writes, whatever the
// spelling (the same name, "..", an absolute path, a link, another name of a hard link), and only inside
// the scene's folder unless --saves-in names the folder it may go to. A refused save is exit 2 before
// anything is built, and every file in the folders stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app_error.h"
#include "folder_state.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

std::string Save(const std::string& file) {
  return R"({"command": 1041067, "press": "Save Preset", "file": ")" + file + R"("})";
}

std::string Load(const std::string& file) {
  return R"({"command": 1041067, "press": "Load Preset", "file": ")" + file + R"("})";
}

// The scene "dir/s.json": a selected tree for the tree pack's presets, a mesh, a ground in a material
// with an image, and the pack's dialog opened before `actions`.
std::string SceneWith(const std::string& actions) {
  return R"({"materials": [{"name": "Bark", "image": "bark.jpg"}],
             "objects": [{"type": "Verdanix", "name": "Tree", "selected": true},
                         {"type": "Polygon", "name": "Block", "geometry": {"obj": "meshes/block.obj"}},
                         {"type": "Polygon", "name": "Ground", "geometry": {"grid": {"segments": [1, 1]}},
                          "textures": [{"material": "Bark"}]}],
             "actions": [{"command": "Verdanix Sylvan Set 1"}, )" +
         actions + "]}";
}

// The folder a case runs in: the scene's folder "dir" with what the scene reads, a link to the scene,
// another name of the mesh, a link out to the folder "elsewhere" beside it and a folder of presets.
void PutSceneFolder(const fs::path& f, const std::string& scene) {
  const fs::path dir = f / "dir";
  fs::create_directories(dir / "meshes");
  fs::create_directories(dir / "presets");
  fs::create_directories(f / "elsewhere");
  std::ofstream(dir / "s.json") << scene;
  std::ofstream(dir / "meshes" / "block.obj") << "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
  fs::copy_file(fs::path(VX_PLUGIN_DIR) / "sylvanset1" / "res" / "thumbnails" / "young-31.jpg", dir / "bark.jpg");
  std::ofstream(dir / "loaded.preset") << "a preset the scene loads";
  std::ofstream(dir / "mine") << "saved by an earlier run";
  fs::create_symlink("s.json", dir / "slink");
  fs::create_hard_link(dir / "meshes" / "block.obj", dir / "hard");
  fs::create_directory_symlink("../elsewhere", dir / "linkout");
}

// What a run that writes its output adds beside the save.
const std::set<std::string> kOutputs = {"+dir/o", "+dir/o/s.obj", "+dir/o/s.mtl", "+dir/o/s_textures",
                                        "+dir/o/s_textures/bark.jpg"};

std::set<std::string> OutputsAnd(std::initializer_list<std::string> more) {
  std::set<std::string> changes = kOutputs;
  changes.insert(more);
  return changes;
}

TEST(SaveDestinations, ASaveOverAFileOfTheRunOrOutOfTheScenesFolderIsRefusedUnlessTheUserAllowsIt) {
  struct Case {
    const char* what;
    std::string actions;  // "{f}" stands for the folder the case runs in
    std::string options;
    int exitCode;
    std::string message;             // what stderr says after "the user preset '...' it saves"
    std::set<std::string> changes;   // of the folder's state (ChangesOf); none when refused
  };
  const std::string absoluteScene = "{f}/dir/s.json";
  const Case cases[] = {
      {"the scene by its name", Save("s.json"), "", kExitUsage, " is the scene file 'dir/s.json' that the run reads", {}},
      {"the scene through ..", Save("../dir/s.json"), "", kExitUsage, " is the scene file 'dir/s.json'", {}},
      {"the scene by an absolute path", Save(absoluteScene), "", kExitUsage, " is the scene file 'dir/s.json'", {}},
      {"the scene through a link", Save("slink"), "", kExitUsage, " is the scene file 'dir/s.json'", {}},
      {"the mesh", Save("meshes/block.obj"), "", kExitUsage, " is the mesh file 'dir/meshes/block.obj'", {}},
      {"another name of the mesh", Save("hard"), "", kExitUsage, " is the mesh file 'dir/meshes/block.obj'", {}},
      {"the material's image", Save("bark.jpg"), "", kExitUsage, " is the image 'dir/bark.jpg'", {}},
      {"a user preset loaded before", Load("loaded.preset") + ", " + Save("loaded.preset"), "", kExitUsage,
       " is the user preset file 'dir/loaded.preset'", {}},
      {"a file the run reads, in the folder the user allows", Save("s.json"), "--saves-in dir", kExitUsage,
       " is the scene file 'dir/s.json'", {}},
      {"the run's OBJ", Save("o/s.obj"), "", kExitUsage, " is where this run writes its output", {}},
      {"the run's MTL", Save("o/s.mtl"), "", kExitUsage, " is where this run writes its output", {}},
      {"a file in the run's texture folder", Save("o/s_textures/bark.jpg"), "", kExitUsage,
       " is where this run writes its output", {}},
      {"out of the folder through ..", Save("../elsewhere/p"), "", kExitUsage,
       " leads out of the scene's folder through '..'; a scene saves only inside its own folder", {}},
      {"out of the folder by an absolute path", Save("{f}/elsewhere/p"), "", kExitUsage, " is an absolute path", {}},
      {"out of the folder through a link", Save("linkout/p"), "", kExitUsage,
       " leads out of the scene's folder through a link", {}},
      {"out of the folder and of the folder the user allows", Save("../elsewhere/p"), "--saves-in dir/presets",
       kExitUsage, " leads out of the scene's folder through '..' and is not inside 'dir/presets' that --saves-in names",
       {}},
      {"inside the folder", Save("new"), "", kExitOk, "", OutputsAnd({"+dir/new"})},
      {"over an earlier save, inside a folder below", Save("presets/mine"), "", kExitOk, "",
       OutputsAnd({"+dir/presets/mine"})},
      {"saved and then loaded", Save("mine") + ", " + Load("mine"), "", kExitOk, "", OutputsAnd({"~dir/mine"})},
      {"through .. into the folder the user allows", Save("../elsewhere/p"), "--saves-in elsewhere", kExitOk, "",
       OutputsAnd({"+elsewhere/p"})},
      {"by an absolute path into it", Save("{f}/elsewhere/p"), "--saves-in elsewhere", kExitOk, "",
       OutputsAnd({"+elsewhere/p"})},
      {"through a link into it", Save("linkout/p"), "--saves-in elsewhere", kExitOk, "", OutputsAnd({"+elsewhere/p"})},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const fs::path& f = folder.Path();
    std::string actions = c.actions;
    for (std::size_t at = actions.find("{f}"); at != std::string::npos; at = actions.find("{f}")) {
      actions.replace(at, 3, f.string());
    }
    PutSceneFolder(f, SceneWith(actions));
    const FolderState before = StateOf(f);
    const ProgramRun run = RunHostProgram("dir/s.json --out dir/o/s.obj " + c.options, f);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ":\n" << run.err;
    EXPECT_EQ(ChangesOf(before, StateOf(f)), c.changes) << c.what << ":\n" << run.err;
    if (c.exitCode != kExitOk) {
      const std::string file = c.actions.substr(c.actions.rfind("\"file\": \"") + 9);
      std::string named = file.substr(0, file.find('"'));
      if (named.starts_with("{f}")) named.replace(0, 3, f.string());
      EXPECT_NE(run.err.find("the user preset '" + named + "' it saves" + c.message), std::string::npos)
          << c.what << ":\n" << run.err;
    } else {
      EXPECT_NE(run.out.find("saved the user preset"), std::string::npos) << c.what << ":\n" << run.out;
    }
  }
}

}  // namespace
}  // namespace vxhost
