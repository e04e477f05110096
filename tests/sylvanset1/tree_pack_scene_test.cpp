// The tree pack driven by the host program's scene actions, with the built modules copied into a folder of
// the test's own (so that the pack's state and preset files are not shared with other tests).
#include <gtest/gtest.h>

#include "app/program_runner.h"
#include "app_error.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

class TreePackScene : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(VX_PLUGIN_DIR, plugins_, fs::copy_options::recursive);
  }
  ProgramRun Run(const std::string& scene) {
    std::ofstream(folder_.Path() / "scene.json") << scene;
    return RunHostProgram("scene.json --plugins '" + plugins_.string() + "' --out out.obj", folder_.Path());
  }
  ScratchFolder folder_;
  fs::path plugins_ = folder_.Path() / "plugins";
};

TEST_F(TreePackScene, CommandsAndGadgetsAreCheckedByName) {
  const ProgramRun unknown = Run(R"({"actions": [{"command": "No Such Command"}]})");
  EXPECT_EQ(unknown.exitCode, kExitRuntime);
  EXPECT_NE(unknown.err.find("no command plug-in 'No Such Command'"), std::string::npos) << unknown.err;

  const ProgramRun closed = Run(R"({"actions": [{"command": 1041067, "set": {"10710": 3}}]})");
  EXPECT_EQ(closed.exitCode, kExitRuntime);
  EXPECT_NE(closed.err.find("no open dialog"), std::string::npos) << closed.err;

  const ProgramRun badGadget = Run(R"({"actions": [{"command": "Verdanix Sylvan Set 1"},
                                                  {"command": 1041067, "set": {"99999": 3}}]})");
  EXPECT_EQ(badGadget.exitCode, kExitRuntime);
  EXPECT_NE(badGadget.err.find("no gadget 99999"), std::string::npos) << badGadget.err;

  const ProgramRun malformed = Run(R"({"actions": [{"command": 1041067, "set": {"ten": 3}}]})");
  EXPECT_EQ(malformed.exitCode, kExitScene);
}

}  // namespace
}  // namespace vxhost
