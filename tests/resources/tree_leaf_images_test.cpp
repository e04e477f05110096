// The tree pack's leaf images as its table pairs them: a leaf with an alpha image is painted in that
// alpha's outline in every season (so the card shows the leaf, not a square, and not another leaf's
// shape), and a leaf without one is foliage over the whole image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <map>
#include <string>

#include "image_files/image.h"
#include "leaf_shapes.h"
#include "texture_painter.h"
#include "texture_recipe.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace resources {
namespace {

constexpr double kLeastOverlap = 0.95;
// A pixel at least half covered by the leaf is this much brighter than the shadowed colour the image
// keeps around the leaf (the leaf is painted at 0.8 to 1.15 of its colour, the shadow at 0.55), as the
// alpha image is opaque where the leaf covers at least half of the pixel.
constexpr double kLeafOverBackground = 1.35;
constexpr double kMostFlatShare = 0.05;  // of a foliage image in its single most common colour
constexpr const char* kSeasons[] = {"spring", "summer", "fall"};

// The tree pack's own copy of the image `name`.
image_files::Image Painted(const std::string& name) {
  std::optional<TextureRecipe> recipe = ReadTextureRecipe(name);
  EXPECT_TRUE(recipe.has_value()) << name;
  if (!recipe) return image_files::Image();
  recipe->owner = TextureOwner::kTreePack;
  return PaintTexture(*recipe);
}

// The mean of channel `channel` (or the luminance for -1) of `colour` where `alpha` is opaque, weighted by
// its opacity; all of it without an alpha image.
double MeanUnder(const image_files::Image& colour, const image_files::Image* alpha, int channel) {
  double sum = 0.0;
  double weight = 0.0;
  for (int y = 0; y < colour.height; ++y) {
    for (int x = 0; x < colour.width; ++x) {
      const double w = alpha != nullptr ? alpha->At(x, y)[0] / 255.0 : 1.0;
      sum += w * (channel < 0 ? 0.299 * colour.At(x, y)[0] + 0.587 * colour.At(x, y)[1] + 0.114 * colour.At(x, y)[2]
                              : colour.At(x, y)[channel]);
      weight += w;
    }
  }
  return sum / std::max(weight, 1.0);
}

double Luminance(const image_files::Image& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

// Pixels painted as leaf (brighter than the corner's background) against the alpha's opaque ones:
// shared over either.
double Overlap(const image_files::Image& colour, const image_files::Image& alpha) {
  const double background = Luminance(colour, 0, 0);
  std::int64_t both = 0;
  std::int64_t either = 0;
  for (int y = 0; y < colour.height; ++y) {
    for (int x = 0; x < colour.width; ++x) {
      const bool leaf = Luminance(colour, x, y) > kLeafOverBackground * background;
      const bool opaque = alpha.At(x, y)[0] >= 128;
      both += leaf && opaque ? 1 : 0;
      either += leaf || opaque ? 1 : 0;
    }
  }
  return either > 0 ? static_cast<double>(both) / static_cast<double>(either) : 0.0;
}

double MostCommonColourShare(const image_files::Image& image) {
  std::map<std::uint32_t, std::int64_t> counts;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      ++counts[(std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]];
    }
  }
  std::int64_t most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return static_cast<double>(most) / (static_cast<double>(image.width) * image.height);
}

TEST(TreeLeafImages, EachSpeciesLeafIsPaintedInItsAlphaOutlineOrFillsItsImage) {
  for (std::int32_t species = 0; species < sylvanset1::kPackSpeciesCount; ++species) {
    const sylvanset1::TreePresetRow& row = *sylvanset1::FindTreePresetRow(species);
    const image_files::Image alpha = row.alpha.empty() ? image_files::Image() : Painted(std::string(row.alpha));
    for (const char* season : kSeasons) {
      const std::string name = std::string(row.leaf) + "-" + season + "-1";
      const image_files::Image colour = Painted(name);
      ASSERT_EQ(colour.channels, 3) << name;
      if (row.alpha.empty()) {
        EXPECT_LT(MostCommonColourShare(colour), kMostFlatShare) << row.file << ": " << name;
      } else {
        EXPECT_GE(Overlap(colour, alpha), kLeastOverlap) << row.file << ": " << name << " in " << row.alpha;
      }
    }
  }
}

