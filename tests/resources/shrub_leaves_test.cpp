// The shrub pack's leaves that are not green: silver-grey and grey-green felted leaves read grey, and a
// glossy dark leaf reads dark, while the tree pack's seasonal leaves keep their colours.
#include "shrub_leaves.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "texture_painter.h"
#include "texture_recipe.h"

namespace resources {
namespace {

// The mean colour of the image where the leaf's outline covers it.
Rgb LeafMean(const std::string& name) {
  const std::optional<TextureRecipe> recipe = ReadTextureRecipe(name);
  EXPECT_TRUE(recipe) << name;
  if (!recipe) return {};
  const Image colour = PaintTexture(*recipe);
  TextureRecipe outline = *recipe;
  outline.layer = TextureLayer::kAlpha;
  const Image alpha = PaintTexture(outline);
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
  for (const char* grey : {"leaf-47", "leaf-51", "leaf-148"}) {
    const Rgb mean = LeafMean(grey);
    EXPECT_LT(Saturation(mean), 0.3) << grey;
    EXPECT_GT(mean.g, 0.3) << grey;
  }
  const Rgb glossy = LeafMean("leaf-45");
  EXPECT_LT(std::max({glossy.r, glossy.g, glossy.b}), 0.35);
  EXPECT_GT(glossy.g, glossy.r);
  // A plain green leaf stays green.
  EXPECT_GT(Saturation(LeafMean("leaf-16")), 0.4);
}

}  // namespace
}  // namespace resources
