#include "texture_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vxhost {
namespace {

namespace fs = std::filesystem;

class TextureExport : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vx-texture-export-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "a");
    fs::create_directories(folder_ / "b");
    for (const char* file : {"a/leaf.jpg", "b/leaf.jpg", "a/leaf-alpha.jpg", "a/bark 1.jpg"}) {
      std::ofstream(folder_ / file, std::ios::binary) << file;
    }
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string In(const char* file) const { return (folder_ / file).string(); }

  fs::path folder_;
};

TEST_F(TextureExport, EachImageIsCopiedOnceBesideTheMtlAndNamedRelativeToIt) {
  std::vector<ExportedMaterial> materials = {
      {"leaf", {1, 1, 1}, In("a/leaf.jpg"), In("a/leaf-alpha.jpg")},
      {"leaf_again", {1, 1, 1}, In("a/leaf.jpg"), In("a/leaf-alpha.jpg")},
      {"other_leaf", {1, 1, 1}, In("b/leaf.jpg"), ""},
      {"bark", {1, 1, 1}, In("a/bark 1.jpg"), ""},
      {"missing", {1, 1, 1}, In("a/gone.jpg"), In("a/gone.jpg")},
      {"plain", {1, 1, 1}, "", ""},
  };
  const std::string mtl = (folder_ / "out" / "scene.mtl").string();
  const TexturePlan plan = PlanTextureCopies(materials, mtl);

  EXPECT_EQ(materials[0].texture, "scene_textures/leaf.jpg");
  EXPECT_EQ(materials[0].alpha, "scene_textures/leaf-alpha.jpg");
  EXPECT_EQ(materials[1].texture, "scene_textures/leaf.jpg");
  EXPECT_EQ(materials[2].texture, "scene_textures/leaf_2.jpg");  // another image of the same name
  EXPECT_EQ(materials[3].texture, "scene_textures/bark_1.jpg");  // safe for one MTL line
  EXPECT_EQ(materials[4].texture, In("a/gone.jpg"));             // kept, and reported once
  EXPECT_EQ(materials[5].texture, "");
  ASSERT_EQ(plan.missing.size(), 1U);
  EXPECT_EQ(plan.missing[0], In("a/gone.jpg"));

  ASSERT_EQ(plan.copies.size(), 4U);
  {
    OutputFiles files;
    ASSERT_FALSE(StageTextureCopies(plan, files).Failed());
    ASSERT_FALSE(files.Commit().Failed());
  }
  const fs::path copies = folder_ / "out" / "scene_textures";
  struct Copy {
    const char* copy;
    const char* source;
  };
  for (const Copy& c : {Copy{"leaf.jpg", "a/leaf.jpg"}, Copy{"leaf_2.jpg", "b/leaf.jpg"},
                        Copy{"leaf-alpha.jpg", "a/leaf-alpha.jpg"}, Copy{"bark_1.jpg", "a/bark 1.jpg"}}) {
    std::ifstream in(copies / c.copy, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, c.source) << c.copy;
  }
}

TEST_F(TextureExport, ACopyThatCannotBeReadFailsAndLeavesNothing) {
  const TexturePlan plan{{{In("a/unreadable"), (folder_ / "out/scene_textures/x.jpg").string()}}, {}};
  fs::create_directories(folder_ / "a/unreadable");  // a folder: opens but does not read
  {
    OutputFiles files;
    EXPECT_TRUE(StageTextureCopies(plan, files).Failed());
  }
  EXPECT_FALSE(fs::exists(folder_ / "out"));
}

}  // namespace
}  // namespace vxhost