// The narrow-leaved sprays that the yew, the crack willow and the meadow oak share are a deep green in
// summer, where a broad leaf's green is a sixth as light again: dark enough for the yew, not so dark that
// the willow's crown turns black.
TEST(TreeLeafImages, TheYewsSpraysAreDarkGreen) {
  const image_files::Image colour = Painted("leaf-4-summer-1");
  const image_files::Image alpha = Painted("leaf-4-alpha");
  const image_files::Image broad = Painted("leaf-10-summer-1");
  const image_files::Image broadAlpha = Painted("leaf-10-alpha");
  const double yew = MeanUnder(colour, &alpha, -1);
  EXPECT_LT(yew, 85.0);
  EXPECT_LT(1.15 * yew, MeanUnder(broad, &broadAlpha, -1));
  EXPECT_GT(MeanUnder(colour, &alpha, 1), MeanUnder(colour, &alpha, 0) * 1.3) << "green, not grey";
}

// Each narrow leaf of those sprays turns one half up in its paler, greyer underside, as a willow's shoots
// show theirs: along every leaf the lit half is lighter than the shaded half.
TEST(TreeLeafImages, TheNarrowLeavesShowAPalerHalf) {
  const image_files::Image colour = Painted("leaf-4-summer-1");
  double lit = 0.0;
  double shaded = 0.0;
  int litCount = 0;
  int shadedCount = 0;
  for (int y = 0; y < colour.height; ++y) {
    for (int x = 0; x < colour.width; ++x) {
      const double u = (x + 0.5) / colour.width;
      const double v = 1.0 - (y + 0.5) / colour.height;
      const std::optional<double> place = NarrowSprayPlace(u, v);
      if (!place || std::abs(*place) < 0.6) continue;
      const double green = colour.At(x, y)[1];
      if (*place > 0.0) {
        lit += green;
        ++litCount;
      } else {
        shaded += green;
        ++shadedCount;
      }
    }
  }
  ASSERT_GT(litCount, 0);
  ASSERT_GT(shadedCount, 0);
  EXPECT_GT(lit / litCount, 1.4 * (shaded / shadedCount));
}

// The needle sprays that eleven conifers share, from the larch's soft light needles to the noble fir's
// bluish ones, are a clear mid green: their blue well short of their green, so that no crown turns teal,
// and their red too, so that none turns yellow; the needle foliage that the Norfolk pine, the cypress, the
// rock pine and the old oak share is a dark green, well short of blue.
TEST(TreeLeafImages, TheConifersNeedlesAreAClearGreenAndTheNeedleFoliageDarkGreen) {
  const image_files::Image spray = Painted("leaf-28-summer-1");
  const image_files::Image sprayAlpha = Painted("leaf-28-alpha");
  const double green = MeanUnder(spray, &sprayAlpha, 1);
  EXPECT_LT(MeanUnder(spray, &sprayAlpha, 2), 0.7 * green);
  EXPECT_GT(MeanUnder(spray, &sprayAlpha, 2), 0.4 * green);
  EXPECT_LT(MeanUnder(spray, &sprayAlpha, 0), 0.7 * green);
  const image_files::Image foliage = Painted("leaf-26-summer-1");
  EXPECT_LT(MeanUnder(foliage, nullptr, 2), 0.6 * MeanUnder(foliage, nullptr, 1));
  EXPECT_LT(MeanUnder(foliage, nullptr, -1), 60.0);
}

}  // namespace
}  // namespace resources
