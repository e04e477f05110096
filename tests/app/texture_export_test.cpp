#include "texture_export.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "cut_out_image.h"
#include "support/png_bytes.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

class TextureExport : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "a");
    fs::create_directories(folder_ / "b");
    for (const char* file : {"a/leaf.jpg", "b/leaf.jpg", "a/leaf-alpha.jpg", "a/bark 1.jpg"}) {
      std::ofstream(folder_ / file, std::ios::binary) << ImageOf(file);
    }
  }
  std::string In(const char* file) const { return (folder_ / file).string(); }
  // The image written as `file`: a PNG as wide as the name is long, to tell the copies apart (the host
  // takes an image by what it holds, whatever its name says).
  static std::string ImageOf(const std::string& file) {
    return vxtest::PngFile(static_cast<std::uint32_t>(file.size()), 1);
  }

  vxtest::ScratchFolder scratch_;
  const fs::path& folder_ = scratch_.Path();
};

TEST_F(TextureExport, EachImageIsCopiedOnceBesideTheMtlAndNamedRelativeToIt) {
  std::vector<ExportedMaterial> materials = {
      {"leaf", {1, 1, 1}, In("a/leaf.jpg"), "", In("a/leaf-alpha.jpg"), 0.5},
      {"leaf_again", {1, 1, 1}, In("a/leaf.jpg"), "", "", {}},
      {"other_leaf", {1, 1, 1}, In("b/leaf.jpg"), "", "", {}},
      {"bark", {1, 1, 1}, In("a/bark 1.jpg"), "", "", {}},
      {"missing", {1, 1, 1}, In("a/gone.jpg"), In("a/gone.jpg"), "", {}},
      {"plain", {1, 1, 1}, "", "", "", {}},
      {"mask", {1, 1, 1}, "", In("a/leaf-alpha.jpg"), "", {}},
  };
  const std::string mtl = (folder_ / "out" / "scene.mtl").string();
  const TexturePlan plan = PlanTextureCopies(materials, mtl);

  EXPECT_EQ(materials[0].texture, "scene_textures/leaf.jpg");
  EXPECT_EQ(materials[0].bump, "scene_textures/leaf-alpha.jpg");
  EXPECT_EQ(materials[1].texture, "scene_textures/leaf.jpg");
  EXPECT_EQ(materials[2].texture, "scene_textures/leaf_2.jpg");  // another image of the same name
  EXPECT_EQ(materials[3].texture, "scene_textures/bark_1.jpg");  // safe for one MTL line
  EXPECT_EQ(materials[4].texture, In("a/gone.jpg"));             // kept, and reported once
  EXPECT_EQ(materials[5].texture, "");
  EXPECT_EQ(materials[6].alpha, "scene_textures/leaf-alpha.jpg");
  ASSERT_EQ(plan.missing.size(), 1U);
  EXPECT_EQ(plan.missing[0], In("a/gone.jpg"));
  EXPECT_TRUE(plan.cutOuts.empty());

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
    EXPECT_EQ(bytes, ImageOf(c.source)) << c.copy;
  }
}

// A colour image with an alpha image becomes one PNG of the pair, made once however many materials share
// it; the colour image alone is copied as it is for a material without the alpha image.
TEST_F(TextureExport, AColourAndAlphaPairIsPlannedAsOneCutOut) {
  if (!CanMakeCutOutImages()) GTEST_SKIP() << "this build writes no images";
  std::vector<ExportedMaterial> materials = {
      {"leaf", {1, 1, 1}, In("a/leaf.jpg"), In("a/leaf-alpha.jpg"), "", {}},
      {"leaf_again", {1, 1, 1}, In("a/leaf.jpg"), In("a/leaf-alpha.jpg"), "", {}},
      {"leaf_opaque", {1, 1, 1}, In("a/leaf.jpg"), "", "", {}},
      {"other_pair", {1, 1, 1}, In("b/leaf.jpg"), In("a/leaf-alpha.jpg"), "", {}},
  };
  const TexturePlan plan = PlanTextureCopies(materials, (folder_ / "out" / "scene.mtl").string());
  EXPECT_EQ(materials[0].texture, "scene_textures/leaf.png");
  EXPECT_EQ(materials[0].alpha, "scene_textures/leaf.png");
  EXPECT_EQ(materials[1].texture, "scene_textures/leaf.png");
  EXPECT_EQ(materials[2].texture, "scene_textures/leaf.jpg");
  EXPECT_EQ(materials[2].alpha, "");
  EXPECT_EQ(materials[3].texture, "scene_textures/leaf_2.png");
  ASSERT_EQ(plan.cutOuts.size(), 2U);
  EXPECT_EQ(plan.cutOuts[0].colour, In("a/leaf.jpg"));
  EXPECT_EQ(plan.cutOuts[0].alpha, In("a/leaf-alpha.jpg"));
  ASSERT_EQ(plan.copies.size(), 1U);
}

