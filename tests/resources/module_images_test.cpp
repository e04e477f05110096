// The images every module can name are in the plug-in folder after the build and decode; the alpha images
// cut leaves out, each leaf kind with its own outline.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <set>

#include "flower/flower_preset_buttons.h"
#include "generators.h"
#include "image_files/image.h"
#include "leaf_shapes.h"
#include "module_catalogue.h"
#include "texture_painter.h"
#include "texture_recipe.h"
#include "tree/tree_preset_table.h"
#include "tree_pack_ids.h"
#include "shrub_pack_ids.h"

namespace resources {
namespace {

namespace fs = std::filesystem;

// A catalogue's entry paths are relative to the module's own folder, so the same entry path in two
// modules leads to two different files.
fs::path InPlugins(const ModuleCatalogue& catalogue, const sdk::ModuleImage& entry) {
  return fs::path(VX_PLUGIN_DIR) / catalogue.module / entry.path;
}

// Only the first channel is read, and a value below 128 counts as cut away. A 100 by 100 image
// with 2,500 such pixels gives 0.25. The width is converted to double before the multiplication,
// so the product is not computed in int.
double TransparentShare(const image_files::Image& alpha) {
  std::size_t transparent = 0;
  for (int y = 0; y < alpha.height; ++y) {
    for (int x = 0; x < alpha.width; ++x) transparent += alpha.At(x, y)[0] < 128 ? 1 : 0;
  }
  return static_cast<double>(transparent) / (static_cast<double>(alpha.width) * alpha.height);
}

TEST(ModuleImages, EveryModuleNamesItsIconsTitlesTexturesAndThumbnails) {
  // Looking up a module or use that was never counted yields 0, so a module absent from the
  // catalogue fails the comparisons below instead of breaking the test.
  std::map<std::string, std::map<sdk::ImageUse, int>> counts;
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    // A new set for each catalogue: a path may not repeat within one module, but two modules may
    // list the same one.
    std::set<std::string> paths;
    for (const sdk::ModuleImage& entry : catalogue.images) {
      EXPECT_TRUE(paths.insert(entry.path).second) << entry.path;
      ++counts[catalogue.module][entry.use];
    }
  }
  // The generators and the two pack commands; a thumbnail per preset button of the tree and the flower
  // generator, and per pack preset: three per tree species, one per shrub.
  const int generators = static_cast<int>(verdanix::Generators().size());
  EXPECT_EQ(counts["verdanix"][sdk::ImageUse::kIcon], generators);
  EXPECT_EQ(counts["verdanix"][sdk::ImageUse::kTitle], generators);
  EXPECT_EQ(counts["verdanix"][sdk::ImageUse::kThumbnail],
            static_cast<int>(verdanix::TreePresetRows().size() + verdanix::FlowerPresetButtons().size()));
  EXPECT_EQ(counts["sylvanset1"][sdk::ImageUse::kThumbnail], 3 * sylvanset1::kPackSpeciesCount);
  EXPECT_EQ(counts["sylvanset2"][sdk::ImageUse::kThumbnail], sylvanset2::kPackPresetCount);
  for (const char* module : {"sylvanset1", "sylvanset2"}) {
    EXPECT_EQ(counts[module][sdk::ImageUse::kIcon], 1) << module;
    EXPECT_EQ(counts[module][sdk::ImageUse::kTitle], 1) << module;
    EXPECT_GT(counts[module][sdk::ImageUse::kTexture], 20) << module;
  }
  EXPECT_GT(counts["verdanix"][sdk::ImageUse::kTexture], 20 + 30);  // the rock images and the presets' own
}

TEST(ModuleImages, EveryTextureIconAndTitleIsBuiltAndDecodes) {
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    for (const sdk::ModuleImage& entry : catalogue.images) {
      // Thumbnails are left out here; the preset thumbnail tests read and measure them.
      if (entry.use == sdk::ImageUse::kThumbnail) continue;
      image_files::Image image;
      std::string error;
      // The assertion ends the test at the first file that cannot be read, since the size checks
      // below need a decoded image.
      ASSERT_TRUE(image_files::ReadImage(InPlugins(catalogue, entry).string(), image, error)) << error;
      EXPECT_GT(image.width, 0) << entry.path;
      EXPECT_GT(image.height, 0) << entry.path;
    }
  }
}

TEST(ModuleImages, EveryTextureNameHasARecipe) {
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    for (const sdk::ModuleImage& entry : catalogue.images) {
      if (entry.use != sdk::ImageUse::kTexture) continue;
      EXPECT_TRUE(ReadTextureRecipe(entry.path).has_value()) << entry.path;
    }
  }
}

