// The shrub pack driven by the host program's scene actions through the real built modules.
#include <gtest/gtest.h>

#include "app_error.h"
#include "flower/flower_params.h"
#include "shrub_preset_order.h"
#include "pack_template/pack_scene_fixture.h"
#include "verdanix/flower/flower_fixture.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Runs the host program on a JSON list of actions: the first opens the pack's dialog by its
// command name, the next presses a button in it by command id. The checks read only what a run
// leaves behind: the exit code, the output and error text, the exported OBJ and the saved creation
// mode.
class ShrubPackScene : public sylvanset::PackSceneFixture<verdanix::FlowerFixture> {
 protected:
  // A preset file of a plant with stems and petals.
  void WritePresetFixture(const std::string& name) {
    std::unique_ptr<host::BaseObject> flower = NewFlower();
    // Grass is off while stem and petal are on, so the groups found in the OBJ show that the plant
    // took its settings from this file.
    flower->Data().SetBool(verdanix::FLOWER_GRASS1_ENABLED, false);
    flower->Data().SetBool(verdanix::FLOWER_STEM_ENABLED, true);
    flower->Data().SetBool(verdanix::FLOWER_PETAL_ENABLED, true);
    WritePresetFile(*flower, sylvanset2::ShrubPresetFormat(), "sylvanset2", name);
  }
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
  // Group lines alone could name empty parts; a line starting with f shows that faces were
  // written.
  EXPECT_NE(obj.find("\nf "), std::string::npos);
  EXPECT_EQ(ReadWholeFile(plugins_ / "sylvanset2/Presets/creation.txt"), "0");
}

TEST_F(ShrubPackScene, ModifyModeWithoutAPlantStopsTheRunWithTheStatusText) {
  // The set part takes effect before the press of the same action, so the click already runs in
  // modify mode.
  const ProgramRun run = Run(R"({"actions": [
      {"command": "Verdanix Sylvan Set 2"},
      {"command": 1050372, "set": {"11010": 1}, "press": 20001}]})");
  EXPECT_EQ(run.exitCode, kExitRuntime);
  EXPECT_NE(run.err.find("Please select a Verdanix Bloomweave to modify"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vxhost
