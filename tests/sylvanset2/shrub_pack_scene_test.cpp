// The shrub pack driven by the host program's scene actions through the real built modules, copied into a
// folder of the test's own (so that the pack's state and preset files are not shared with other tests).
#include <gtest/gtest.h>

#include "app/program_runner.h"
#include "app_error.h"
#include "grass/flower_params.h"
#include "host/files.h"
#include "pack_preset_file.h"
#include "shrub_preset_order.h"
#include "verdanix/grass/flower_fixture.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

class ShrubPackScene : public verdanix::FlowerFixture {
 protected:
  void SetUp() override {
    FlowerFixture::SetUp();
    fs::copy(VX_PLUGIN_DIR, plugins_, fs::copy_options::recursive);
  }
  // A shipped preset file of a plant with stems and petals, written the way the pack writes presets.
  void WritePresetFixture(const std::string& name) {
    std::unique_ptr<host::BaseObject> flower = NewFlower();
    flower->Data().SetBool(verdanix::FLOWER_GRASS1_ENABLED, false);
    flower->Data().SetBool(verdanix::FLOWER_STEM_ENABLED, true);
    flower->Data().SetBool(verdanix::FLOWER_PETAL_ENABLED, true);
    host::ResetFileDialog();
    host::ScriptFileDialog((plugins_ / "sylvanset2/Presets" / name).string());
    ASSERT_TRUE(sylvanset::SavePresetFile(*flower, sylvanset2::ShrubPresetFormat()));
  }
  ProgramRun Run(const std::string& scene) {
    std::ofstream(folder_.Path() / "scene.json") << scene;
    return RunHostProgram("scene.json --plugins '" + plugins_.string() + "' --out out.obj", folder_.Path());
  }
  ScratchFolder folder_;
  fs::path plugins_ = folder_.Path() / "plugins";
};

TEST_F(ShrubPackScene, APresetClickBuildsThePlantIntoTheObjFile) {
  WritePresetFixture("01-Baccharis");
  const ProgramRun run = Run(R"({"actions": [
      {"command": "Verdanix Sylvan Set 2"},
      {"command": 1050372, "press": 20001}]})");
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_NE(run.out.find("01-Baccharis"), std::string::npos) << run.out;
  const std::string obj = ReadWholeFile(folder_.Path() / "out.obj");
  EXPECT_NE(obj.find("g petal"), std::string::npos);
  EXPECT_NE(obj.find("g stem"), std::string::npos);
  EXPECT_EQ(obj.find("g grass1"), std::string::npos);
  EXPECT_NE(obj.find("\nf "), std::string::npos);
  EXPECT_EQ(ReadWholeFile(plugins_ / "sylvanset2/Presets/creation.txt"), "0");
}

TEST_F(ShrubPackScene, ModifyModeWithoutAPlantStopsTheRunWithTheStatusText) {
  const ProgramRun run = Run(R"({"actions": [
      {"command": "Verdanix Sylvan Set 2"},
      {"command": 1050372, "set": {"11010": 1}, "press": 20001}]})");
  EXPECT_EQ(run.exitCode, kExitRuntime);
  EXPECT_NE(run.err.find("Please select a Verdanix Bloomweave to modify"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vxhost
