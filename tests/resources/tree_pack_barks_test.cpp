// The tree pack's bark images as its table gives them to species: only the birches are white, the others
// are darker barks that break up as their species' do, in nets and plates and fissures, never in the
// straight rows of a brick wall; the ash's bark a grey net of long furrows down the stem. The generator's
// images of the same numbers keep their own look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "colour.h"
#include "painted_texture.h"
#include "static_images.h"
#include "tree/verdanix.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace resources {
namespace {

constexpr std::int32_t kTreePack = sylvanset1::ID_TREE_PACK_COMMAND;
constexpr std::int32_t kGeneratorTree = verdanix::ID_TREE_OBJECT;

// The birches' white barks ("bark-2", "bark-3") are at least this light; every other bark is darker.
constexpr double kBirchWhite = 0.75;
constexpr double kMostLightness = 0.6;
// A pixel of a bark's crack or furrow is darker than this share of the image's mean lightness.
constexpr double kCleftShare = 0.6;
// A straight crack across the stem would lie dark along most of one row of the image (as a palm's rings
// and a birch's bands of pores do).
constexpr double kMostCleftInARow = 0.45;

double Lightness(const image_files::Image& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255.0;
}

double MeanLightness(const image_files::Image& image) {
  double sum = 0.0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) sum += Lightness(image, x, y);
  }
  return sum / (static_cast<double>(image.width) * image.height);
}

// The mean saturation (0 grey, 1 pure colour) of the image.
double MeanSaturation(const image_files::Image& image) {
  double sum = 0.0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      const double high = std::max({p[0], p[1], p[2]});
      const double low = std::min({p[0], p[1], p[2]});
      sum += high > 0.0 ? (high - low) / high : 0.0;
    }
  }
  return sum / (static_cast<double>(image.width) * image.height);
}

struct Clefts {
  double share = 0.0;         // of the image's pixels
  double mostInARow = 0.0;    // of the pixels of the row that holds most
  double alongOverAcross = 0.0;  // mean length of their runs down the image over across it
};

Clefts CleftsOf(const image_files::Image& image) {
  const double dark = kCleftShare * MeanLightness(image);
  const auto cleft = [&](int x, int y) { return Lightness(image, x, y) < dark; };
  Clefts c;
  std::int64_t count = 0;
  for (int y = 0; y < image.height; ++y) {
    int inRow = 0;
    for (int x = 0; x < image.width; ++x) inRow += cleft(x, y) ? 1 : 0;
    count += inRow;
    c.mostInARow = std::max(c.mostInARow, static_cast<double>(inRow) / image.width);
  }
  c.share = static_cast<double>(count) / (static_cast<double>(image.width) * image.height);
  // Runs: a cleft pixel starts a run where the pixel before it (in the direction) is none.
  std::int64_t runsAcross = 0;
  std::int64_t runsAlong = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!cleft(x, y)) continue;
      runsAcross += !cleft((x + image.width - 1) % image.width, y) ? 1 : 0;
      runsAlong += !cleft(x, (y + image.height - 1) % image.height) ? 1 : 0;
    }
  }
  if (runsAcross > 0 && runsAlong > 0) {
    c.alongOverAcross = (static_cast<double>(count) / runsAlong) / (static_cast<double>(count) / runsAcross);
  }
  return c;
}

std::set<std::string> PackBarks() {
  std::set<std::string> barks;
  for (std::int32_t species = 0; species < sylvanset1::kPackSpeciesCount; ++species) {
    barks.insert(std::string(sylvanset1::FindTreePresetRow(species)->bark));
  }
  return barks;
}

bool IsBirchBark(const std::string& name) { return name == "bark-2" || name == "bark-3"; }
// The palms' stems are ringed round by the scars of their old leaves (the fan palm's, which the black
// alder shares, and the cabbage tree's).
bool IsRingedBark(const std::string& name) { return name == "bark-24" || name == "bark-20"; }

TEST(TreePackBarks, OnlyTheBirchesAreWhite) {
  for (const std::string& bark : PackBarks()) {
    const double lightness = MeanLightness(PaintedTexture(bark, kTreePack));
    if (IsBirchBark(bark)) {
      EXPECT_GE(lightness, kBirchWhite) << bark;
    } else {
      EXPECT_LE(lightness, kMostLightness) << bark << " is as light as a birch's";
    }
  }
}

TEST(TreePackBarks, NoBarkIsCrackedInStraightRowsAcrossTheStem) {
  for (const std::string& bark : PackBarks()) {
    if (IsRingedBark(bark) || IsBirchBark(bark)) continue;
    const Clefts clefts = CleftsOf(PaintedTexture(bark, kTreePack));
    EXPECT_LE(clefts.mostInARow, kMostCleftInARow) << bark << ": a crack runs straight round the stem";
  }
}

// The ash's bark is grey, a net of long furrows down the stem between its ridges: the furrows a sixth to
// a half of it, and their runs down the stem several times as long as across it.
TEST(TreePackBarks, TheAshHasAGreyNetOfLongFurrows) {
  const image_files::Image ash = PaintedTexture(std::string(sylvanset1::FindTreePresetRow(33)->bark), kTreePack);
  EXPECT_LT(MeanSaturation(ash), 0.12);
  const Clefts clefts = CleftsOf(ash);
  EXPECT_GE(clefts.share, 0.15);
  EXPECT_LE(clefts.share, 0.5);
  EXPECT_GE(clefts.alongOverAcross, 2.5);
}

// The pack's own copy is painted for its species; the generator's tree of the same image number keeps
// the generator's bark.
TEST(TreePackBarks, TheGeneratorsImagesOfTheSameNumbersKeepTheirOwn) {
  const image_files::Image pack = PaintedTexture("bark-11", kTreePack);
  const image_files::Image generator = PaintedTexture("bark-11", kGeneratorTree);
  EXPECT_GT(std::abs(MeanLightness(pack) - MeanLightness(generator)), 0.1);
}

}  // namespace
}  // namespace resources
