// The tree pack driven by the host program's scene actions, with the built modules copied into a folder of
// the test's own (so that the pack's state and preset files are not shared with other tests).
#include <gtest/gtest.h>

#include "app_error.h"
#include "cut_out_image.h"
#include "host/files.h"
#include "pack_preset_file.h"
#include "pack_template/pack_scene_fixture.h"
#include "tree/tree_params.h"
#include "tree_preset_order.h"
#include "verdanix/tree/tree_fixture.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

class TreePackScene : public sylvanset::PackSceneFixture<verdanix::TreeFixture> {
 protected:
  // A preset file of a default tree.
  void WritePresetFixture(const std::string& name) {
    // The file carries a real preset's name but a default tree's settings, so the tests that use
    // it can check names, materials and files, not the shape of the species.
    WritePresetFile(*NewTree(), sylvanset1::TreePresetFormat(), "sylvanset1", name);
  }
};

// Two exit codes are kept apart: kExitRuntime for a command that is not found or has no open
// dialog, kExitScene for a scene that names a missing gadget or is malformed.
TEST_F(TreePackScene, CommandsAndGadgetsAreCheckedByName) {
  const ProgramRun unknown = Run(R"({"actions": [{"command": "No Such Command"}]})");
  EXPECT_EQ(unknown.exitCode, kExitRuntime);
  EXPECT_NE(unknown.err.find("no command plug-in 'No Such Command'"), std::string::npos) << unknown.err;

  const ProgramRun closed = Run(R"({"actions": [{"command": 1041067, "set": {"10710": 3}}]})");
  EXPECT_EQ(closed.exitCode, kExitRuntime);
  EXPECT_NE(closed.err.find("no open dialog"), std::string::npos) << closed.err;

  // The first action opens the dialog by the command's name and the second reaches it by number,
  // so this run gets past the "no open dialog" error and fails on the gadget itself.
  const ProgramRun badGadget = Run(R"({"actions": [{"command": "Verdanix Sylvan Set 1"},
                                                  {"command": 1041067, "set": {"99999": 3}}]})");
  EXPECT_EQ(badGadget.exitCode, kExitScene);
  EXPECT_NE(badGadget.err.find("no gadget 99999"), std::string::npos) << badGadget.err;

  // No dialog is open here either, yet the exit code is kExitScene and not kExitRuntime: a gadget
  // key that is no number is refused before an open dialog is looked for.
  const ProgramRun malformed = Run(R"({"actions": [{"command": 1041067, "set": {"ten": 3}}]})");
  EXPECT_EQ(malformed.exitCode, kExitScene);
}