// Whatever a material names, every planned file lies in the images' folder, and no two share a name,
// not even by the case of their letters.
TEST_F(TextureExport, EveryPlannedFileStaysInTheImagesFolderUnderANameOfItsOwn) {
  fs::create_directories(folder_ / "a" / "sub");
  for (const char* file : {"a/Leaf.JPG", "a/-bm.jpg", "a/sub/up.jpg"}) std::ofstream(folder_ / file) << file;
  std::vector<ExportedMaterial> materials = {
      {"case", {1, 1, 1}, In("a/Leaf.JPG"), "", "", {}},
      {"lower", {1, 1, 1}, In("a/leaf.jpg"), "", "", {}},
      {"option", {1, 1, 1}, In("a/-bm.jpg"), "", "", {}},
      {"up", {1, 1, 1}, In("a/sub/../sub/up.jpg"), "", "", {}},
      {"absolute", {1, 1, 1}, fs::absolute(folder_ / "a/sub/up.jpg").string(), "", "", {}},
  };
  const fs::path images = folder_ / "out" / "scene_textures";
  const TexturePlan plan = PlanTextureCopies(materials, (folder_ / "out" / "scene.mtl").string());
  std::set<std::string> names;
  for (const TextureCopy& copy : plan.copies) {
    const fs::path destination(copy.destination);
    EXPECT_EQ(destination.parent_path(), images) << copy.destination;
    std::string folded = destination.filename().string();
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(names.insert(folded).second) << copy.destination;
    EXPECT_NE(destination.filename().string().front(), '-') << copy.destination;
  }
  EXPECT_EQ(plan.copies.size(), 5U);
  EXPECT_EQ(materials[2].texture, "scene_textures/image-bm.jpg");
}

// A copy whose source cannot be read, or is no image by what it holds, fails naming it, and nothing is
// staged, of it or of the copies planned before it.
TEST_F(TextureExport, ACopyThatCannotBeReadOrIsNoImageFailsAndLeavesNothing) {
  fs::create_directories(folder_ / "a/unreadable");  // a folder: opens but does not read
  std::ofstream(folder_ / "a/notes.jpg") << "root:x:0:0:root:/root:/bin/bash\n";
  const struct {
    const char* source;
    int exitCode;
    std::string message;
  } cases[] = {
      {"a/unreadable", kExitInput, "cannot read the image '" + In("a/unreadable") + "': it is a folder"},
      {"a/notes.jpg", kExitScene,
       "cannot copy the image '" + In("a/notes.jpg") +
           "', which is no image: it is no PNG, JPEG or TIFF file by its content"},
  };
  for (const auto& c : cases) {
    const TexturePlan plan{{{In("a/leaf.jpg"), (folder_ / "out/scene_textures/leaf.jpg").string()},
                            {In(c.source), (folder_ / "out/scene_textures/x.jpg").string()}},
                           {},
                           {}};
    {
      OutputFiles files;
      const AppError error = StageTextureCopies(plan, files);
      EXPECT_EQ(error.exitCode, c.exitCode) << c.source;
      EXPECT_EQ(error.message, c.message) << c.source;
    }
    EXPECT_FALSE(fs::exists(folder_ / "out")) << c.source;
  }
}

}  // namespace
}  // namespace vxhost
