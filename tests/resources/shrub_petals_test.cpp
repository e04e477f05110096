// The shrub pack's petal images: every one the pack's table names is painted for the plants that use it,
// in their flowers' colour.
#include "shrub_petals.h"

#include <gtest/gtest.h>

#include "shrub_preset_table.h"
#include "texture_painter.h"
#include "texture_recipe.h"

namespace resources {
namespace {

TEST(ShrubPetals, EveryPetalImageOfThePackIsPaintedForItsPlants) {
  for (std::int32_t index = 101; index <= 151; ++index) {
    for (const std::string& name : sylvanset2::ShrubTexturesByIndex(index)) {
      if (!name.starts_with("petal")) continue;
      const std::optional<TextureRecipe> recipe = ReadTextureRecipe(name);
      ASSERT_TRUE(recipe) << name;
      EXPECT_TRUE(IsShrubPetal(recipe->number)) << name << " of preset index " << index;
    }
  }
}

struct MeanColour {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

// The mean colour of the image, or of the quadrant of it that `region` names.
MeanColour MeanOf(const image_files::Image& image, PetalRegion region = PetalRegion::kWhole) {
  const bool whole = region == PetalRegion::kWhole;
  const bool right = region == PetalRegion::kLowerRight || region == PetalRegion::kUpperRight;
  const bool upper = region == PetalRegion::kUpperLeft || region == PetalRegion::kUpperRight;
  const int width = whole ? image.width : image.width / 2;
  const int height = whole ? image.height : image.height / 2;
  const int x0 = right ? image.width / 2 : 0;
  const int y0 = whole || upper ? 0 : image.height / 2;  // rows run from the image's top
  MeanColour mean;
  const double n = static_cast<double>(width) * height * 255.0;
  for (int y = y0; y < y0 + height; ++y) {
    for (int x = x0; x < x0 + width; ++x) {
      mean.r += image.At(x, y)[0] / n;
      mean.g += image.At(x, y)[1] / n;
      mean.b += image.At(x, y)[2] / n;
    }
  }
  return mean;
}

enum class Hue { kRed, kPink, kYellow, kOrange, kBlue, kViolet, kWhite };

bool Shows(const MeanColour& c, Hue hue) {
  switch (hue) {
    case Hue::kRed: return c.r > 0.45 && c.g < 0.25 && c.b < 0.3;
    case Hue::kPink: return c.r > 0.6 && c.b > c.g && c.g < 0.6;
    case Hue::kYellow: return c.r > 0.7 && c.g > 0.55 && c.b < 0.3;
    case Hue::kOrange: return c.r > 0.7 && c.g > 0.25 && c.g < 0.6 && c.b < 0.2;
    case Hue::kBlue: return c.b > 0.6 && c.b > c.r + 0.15 && c.g > 0.3;
    case Hue::kViolet: return c.b > 0.55 && c.r > 0.3 && c.g < c.r && c.g < c.b - 0.2;
    case Hue::kWhite: return c.r > 0.75 && c.g > 0.75 && c.b > 0.7;
  }
  return false;
}

// The images as painted, each beside the flowers it shows.
TEST(ShrubPetals, ThePaintedImagesShowTheirFlowersColours) {
  struct Case {
    const char* image;
    Hue hue;
    PetalRegion region = PetalRegion::kWhole;
  };
  const Case cases[] = {
      {"petal-39", Hue::kRed, PetalRegion::kLowerLeft},      // roses
      {"petal-39", Hue::kViolet, PetalRegion::kLowerRight},  // Brunfelsia
      {"petal-21", Hue::kPink},     // peonies
      {"petal-7", Hue::kPink},      // Bauhinia, oleander, phlox
      {"petal-27", Hue::kYellow, PetalRegion::kLowerLeft},   // Allamanda
      {"petal-27", Hue::kPink, PetalRegion::kLowerRight},    // Weigela
      {"petal-27", Hue::kOrange, PetalRegion::kUpperLeft},   // aloe
      {"petal-157", Hue::kRed, PetalRegion::kLowerRight},    // Schotia
      {"petal-32", Hue::kBlue, PetalRegion::kLowerLeft},     // Hydrangea
      {"petal-32", Hue::kViolet, PetalRegion::kUpperLeft},   // Buddleia
      {"petal-18", Hue::kBlue, PetalRegion::kLowerLeft},     // harebell
      {"petal-18", Hue::kYellow, PetalRegion::kLowerRight},  // cassie
      {"petal-8", Hue::kWhite},     // Ornithogalum
      {"petal-1", Hue::kOrange, PetalRegion::kLowerLeft},    // Tagetes
      {"petal-1", Hue::kPink, PetalRegion::kLowerRight},     // spider bush
      {"petal-1", Hue::kBlue, PetalRegion::kUpperLeft},      // Delphinium
      {"petal-9", Hue::kOrange},    // Montbretia
      {"petal-156", Hue::kBlue},    // Campanula
      {"petal-168", Hue::kViolet},  // Lavandula
      {"petal-29", Hue::kViolet},   // Salvia
      {"petal-37", Hue::kWhite},    // chamomile, Gardenia
      {"petal-169", Hue::kWhite},   // Alyssum
  };
  for (const Case& c : cases) {
    const std::optional<TextureRecipe> recipe = ReadTextureRecipe(c.image);
    ASSERT_TRUE(recipe) << c.image;
    const MeanColour mean = MeanOf(PaintTexture(*recipe), c.region);
    EXPECT_TRUE(Shows(mean, c.hue)) << c.image << ": mean " << mean.r << " " << mean.g << " " << mean.b;
  }
}

}  // namespace
}  // namespace resources