TEST(ModuleImages, AlphaImagesLeaveBetweenAFifthAndMostOfTheImageTransparent) {
  int checked = 0;
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    for (const sdk::ModuleImage& entry : catalogue.images) {
      const std::optional<TextureRecipe> recipe = ReadTextureRecipe(entry.path);
      // The recipe must be tested first: names that yield none, as well as the other layers, are
      // passed over.
      if (!recipe || recipe->layer != TextureLayer::kAlpha) continue;
      image_files::Image alpha;
      std::string error;
      ASSERT_TRUE(image_files::ReadImage(InPlugins(catalogue, entry).string(), alpha, error)) << error;
      const double share = TransparentShare(alpha);
      EXPECT_GE(share, 0.15) << entry.path;
      EXPECT_LE(share, 0.85) << entry.path;
      ++checked;
    }
  }
  // Without this count the test would also pass if no alpha image had been found at all.
  EXPECT_GT(checked, 10);
}

TEST(ModuleImages, EveryLeafKindHasItsOwnOutlineWithinTheAlphaLimits) {
  const LeafKind kinds[] = {LeafKind::kOvate,          LeafKind::kLobed,      LeafKind::kPalmate,
                            LeafKind::kNeedleCluster,  LeafKind::kFrond,      LeafKind::kPalmateCompound,
                            LeafKind::kNarrowSpray,    LeafKind::kCordate,    LeafKind::kNeedleSpray,
                            LeafKind::kStarLobed,      LeafKind::kPlaneLobed, LeafKind::kThreeLobed,
                            LeafKind::kFigLobed,       LeafKind::kPointedToothed};
  // A kind added to the count but not to this list stops the build. The check compares sizes only;
  // a kind listed twice would show up in the pairwise comparison below, as two equal paintings.
  static_assert(std::size(kinds) == kLeafKindCount);
  std::vector<image_files::Image> outlines;
  for (LeafKind kind : kinds) {
    // The search takes the lowest number that stands for the kind. It has no upper limit, so each
    // kind listed must belong to some number from 0 up.
    int number = 0;
    while (LeafKindOf(number) != kind) ++number;
    TextureRecipe recipe;
    recipe.family = TextureFamily::kLeaf;
    recipe.number = number;
    recipe.layer = TextureLayer::kAlpha;
    outlines.push_back(PaintTexture(recipe));
    const double share = TransparentShare(outlines.back());
    EXPECT_GE(share, 0.15) << static_cast<int>(kind);
    EXPECT_LE(share, 0.85) << static_cast<int>(kind);
  }
  for (std::size_t a = 0; a < outlines.size(); ++a) {
    // Starting after `a` compares each pair once and no outline with itself: 14 kinds make 91
    // pairs.
    for (std::size_t b = a + 1; b < outlines.size(); ++b) {
      std::size_t differ = 0;
      // The index runs over the first outline's values and is used for both, so all outlines must
      // be painted at one size.
      for (std::size_t i = 0; i < outlines[a].pixels.size(); ++i) {
        differ += (outlines[a].pixels[i] < 128) != (outlines[b].pixels[i] < 128) ? 1 : 0;
      }
      // Both sides count stored channel values, not pixels. The division drops the remainder: of
      // 1,005 values, at least 101 must fall on different sides of 128.
      EXPECT_GT(differ, outlines[a].pixels.size() / 10) << a << " and " << b;
    }
  }
}

TEST(ModuleImages, TheShippedAlphaImagesShowMoreThanOneLeafKind) {
  std::set<LeafKind> kinds;
  for (const ModuleCatalogue& catalogue : AllModuleImages()) {
    for (const sdk::ModuleImage& entry : catalogue.images) {
      const std::optional<TextureRecipe> recipe = ReadTextureRecipe(entry.path);
      // Several numbers can stand for one kind; the set keeps each kind once, however many images
      // show it.
      if (recipe && recipe->layer == TextureLayer::kAlpha) kinds.insert(LeafKindOf(recipe->number));
    }
  }
  EXPECT_GE(kinds.size(), 4U);
}

TEST(ModuleImages, PaintingIsTheSameOnEveryRun) {
  const std::optional<TextureRecipe> recipe = ReadTextureRecipe("leaf-16-fall-2.jpg");
  ASSERT_TRUE(recipe.has_value());
  // Both paintings happen in one process and must agree in every value, so state carried over from
  // the first call that altered the second would be noticed.
  EXPECT_EQ(PaintTexture(*recipe).pixels, PaintTexture(*recipe).pixels);
}

}  // namespace
}  // namespace resources
