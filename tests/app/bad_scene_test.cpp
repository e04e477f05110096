// Bad input to the host program: each case gives one clear message, its exit code, and no output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_error.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::string TreeWith(const std::string& parameters) {
  return R"({"objects": [{"type": "Verdanix", "name": "Tree", "parameters": {)" + parameters + "}}]}";
}

TEST(BadScenes, EachGivesOneMessageAnExitCodeAndNoOutput) {
  struct Case {
    const char* what;
    std::string scene;  // written to scene.json; empty: no scene file is written
    std::string arguments;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {"malformed JSON", "{\n  \"objects\": [\n    {\"type\": 1035497,}\n  ]\n}", "scene.json", kExitScene,
       "scene.json: malformed JSON at line 3, column 22"},
      {"unknown type", R"({"objects": [{"type": "Verdanx"}]})", "scene.json", kExitScene,
       "unknown object type 'Verdanx' (nearest: 'Verdanix'"},
      {"unknown plug-in id", R"({"objects": [{"type": 4}]})", "scene.json", kExitScene,
       "no object plug-in has the id 4"},
      {"plug-in id beyond int32", R"({"objects": [{"type": 4296002793}]})", "scene.json", kExitScene,
       "no object plug-in has the id 4296002793"},
      {"unknown parameter", TreeWith(R"("TREE_SEEED": 4)"), "scene.json", kExitScene,
       "unknown parameter 'TREE_SEEED' (nearest: 'TREE_SEED'"},
      {"unknown parameter id", TreeWith(R"("4": 4)"), "scene.json", kExitScene, "has no parameter with id 4"},
      {"wrong value type", TreeWith(R"("TREE_SEED": "five")"), "scene.json", kExitScene,
       "TREE_SEED is int32 and needs a whole number, not \"five\""},
      {"value outside a cycle", TreeWith(R"("TREE_NOISE_TYPE": 5)"), "scene.json", kExitScene,
       "5 is not one of the entries of TREE_NOISE_TYPE"},
      {"value too large", TreeWith(R"("TREE_SEED": 3000000000)"), "scene.json", kExitScene,
       "3000000000 does not fit TREE_SEED"},
      {"a button as a value", TreeWith(R"("TREE_NEW_SEED": 1)"), "scene.json", kExitScene,
       "TREE_NEW_SEED is a button; press it in \"actions\""},
      {"link to an unknown object", TreeWith(R"("TREE_TRUNK_PATH": "Pth")"), "scene.json", kExitScene,
       "no object is named 'Pth' (nearest: 'Tree')"},
      {"unknown key", R"({"objects": [], "action": []})", "scene.json", kExitScene,
       "unknown key 'action' (nearest: 'actions'"},
      {"unknown button",
       R"({"objects": [{"type": "Verdanix", "name": "T"}], "actions": [{"press": "TREE_BAKE", "object": "T"}]})",
       "scene.json", kExitScene, "unknown parameter 'TREE_BAKE' (nearest: 'TREE_BAKE_WIND'"},
      {"press on a parameter",
       R"({"objects": [{"type": "Verdanix", "name": "T"}], "actions": [{"press": "TREE_SEED", "object": "T"}]})",
       "scene.json", kExitScene, "\"TREE_SEED\" is a parameter, not a button"},
      {"undo with nothing to undo", R"({"objects": [], "actions": [{"undo": 2}]})", "scene.json", kExitRuntime,
       "scene.json.actions[0]: undo: only 0 of 2 steps could be undone"},
      {"undo of no steps", R"({"objects": [], "actions": [{"undo": 0}]})", "scene.json", kExitScene,
       "undo: needs the number of steps, at least 1"},
      {"missing mesh file", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "nothere.obj"}}]})", "scene.json",
       kExitInput, "cannot read the mesh file"},
      {"bad mesh face", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "bad.obj"}}]})", "scene.json",
       kExitScene, "bad.obj:2: face corner '7' names no point read so far"},
      {"missing scene file", "", "absent.json", kExitInput, "cannot read the scene file 'absent.json'"},
      {"output under a file", R"({"objects": []})", "scene.json --out blocker/scene.obj", kExitOutput,
       "cannot create the output folder 'blocker'"},
      {"output not an OBJ", R"({"objects": []})", "scene.json --out out/scene.txt", kExitUsage,
       "--out needs a file name ending in .obj, not 'out/scene.txt'"},
      {"bad command line", "", "--frobnicate", kExitUsage, "unknown argument '--frobnicate'"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    if (!c.scene.empty()) WriteFile(folder.Path() / "scene.json", c.scene);
    WriteFile(folder.Path() / "bad.obj", "v 0 0 0\nf 1 7 1\n");
    WriteFile(folder.Path() / "blocker", "a file where a folder is wanted");
    const ProgramRun run = RunHostProgram(c.arguments, folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    EXPECT_FALSE(fs::exists(folder.Path() / "out")) << c.what;
  }
}

TEST(BadScenes, AFrameRangeThatCannotBeWrittenLeavesNoFrameBehind) {
  ScratchFolder folder;
  WriteFile(folder.Path() / "scene.json",
            R"({"objects": [{"type": "Polygon", "geometry": {"grid": {}}}], "output": {"frames": [0, 2]}})");
  fs::create_directories(folder.Path() / "out" / "scene_0001.obj");  // a folder where a frame must go
  const ProgramRun run = RunHostProgram("scene.json", folder.Path());
  EXPECT_EQ(run.exitCode, kExitOutput) << run.err;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Path() / "out")) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"scene_0001.obj"});
}

}  // namespace
}  // namespace vxhost