TEST_F(TreePackScene, APresetClickAndItsMaterialsReachTheObjFile) {
  // The preset file has to be there before the run, because pressing 20000 loads it. The actions
  // then depend on their order: open the dialog, insert the tree, and only then set the options
  // and press 10780 to dress it.
  WritePresetFixture("01-AbiesGrandis");
  const ProgramRun run = Run(R"({"actions": [
      {"command": "Verdanix Sylvan Set 1"},
      {"command": 1041067, "press": 20000},
      {"command": 1041067, "set": {"10710": 0, "11052": 2, "10810": 1}, "press": 10780}]})");
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  const std::string mtl = ReadWholeFile(folder_.Path() / "out.mtl");
  // The line break in the searched text makes the name match whole, so a material called
  // "leaf-28-fall-10" would not pass.
  EXPECT_NE(mtl.find("newmtl leaf-28-fall-1\n"), std::string::npos) << mtl;
  // The images are named beside the MTL, copied from the pack's textures; the leaf's alpha cuts it out,
  // as the alpha channel of one PNG made of the leaf's two images where this build writes images.
  const bool cutOuts = vxhost::CanMakeCutOutImages();
  const std::string leaf = cutOuts ? "out_textures/leaf-28-fall-1.png" : "out_textures/leaf-28-fall-1.jpg";
  const std::string alpha = cutOuts ? leaf : "out_textures/leaf-28-alpha.jpg";
  // One search spans both lines, so map_d must directly follow the leaf's map_Kd. With cut-outs
  // both lines name the same PNG; without them they name two JPG files.
  EXPECT_NE(mtl.find("map_Kd " + leaf + "\nmap_d " + alpha + "\n"), std::string::npos) << mtl;
  EXPECT_NE(mtl.find("map_Kd out_textures/bark-16.jpg\n"), std::string::npos) << mtl;
  const fs::path textures = plugins_ / "sylvanset1/res/textures";
  // The bark must arrive byte for byte. The leaf images are checked only for being there, as the
  // leaf may be a newly made PNG with no equal among the pack's textures.
  EXPECT_EQ(ReadWholeFile(folder_.Path() / "out_textures/bark-16.jpg"), ReadWholeFile(textures / "bark-16.jpg"));
  EXPECT_TRUE(fs::is_regular_file(folder_.Path() / leaf)) << leaf;
  EXPECT_TRUE(fs::is_regular_file(folder_.Path() / alpha)) << alpha;
  const std::string obj = ReadWholeFile(folder_.Path() / "out.obj");
  std::string groups;  // the group and material lines, to show on failure
  std::istringstream lines(obj);
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    if (line.rfind("g ", 0) == 0 || line.rfind("usemtl ", 0) == 0 || line.rfind("o ", 0) == 0) groups += line + "\n";
  }
  EXPECT_NE(obj.find("usemtl leaf-28-fall-1"), std::string::npos) << groups;
  EXPECT_NE(obj.find("usemtl bark-16-"), std::string::npos);
  EXPECT_NE(run.out.find("01-AbiesGrandis"), std::string::npos) << run.out;
  // The engine set through gadget 10710 is kept as bare text in the pack's Presets folder, without
  // a line break.
  EXPECT_EQ(ReadWholeFile(plugins_ / "sylvanset1/Presets/engine.txt"), "0");
}

TEST_F(TreePackScene, AFailedCommandStopsTheRunWithTheStatusText) {
  // With 11010 set to 1, the button that otherwise inserts a tree asks for a selected one. No
  // action has added a tree, so the press fails, and the dialog's status text must come out as the
  // run's error.
  const ProgramRun run = Run(R"({"actions": [
      {"command": "Verdanix Sylvan Set 1"},
      {"command": 1041067, "set": {"11010": 1}, "press": 20000}]})");
  EXPECT_EQ(run.exitCode, kExitRuntime);
  EXPECT_NE(run.err.find("Please select a Verdanix tree to modify"), std::string::npos) << run.err;
}

TEST_F(TreePackScene, EachRenderEngineDressesThePresetTree) {
  WritePresetFixture("01-AbiesGrandis");
  // Each engine number is paired with the prefix its trunk material must carry; engine 0, tested
  // above, gives names with no prefix.
  const std::pair<int, const char*> engines[] = {
      {1, "OctD-bark-16-"}, {2, "ARN-bark-16-"}, {3, "RS-bark-16-"}, {4, "COR-bark-16-"}, {5, "VA-bark-16-"}};
  for (const auto& [engine, trunkMaterial] : engines) {
    // The raw string is split to splice the number in, so engine 2 yields "10710": 2. Within one
    // action the value is set before the button is pressed, which is why the materials follow this
    // engine.
    const ProgramRun run = Run(R"({"engines": ["Octane", "Arnold", "Redshift", "Corona", "VRay"], "actions": [
        {"command": "Verdanix Sylvan Set 1"},
        {"command": 1041067, "press": 20000},
        {"command": 1041067, "set": {"10710": )" +
                               std::to_string(engine) + R"(}, "press": 10780}]})");
    // Each pass reads the same out.obj, so stopping at a failed run keeps the checks below from
    // reading the file an earlier engine left.
    ASSERT_EQ(run.exitCode, kExitOk) << run.err;
    const std::string obj = ReadWholeFile(folder_.Path() / "out.obj");
    EXPECT_NE(obj.find(std::string("usemtl ") + trunkMaterial), std::string::npos) << engine;
    EXPECT_EQ(ReadWholeFile(plugins_ / "sylvanset1/Presets/engine.txt"), std::to_string(engine));
  }
  // An engine name that is not known, here one letter short, fails the scene even though it has no
  // actions.
  const ProgramRun missing = Run(R"({"engines": ["Octan"]})");
  EXPECT_EQ(missing.exitCode, kExitScene);
}

}  // namespace
}  // namespace vxhost
