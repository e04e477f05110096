// The shrub pack's material buttons driven by the host program's scene actions through the real built
// modules: a plant made by a preset click gets its materials, which reach the OBJ file and its MTL.
#include <gtest/gtest.h>

#include <regex>

#include "app_error.h"
#include "cut_out_image.h"
#include "flower/flower_params.h"
#include "pack_template/pack_scene_fixture.h"
#include "shrub_preset_order.h"
#include "verdanix/flower/flower_fixture.h"

namespace vxhost {
namespace {

class ShrubMaterialsScene : public sylvanset::PackSceneFixture<verdanix::FlowerFixture> {
 protected:
  // "01-Baccharis" as a plant with stems, leaves and petals.
  void SetUp() override {
    PackSceneFixture::SetUp();
    std::unique_ptr<host::BaseObject> flower = NewFlower();
    flower->Data().SetBool(verdanix::FLOWER_GRASS1_ENABLED, false);
    flower->Data().SetBool(verdanix::FLOWER_STEM_ENABLED, true);
    flower->Data().SetBool(verdanix::FLOWER_LEAF_ENABLED, true);
    flower->Data().SetBool(verdanix::FLOWER_PETAL_ENABLED, true);
    WritePresetFile(*flower, sylvanset2::ShrubPresetFormat(), "sylvanset2", "01-Baccharis");
  }
  // The material each group of the OBJ file uses.
  std::map<std::string, std::string> GroupMaterials() const {
    std::map<std::string, std::string> materials;
    std::istringstream lines(ReadWholeFile(folder_.Path() / "out.obj"));
    std::string group;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("g ", 0) == 0) group = line.substr(2);
      if (line.rfind("usemtl ", 0) == 0) materials[group] = line.substr(7);
    }
    return materials;
  }
  // The folder beside the MTL that its images are copied into, as the MTL names it.
  static std::string Textures() { return "out_textures"; }
  // Opens the dialog, makes the plant with preset 1's button, then runs `actions` on the dialog.
  ProgramRun RunOnPresetPlant(const std::string& actions) {
    return Run(R"({"actions": [{"command": "Verdanix Sylvan Set 2"}, {"command": 1050372, "press": 20001}, )" +
               actions + "]}");
  }
};

TEST_F(ShrubMaterialsScene, APresetPlantGetsItsPartMaterialsInTheObjAndMtlFiles) {
  const ProgramRun run = RunOnPresetPlant(R"({"command": 1050372, "set": {"10710": 0}, "press": 10780})");
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  const std::map<std::string, std::string> groups = GroupMaterials();
  ASSERT_TRUE(groups.count("leaf") && groups.count("stem") && groups.count("petal"));
  // The builders restrict the leaf to "leaf1"; the command renames it to the flower's "leaf".
  EXPECT_EQ(groups.at("leaf"), "leaf-1");
  EXPECT_TRUE(std::regex_match(groups.at("stem"), std::regex("bark-palm-5--?[0-9]+"))) << groups.at("stem");
  // Preset 1 has no petal texture.
  EXPECT_EQ(groups.at("petal"), "default");
  const std::string mtl = ReadWholeFile(folder_.Path() / "out.mtl");
  EXPECT_NE(mtl.find("newmtl leaf-1\n"), std::string::npos) << mtl;
  // The leaf's colour and alpha images, as one cut-out PNG where this build writes images.
  const std::string leaf = Textures() + (vxhost::CanMakeCutOutImages() ? "/leaf-1.png" : "/leaf-1.jpg");
  const std::string alpha = vxhost::CanMakeCutOutImages() ? leaf : Textures() + "/leaf-1-alpha.jpg";
  EXPECT_NE(mtl.find("map_Kd " + leaf + "\nmap_d " + alpha + "\n"), std::string::npos) << mtl;
  EXPECT_NE(mtl.find("map_Kd " + Textures() + "/bark-palm-5.jpg"), std::string::npos) << mtl;
  EXPECT_NE(mtl.find("map_Kd " + Textures() + "/petal-33.jpg"), std::string::npos) << mtl;
  EXPECT_EQ(ReadWholeFile(plugins_ / "sylvanset2/Presets/engine.txt"), "0");
}

TEST_F(ShrubMaterialsScene, RemoveUnusedMaterialsDropsThoseOfAnEarlierPressAndUpdateKeepsTheImages) {
  const ProgramRun run = RunOnPresetPlant(R"({"command": 1050372, "set": {"10710": 0}, "press": 10780},
                                             {"command": 1050372, "press": 10780},
                                             {"command": 1050372, "press": 11070},
                                             {"command": 1050372, "press": 11080})");
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  const std::string mtl = ReadWholeFile(folder_.Path() / "out.mtl");
  EXPECT_NE(mtl.find("newmtl leaf-1\n"), std::string::npos) << mtl;
  EXPECT_EQ(mtl.find("newmtl leaf-1_2"), std::string::npos) << mtl;
  EXPECT_NE(mtl.find("map_Kd " + Textures() + (vxhost::CanMakeCutOutImages() ? "/leaf-1.png" : "/leaf-1.jpg")),
            std::string::npos)
      << mtl;
  EXPECT_EQ(GroupMaterials().at("leaf"), "leaf-1");
}

TEST_F(ShrubMaterialsScene, AMissingEngineBuildsNothingAndKeepsTheStoredEngine) {
  std::ofstream(plugins_ / "sylvanset2/Presets/engine.txt", std::ios::binary) << "5";
  const ProgramRun run = RunOnPresetPlant(R"({"command": 1050372, "set": {"10710": 1}, "press": 10780})");
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(GroupMaterials().at("leaf"), "default");
  EXPECT_EQ(ReadWholeFile(plugins_ / "sylvanset2/Presets/engine.txt"), "5");
}

}  // namespace
}  // namespace vxhost
