// The shrub pack's leaves that are not the painter's green leaf: silver-grey and grey-green felted leaves
// read grey, glossy dark leaves read dark, in their plants' outlines, the aloe's fleshy blades glaucous
// blue-green; the generator's and the tree pack's images of the same names keep their own looks.
#include "shrub_leaves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "painted_texture.h"
#include "shrub_pack_ids.h"
#include "static_images.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"

namespace resources {
namespace {

constexpr std::int32_t kShrubPack = sylvanset2::ID_SHRUB_PACK_COMMAND;
constexpr std::int32_t kTreePack = sylvanset1::ID_TREE_PACK_COMMAND;
constexpr std::int32_t kGeneratorTree = verdanix::ID_TREE_OBJECT;

// The mean colour of the image where the leaf's outline covers it.
Rgb LeafMean(const std::string& name, std::int32_t plugin) {
  const image_files::Image colour = PaintedTexture(name, plugin);
  const image_files::Image alpha = PaintedTexture(name.substr(0, name.find("-", 5)) + "-alpha", plugin);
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

// The mean colour of the image's columns from `from` to `to` (shares of its width): a blade image spans
// the blade's width, its sides are the blade's edges.
Rgb ColumnsMean(const image_files::Image& image, double from, double to) {
  Rgb sum;
  int n = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = static_cast<int>(from * image.width); x < static_cast<int>(to * image.width); ++x) {
      sum = {sum.r + image.At(x, y)[0] / 255.0, sum.g + image.At(x, y)[1] / 255.0, sum.b + image.At(x, y)[2] / 255.0};
      ++n;
    }
  }
  return Scale(sum, 1.0 / std::max(n, 1));
}

double Brightness(const Rgb& c) { return (c.r + c.g + c.b) / 3.0; }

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

// The aloe's blades: grey-green with blue in it, not the painter's grass green nor a grey.
TEST(ShrubLeaves, AloeBladesReadGlaucousBlueGreen) {
  const Rgb aloe = ColumnsMean(PaintedTexture("grass-125", kShrubPack), 0.2, 0.8);
  EXPECT_GT(aloe.g, aloe.r + 0.05);
  EXPECT_GT(aloe.b, aloe.r + 0.05) << "blue in the green";
  EXPECT_GT(Saturation(aloe), 0.12);
  EXPECT_LT(Saturation(aloe), 0.35);
  // The generator's copy of the same number stays a grass.
  const Rgb grass = ColumnsMean(PaintedTexture("grass-125", kGeneratorTree), 0.2, 0.8);
  EXPECT_GT(Saturation(grass), 0.5);
  EXPECT_LT(grass.b, grass.r);
}

// The aloe's blades carry pale teeth along both edges (the image's sides): its edge columns are brighter
// than its middle, where a grass blade's are not.
TEST(ShrubLeaves, AloeBladesHavePaleTeethAlongBothEdges) {
  const image_files::Image aloe = PaintedTexture("grass-125", kShrubPack);
  const double middle = Brightness(ColumnsMean(aloe, 0.4, 0.6));
  EXPECT_GT(Brightness(ColumnsMean(aloe, 0.0, 0.02)), middle + 0.1) << "left edge";
  EXPECT_GT(Brightness(ColumnsMean(aloe, 0.98, 1.0)), middle + 0.1) << "right edge";
  const image_files::Image grass = PaintedTexture("grass-125", kGeneratorTree);
  EXPECT_LT(Brightness(ColumnsMean(grass, 0.0, 0.02)), Brightness(ColumnsMean(grass, 0.4, 0.6)) + 0.05);
}

// The mean colour of the image's rows from `from` to `to` (shares of its height from the top): a blade
// image's top rows are the blade's tip, its bottom rows its root.
Rgb RowsMean(const image_files::Image& image, double from, double to) {
  Rgb sum;
  int n = 0;
  for (int y = static_cast<int>(from * image.height); y < static_cast<int>(to * image.height); ++y) {
    for (int x = 0; x < image.width; ++x) {
      sum = {sum.r + image.At(x, y)[0] / 255.0, sum.g + image.At(x, y)[1] / 255.0, sum.b + image.At(x, y)[2] / 255.0};
      ++n;
    }
  }
  return Scale(sum, 1.0 / std::max(n, 1));
}

// The fountain grass's plume tufts are pale buff all along, so that its overlapping tufts make one fluffy
// plume, where a blade's dark root at the foot of every tuft made a cone of brown scales; a grass blade
// of the same number stays darker at its root than at its tip.
TEST(ShrubLeaves, FountainGrassPlumesArePaleFromFootToTip) {
  const image_files::Image plume = PaintedTexture("grass-18", kShrubPack);
  const Rgb foot = RowsMean(plume, 0.9, 1.0);
  const Rgb tip = RowsMean(plume, 0.0, 0.1);
  EXPECT_GT(Brightness(foot), 0.7);
  EXPECT_GT(Brightness(foot), 0.9 * Brightness(tip));
  EXPECT_GT(foot.r, foot.b) << "buff, not grey";
  EXPECT_LT(Saturation(foot), 0.25) << "buff, not brown";
  const image_files::Image blade = PaintedTexture("grass-18", kGeneratorTree);
  EXPECT_LT(Brightness(RowsMean(blade, 0.9, 1.0)), 0.8 * Brightness(RowsMean(blade, 0.0, 0.1)));
}

// The stalk image a dozen plants share, which also makes the yarrow's feathery leaves and the fountain
// grass's blades, is a fresh green, well more green than red, where the number's own was an olive; the
// generator's copy keeps its own.
TEST(ShrubLeaves, TheSharedStalkImageIsAFreshGreen) {
  const Rgb stalk = ColumnsMean(PaintedTexture("grass-24", kShrubPack), 0.0, 1.0);
  EXPECT_GT(stalk.g, 1.2 * stalk.r);
  EXPECT_GT(Saturation(stalk), 0.3) << "green, not grey";
  EXPECT_NE(PaintedTexture("grass-24", kShrubPack).pixels, PaintedTexture("grass-24", kGeneratorTree).pixels);
}

TEST(ShrubLeaves, OtherModulesImagesOfTheSameNumberKeepTheirLook) {
  // The generator's trees name leaf-38 too; the tree pack's Norway maple shares leaf-17.
  EXPECT_GT(Saturation(LeafMean("leaf-38", kGeneratorTree)), 0.4);
  EXPECT_GT(Saturation(LeafMean("leaf-17-summer-1", kTreePack)), 0.4);
  // The rhododendron's long leathery leaf is not the maple's hand, the rose's pinnate leaf not the
  // outline the horse chestnut is cut by, and the silver shrubs' small leaves not the oak's and the
  // maple's lobes.
  for (const char* outline : {"leaf-17-alpha", "leaf-29-alpha", "leaf-38-alpha", "leaf-47-alpha"}) {
    EXPECT_NE(PaintedTexture(outline, kShrubPack).pixels, PaintedTexture(outline, kTreePack).pixels) << outline;
  }
  EXPECT_EQ(PaintedTexture("leaf-16-alpha", kShrubPack).pixels, PaintedTexture("leaf-16-alpha", kTreePack).pixels);
}

}  // namespace
}  // namespace resources
