// The shrub pack's leaves that are not the painter's green leaf: silver-grey and grey-green felted leaves
// read grey, glossy dark leaves read dark, in their plants' outlines; the generator's and the tree pack's
// images of the same names keep their own looks.
#include "shrub_leaves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shrub_pack_ids.h"
#include "static_images.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"

namespace resources {
namespace {

constexpr std::int32_t kShrubPack = sylvanset2::ID_SHRUB_PACK_COMMAND;
constexpr std::int32_t kTreePack = sylvanset1::ID_TREE_PACK_COMMAND;
constexpr std::int32_t kGeneratorTree = verdanix::ID_TREE_OBJECT;

// The image `name` as the module of `plugin` lists it.
image_files::Image Painted(const std::string& name, std::int32_t plugin) {
  const sdk::ModuleImage entry{"res/textures/" + name + ".jpg", sdk::ImageUse::kTexture, plugin};
  image_files::Image image;
  std::string error;
  EXPECT_TRUE(PaintStaticImage(entry, image, error)) << name << ": " << error;
  return image;
}

// The mean colour of the image where the leaf's outline covers it.
Rgb LeafMean(const std::string& name, std::int32_t plugin) {
  const image_files::Image colour = Painted(name, plugin);
  const image_files::Image alpha = Painted(name.substr(0, name.find("-", 5)) + "-alpha", plugin);
  Rgb sum;
  double weight = 0.0;
  for (int y = 0; y < colour.height; ++y) {
    for (int x = 0; x < colour.width; ++x) {
      const double w = alpha.At(x, y)[0] / 255.0;
      sum = {sum.r + w * colour.At(x, y)[0] / 255.0, sum.g + w * colour.At(x, y)[1] / 255.0,
             sum.b + w * colour.At(x, y)[2] / 255.0};
      weight += w;
    }
  }
  return Scale(sum, 1.0 / std::max(weight, 1.0));
}

double Saturation(const Rgb& c) {
  const double high = std::max({c.r, c.g, c.b});
  const double low = std::min({c.r, c.g, c.b});
  return high > 0.0 ? (high - low) / high : 0.0;
}

TEST(ShrubLeaves, FeltedLeavesReadGreyAndGlossyOnesDark) {
  for (const char* grey : {"leaf-38", "leaf-47", "leaf-51", "leaf-148"}) {
    const Rgb mean = LeafMean(grey, kShrubPack);
    EXPECT_LT(Saturation(mean), 0.3) << grey;
    EXPECT_GT(mean.g, 0.3) << grey;
  }
  for (const char* dark : {"leaf-45", "leaf-17"}) {
    const Rgb glossy = LeafMean(dark, kShrubPack);
    EXPECT_LT(std::max({glossy.r, glossy.g, glossy.b}), 0.35) << dark;
    EXPECT_GT(glossy.g, glossy.r) << dark;
  }
  // A plain green leaf stays green.
  EXPECT_GT(Saturation(LeafMean("leaf-16", kShrubPack)), 0.4);
}

TEST(ShrubLeaves, OtherModulesImagesOfTheSameNumberKeepTheirLook) {
  // The generator's trees name leaf-38 too; the tree pack's Norway maple shares leaf-17.
  EXPECT_GT(Saturation(LeafMean("leaf-38", kGeneratorTree)), 0.4);
  EXPECT_GT(Saturation(LeafMean("leaf-17-summer-1", kTreePack)), 0.4);
  // The rhododendron's long leathery leaf is not the maple's hand, the rose's pinnate leaf not the
  // outline the horse chestnut is cut by, and the silver shrubs' small leaves not the oak's and the
  // maple's lobes.
  for (const char* outline : {"leaf-17-alpha", "leaf-29-alpha", "leaf-38-alpha", "leaf-47-alpha"}) {
    EXPECT_NE(Painted(outline, kShrubPack).pixels, Painted(outline, kTreePack).pixels) << outline;
  }
  EXPECT_EQ(Painted("leaf-16-alpha", kShrubPack).pixels, Painted("leaf-16-alpha", kTreePack).pixels);
}

}  // namespace
}  // namespace resources
