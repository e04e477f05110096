// The selection of a scene, acted on by the content pack's commands through the program: modify mode
// rewrites the selected tree, refuses one stamped below 130, and the summary names what it changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "app_error.h"
#include "host/modules.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPackMessage =
    "(message: Your Verdanix version is not compatible with Verdanix: Sylvan Set 1. Contact TESSALOOM";

// A scene of the tree "Oak" (with `oak`'s extra keys and parameters), opening the tree pack and running
// `actions` after it.
std::string OakScene(const std::string& oak, const std::string& actions) {
  return R"({"objects": [{"type": "Verdanix", "name": "Oak")" + oak + R"(},
                         {"type": "Null", "name": "Marker"}],
             "actions": [{"command": "Verdanix Sylvan Set 1"}, )" +
         actions + "]}";
}

constexpr const char* kModifyFirstPreset = R"({"command": 1041067, "set": {"11010": 1}, "press": 20000})";

TEST(SceneSelection, ThePackModifiesOnlyASelectedTreeOfAStampFrom130) {
  struct Case {
    const char* what;
    std::string scene;
    int exitCode;
    std::string message;  // in stderr on failure, else in stdout
  };
  const Case cases[] = {
      {"selected in the scene", OakScene(R"(, "selected": true)", kModifyFirstPreset), kExitOk,
       "\nVerdanix Sylvan Set 1, press 20000: modified 'Oak' (now '01-AbiesGrandis')\n"},
      {"selected by an action", OakScene("", std::string(R"({"select": ["Oak"]}, )") + kModifyFirstPreset), kExitOk,
       "\nVerdanix Sylvan Set 1, press 20000: modified 'Oak' (now '01-AbiesGrandis')\n"},
      {"stamped 130", OakScene(R"(, "selected": true, "parameters": {"ID_DATA_VERSION": 130})", kModifyFirstPreset),
       kExitOk, "\nVerdanix Sylvan Set 1, press 20000: modified 'Oak' (now '01-AbiesGrandis')\n"},
      {"stamped 129", OakScene(R"(, "selected": true, "parameters": {"ID_DATA_VERSION": 129})", kModifyFirstPreset),
       kExitRuntime,
       std::string("actions[1]: the dialog of '1041067' refused the press of bitmap button 20000 '01-Abies Grandis' ") +
           kPackMessage},
      {"nothing selected", OakScene("", kModifyFirstPreset), kExitRuntime,
       "refused the press of bitmap button 20000 '01-Abies Grandis' (status: Please select a Verdanix tree to modify)"},
      {"the selection cleared",
       OakScene(R"(, "selected": true)", std::string(R"({"select": []}, )") + kModifyFirstPreset), kExitRuntime,
       "(status: Please select a Verdanix tree to modify)"},
      {"something else selected", OakScene("", std::string(R"({"select": "Marker"}, )") + kModifyFirstPreset),
       kExitRuntime, "(status: Please select a Verdanix tree to modify)"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "scene.json") << c.scene;
    const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.err;
    const std::string& text = c.exitCode == kExitOk ? run.out : run.err;
    EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ":\n" << text;
  }
}

// The summary row of the tree named `name`: its meshes, points and polygons.
std::string TreeRow(const std::string& summary, const std::string& name) {
  std::smatch row;
  if (!std::regex_search(summary, row, std::regex("\n" + name + R"(\s+Verdanix\s+(\d+\s+\d+\s+\d+))"))) return "";
  return row[1];
}

// A preset file in the pack's folder (saved there from another tree through the pack's own save command)
// rewrites the selected tree in modify mode: it takes the file's name and the saved tree's values, so it
// is built as the saved tree was.
TEST(SceneSelection, ModifyModeRewritesTheSelectedTreesNameAndValues) {
  ScratchFolder folder;
  const fs::path plugins = folder.Path() / "plugins";
  fs::create_directories(plugins / "sylvanset1" / "Presets");
  for (const char* module : {"shapeworks", "verdanix"}) {
    vxtest::LinkOrCopy(fs::path(VX_PLUGIN_DIR) / module, plugins / module);
  }
  for (const std::string& part : {"sylvanset1" + std::string(host::kModuleFileExtension), std::string("res")}) {
    vxtest::LinkOrCopy(fs::path(VX_PLUGIN_DIR) / "sylvanset1" / part, plugins / "sylvanset1" / part);
  }
  auto run = [&folder](const std::string& scene) {
    std::ofstream(folder.Path() / "scene.json") << scene;
    EXPECT_EQ(vxtest::RunInFolder(VX_HOST_PROGRAM, "--plugins plugins scene.json --out scene.obj", folder.Path(),
                                  folder.Path() / "out.txt", folder.Path() / "err.txt"),
              0)
        << ReadWholeFile(folder.Path() / "err.txt");
    return ConsoleText(ReadWholeFile(folder.Path() / "out.txt"));
  };
  const std::string saved = run(R"({"objects": [{"type": "Verdanix", "name": "Birch", "selected": true,
      "parameters": {"TREE_SEED": 4242, "TREE_TRUNK_SIDES": 9}}],
      "actions": [{"command": "Verdanix Sylvan Set 1"},
                  {"command": 1041067, "press": 10510, "file": "plugins/sylvanset1/Presets/01-AbiesGrandis"}]})");
  ASSERT_TRUE(fs::exists(plugins / "sylvanset1" / "Presets" / "01-AbiesGrandis")) << saved;
  const std::string oak = R"({"objects": [{"type": "Verdanix", "name": "Oak", "selected": true,
      "parameters": {"TREE_SEED": 7}}], "actions": [{"command": "Verdanix Sylvan Set 1"})";
  const std::string unchanged = run(oak + "]}");
  const std::string modified = run(oak + ", " + kModifyFirstPreset + "]}");

  EXPECT_NE(modified.find("\nVerdanix Sylvan Set 1, press 20000: modified 'Oak' (now '01-AbiesGrandis')\n"),
            std::string::npos)
      << modified;
  const std::string birchRow = TreeRow(saved, "Birch");
  ASSERT_FALSE(birchRow.empty()) << saved;
  EXPECT_NE(TreeRow(unchanged, "Oak"), birchRow) << unchanged;
  EXPECT_EQ(TreeRow(modified, "01-AbiesGrandis"), birchRow) << modified;
}

}  // namespace
}  // namespace vxhost
