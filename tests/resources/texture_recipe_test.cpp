/*
 * Pins down how an image name is split into family, number, season, pass and layer. One table
 * pairs accepted names with the five values each must yield, and a second list holds names that
 * must yield no recipe at all.
 */
#include "texture_recipe.h"

#include <gtest/gtest.h>

namespace resources {
namespace {

TEST(TextureRecipe, ReadsEveryFormOfNameTheModulesUse) {
  struct Case {
    const char* name;
    TextureFamily family;
    int number;
    Season season;
    // Stays 0 when the name carries no season; "leaf-7-fall-3.jpg" gives 3.
    int pass;
    TextureLayer layer;
  };
  // A folder in front is ignored, the hyphen before the number is optional ("petal-33", "petal1"),
  // and "bark-palm-3" must not be taken for plain bark.
  const Case cases[] = {
      {"bark-01.jpg", TextureFamily::kBark, 1, Season::kNone, 0, TextureLayer::kColour},
      {"res/textures/bark-palm-3.jpg", TextureFamily::kPalmBark, 3, Season::kNone, 0, TextureLayer::kColour},
      {"leaf-28.jpg", TextureFamily::kLeaf, 28, Season::kNone, 0, TextureLayer::kColour},
      {"leaf-16-summer-1.jpg", TextureFamily::kLeaf, 16, Season::kSummer, 1, TextureLayer::kColour},
      {"leaf-7-fall-3.jpg", TextureFamily::kLeaf, 7, Season::kFall, 3, TextureLayer::kColour},
      {"leaf-28-alpha.jpg", TextureFamily::kLeaf, 28, Season::kNone, 0, TextureLayer::kAlpha},
      {"leaf-3-bump.jpg", TextureFamily::kLeaf, 3, Season::kNone, 0, TextureLayer::kBump},
      {"grass123.jpg", TextureFamily::kGrass, 123, Season::kNone, 0, TextureLayer::kColour},
      {"grass-55-bump.jpg", TextureFamily::kGrass, 55, Season::kNone, 0, TextureLayer::kBump},
      {"petal-33.jpg", TextureFamily::kPetal, 33, Season::kNone, 0, TextureLayer::kColour},
      {"petal1.jpg", TextureFamily::kPetal, 1, Season::kNone, 0, TextureLayer::kColour},
      {"rock20.jpg", TextureFamily::kRock, 20, Season::kNone, 0, TextureLayer::kColour},
  };
  for (const Case& c : cases) {
    const std::optional<TextureRecipe> recipe = ReadTextureRecipe(c.name);
    // Stops the test here, since the checks below dereference the optional.
    ASSERT_TRUE(recipe.has_value()) << c.name;
    EXPECT_EQ(recipe->family, c.family) << c.name;
    EXPECT_EQ(recipe->number, c.number) << c.name;
    EXPECT_EQ(recipe->season, c.season) << c.name;
    EXPECT_EQ(recipe->pass, c.pass) << c.name;
    EXPECT_EQ(recipe->layer, c.layer) << c.name;
  }
}

TEST(TextureRecipe, RefusesNamesOfNoKnownFamily) {
  // A known family is not enough: "bark.jpg" lacks a number, "leaf-x.jpg" has a letter instead,
  // and "leaf-16--1.jpg" leaves the season empty.
  for (const char* name : {"title.jpg", "bark.jpg", "leaf-x.jpg", "leaf-16-winter-1.jpg", "-alpha.jpg", "stone3.jpg",
                           "leaf-16--1.jpg"}) {
    EXPECT_FALSE(ReadTextureRecipe(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace resources
