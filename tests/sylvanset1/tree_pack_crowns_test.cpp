// The tree pack's crowns as a user sees them in an exported tree, for the species whose crown is the first
// thing a gardener names them by: pressed in the pack's dialog with the real built modules, built, and
// looked at from above (a dome is closed, a savanna tree a flat continuous layer), from the side (a spire
// narrows to its point), in its leaves (broad leaves face the sky) and at its foot (a big tree stands on a
// stout trunk). Leaf cards are cut by the species' alpha image as a renderer cuts them, so a card's empty
// corners hide nothing. Built only where the image libraries are.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>

#include "host/evaluation.h"
#include "image_files/image.h"
#include "pack_template/pack_dialog_fixture.h"
#include "sylvanset1/tree_crown_view.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace sylvanset1 {
namespace {

using testing::CrownView;

// No figure is held where a row gives this.
constexpr double kFree = -1.0;

// A species' crown in one of its trees and the figures it is held to (none where a figure is left at
// kFree): the least top cover, the most and the least width at 90% of the height (against the widest: a
// spire's point, a flat top), the least share of leaves facing up, the least width of the trunk's foot
// over the tree's height, and the least breadth of the leaf cards (area over the square of their reach).
struct CrownFigure {
  std::int32_t species = 0;  // 0-based, as the pack's table numbers them
  TreeVariant variant = TreeVariant::kAdult;
  double leastTopCover = kFree;
  double mostWidthAt90 = kFree;
  double leastWidthAt90 = kFree;
  double leastUpFacing = kFree;
  double leastStoutness = kFree;
  double leastCardBreadth = kFree;
  const char* why = "";
};

constexpr CrownFigure kCrownFigures[] = {
    {.species = 5, .variant = TreeVariant::kAdult, .leastTopCover = 0.57, .why = "Norway maple: one dense dome"},
    {.species = 5, .variant = TreeVariant::kYoung, .leastTopCover = 0.57, .why = "Norway maple: one dense dome"},
    {.species = 5, .variant = TreeVariant::kLowPoly, .leastTopCover = 0.57, .why = "Norway maple: one dense dome"},
    {.species = 9, .variant = TreeVariant::kAdult, .leastStoutness = 0.04,
      .why = "common horse chestnut: a stout trunk"},
    {.species = 9, .variant = TreeVariant::kYoung, .leastTopCover = 0.65, .leastStoutness = 0.03,
      .why = "common horse chestnut: a stout trunk under one closed, rounded dome"},
    {.species = 9, .variant = TreeVariant::kLowPoly, .leastStoutness = 0.04,
      .why = "common horse chestnut: a stout trunk"},
    {.species = 21, .variant = TreeVariant::kAdult, .leastWidthAt90 = 0.85, .leastStoutness = 0.03,
      .why = "slash pine: an open crown, flat on top, on a stout stem"},
    {.species = 21, .variant = TreeVariant::kYoung, .leastWidthAt90 = 0.85, .leastStoutness = 0.022,
      .why = "slash pine: an open crown, flat on top, on a stout stem"},
    {.species = 21, .variant = TreeVariant::kLowPoly, .leastWidthAt90 = 0.85, .leastStoutness = 0.03,
      .why = "slash pine: an open crown, flat on top, on a stout stem"},
    {.species = 22, .variant = TreeVariant::kYoung, .mostWidthAt90 = 0.5,
      .why = "Scots pine, young: a cone narrowing to its leader"},
    {.species = 24, .variant = TreeVariant::kAdult, .leastTopCover = 0.6, .leastStoutness = 0.03,
      .why = "crack willow: a broad rounded crown on a short stout trunk"},
    {.species = 24, .variant = TreeVariant::kYoung, .leastTopCover = 0.73,
      .why = "crack willow, young: a broad rounded crown, not a star of limbs"},
    {.species = 25, .variant = TreeVariant::kAdult, .leastTopCover = 0.66,
      .why = "English yew: a dense dome to the ground"},
    {.species = 25, .variant = TreeVariant::kYoung, .leastTopCover = 0.66,
      .why = "English yew: a dense dome to the ground"},
    {.species = 25, .variant = TreeVariant::kLowPoly, .leastTopCover = 0.66,
      .why = "English yew: a dense dome to the ground"},
    {.species = 28, .variant = TreeVariant::kAdult, .leastCardBreadth = 0.06,
      .why = "fan palm: fans of broad segments"},
    {.species = 28, .variant = TreeVariant::kYoung, .leastCardBreadth = 0.06,
      .why = "fan palm: fans of broad segments"},
    {.species = 28, .variant = TreeVariant::kLowPoly, .leastCardBreadth = 0.06,
      .why = "fan palm: fans of broad segments"},
    {.species = 32, .variant = TreeVariant::kAdult, .leastTopCover = 0.5, .leastUpFacing = 0.5,
      .why = "fig: big leaves held out flat to the light"},
    {.species = 32, .variant = TreeVariant::kYoung, .leastTopCover = 0.4, .leastUpFacing = 0.5,
      .why = "fig: big leaves held out flat to the light"},
    {.species = 32, .variant = TreeVariant::kLowPoly, .leastTopCover = 0.5, .leastUpFacing = 0.5,
      .why = "fig: big leaves held out flat to the light"},
    {.species = 33, .variant = TreeVariant::kAdult, .leastTopCover = 0.42,
      .why = "ash: an open crown of leaflets in sprays"},
    {.species = 33, .variant = TreeVariant::kYoung, .leastTopCover = 0.5,
      .why = "ash, young: a full crown of leaflets in sprays, not a few lanky limbs"},
    {.species = 33, .variant = TreeVariant::kLowPoly, .leastTopCover = 0.42,
      .why = "ash: an open crown of leaflets in sprays"},
    {.species = 34, .variant = TreeVariant::kAdult, .leastTopCover = 0.52,
      .why = "savanna tree: one flat continuous canopy"},
    {.species = 34, .variant = TreeVariant::kYoung, .leastTopCover = 0.52,
      .why = "savanna tree: one flat continuous canopy"},
    {.species = 34, .variant = TreeVariant::kLowPoly, .leastTopCover = 0.52,
      .why = "savanna tree: one flat continuous canopy"},
    {.species = 36, .variant = TreeVariant::kAdult, .mostWidthAt90 = 0.5,
      .why = "European larch: a cone tapering to a narrow tip"},
    {.species = 36, .variant = TreeVariant::kYoung, .mostWidthAt90 = 0.5,
      .why = "European larch: a cone tapering to a narrow tip"},
    {.species = 36, .variant = TreeVariant::kLowPoly, .mostWidthAt90 = 0.5,
      .why = "European larch: a cone tapering to a narrow tip"},
    {.species = 49, .variant = TreeVariant::kAdult, .leastTopCover = 0.65, .mostWidthAt90 = 0.6,
      .why = "Italian cypress: a dense spire narrowing to a point"},
    {.species = 49, .variant = TreeVariant::kYoung, .leastTopCover = 0.6, .mostWidthAt90 = 0.6,
      .why = "Italian cypress: a dense spire narrowing to a point"},
    {.species = 49, .variant = TreeVariant::kLowPoly, .leastTopCover = 0.65, .mostWidthAt90 = 0.6,
      .why = "Italian cypress: a dense spire narrowing to a point"},
};

std::int32_t FirstButton(TreeVariant variant) {
  switch (variant) {
    case TreeVariant::kAdult: return PACK_PRESET_BUTTONS;
    case TreeVariant::kYoung: return PACK_YOUNG_BUTTONS;
    case TreeVariant::kLowPoly: return PACK_LOWPOLY_BUTTONS;
  }
  return PACK_PRESET_BUTTONS;
}

const char* VariantName(TreeVariant variant) {
  switch (variant) {
    case TreeVariant::kAdult: return "adult";
    case TreeVariant::kYoung: return "young";
    case TreeVariant::kLowPoly: return "low-polygon";
  }
  return "";
}

// Whether the species' leaf card is opaque at (u, v): its alpha image where it has one, else everywhere.
testing::LeafOpacity OpacityOf(const TreePresetRow& row, image_files::Image& r_alpha) {
  if (row.alpha.empty()) return {};
  std::string error;
  const std::string path = std::string(VX_PLUGIN_DIR) + "/sylvanset1/res/textures/" + std::string(row.alpha) + ".jpg";
  EXPECT_TRUE(image_files::ReadImage(path, r_alpha, error)) << error;
  if (r_alpha.width <= 0 || r_alpha.height <= 0) return {};
  return [&r_alpha](double u, double v) {
    const double fu = u - std::floor(u);
    const double fv = v - std::floor(v);
    const int x = std::min(r_alpha.width - 1, static_cast<int>(fu * r_alpha.width));
    const int y = std::min(r_alpha.height - 1, static_cast<int>((1.0 - fv) * r_alpha.height));
    return r_alpha.At(x, y)[0] >= 128;
  };
}

using TreePackCrowns =
    sylvanset::testing::PackDialogFixture<ID_TREE_PACK_COMMAND, ::testing::TestWithParam<CrownFigure>>;

TEST_P(TreePackCrowns, TheCrownShowsItsSpecies) {
  const CrownFigure& figure = GetParam();
  const TreePresetRow& row = *FindTreePresetRow(figure.species);
  image_files::Image alpha;
  const testing::LeafOpacity opaque = OpacityOf(row, alpha);
  host::BaseObject* tree = PressButton(FirstButton(figure.variant) + figure.species);
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  ASSERT_NE(tree->GetCache(), nullptr);
  const CrownView view = testing::MeasureCrownView(*tree->GetCache(), opaque);
  std::ostringstream seen;
  seen << row.file << " (" << VariantName(figure.variant) << ", " << figure.why << "): top cover " << view.topCover
       << ", width at 90% " << view.widthAt90 << ", leaves facing up " << view.upFacing << ", trunk foot "
       << view.stoutness << " of the height, cards " << view.cardBreadth << " as broad as long";
  std::cout << seen.str() << "\n";
  if (figure.leastTopCover != kFree) {
    EXPECT_GE(view.topCover, figure.leastTopCover) << seen.str();
  }
  if (figure.mostWidthAt90 != kFree) {
    EXPECT_LE(view.widthAt90, figure.mostWidthAt90) << seen.str();
  }
  if (figure.leastWidthAt90 != kFree) {
    EXPECT_GE(view.widthAt90, figure.leastWidthAt90) << seen.str();
  }
  if (figure.leastUpFacing != kFree) {
    EXPECT_GE(view.upFacing, figure.leastUpFacing) << seen.str();
  }
  if (figure.leastStoutness != kFree) {
    EXPECT_GE(view.stoutness, figure.leastStoutness) << seen.str();
  }
  if (figure.leastCardBreadth != kFree) {
    EXPECT_GE(view.cardBreadth, figure.leastCardBreadth) << seen.str();
  }
}

INSTANTIATE_TEST_SUITE_P(HeldSpecies, TreePackCrowns, ::testing::ValuesIn(kCrownFigures),
                         [](const ::testing::TestParamInfo<CrownFigure>& info) {
                           const std::string file(FindTreePresetRow(info.param.species)->file.substr(3));
                           return file + "_" + (info.param.variant == TreeVariant::kAdult   ? "Adult"
                                                : info.param.variant == TreeVariant::kYoung ? "Young"
                                                                                            : "LowPoly");
                         });

}  // namespace
}  // namespace sylvanset1
