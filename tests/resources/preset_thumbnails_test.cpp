// Every preset button has its picture after the build: the preset's plant spanning the frame, neither a
// speck nor a flood, and the tree pack's adult trees each their own.
#include "preset_thumbnails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "flower/flower_preset_buttons.h"
#include "image_files/image.h"
#include "module_catalogue.h"
#include "shrub_pack_ids.h"
#include "thumbnail_background.h"
#include "thumbnail_renderer.h"
#include "tree/tree_preset_table.h"
#include "tree_pack_ids.h"

namespace resources {
namespace {

Rgb8 Colour(const image_files::Image& picture, int x, int y) {
  const std::uint8_t* p = picture.At(x, y);
  return {p[0], p[1], p[2]};
}

// The background a thumbnail was made on: of the two, the one its corners lie nearer to.
Rgb8 Background(const image_files::Image& picture) {
  double blueGrey = 0.0;
  double cream = 0.0;
  for (const int x : {0, picture.width - 1}) {
    for (const int y : {0, picture.height - 1}) {
      blueGrey += LabDistance(Colour(picture, x, y), kBlueGreyBackground);
      cream += LabDistance(Colour(picture, x, y), kCreamBackground);
    }
  }
  return cream < blueGrey ? kCreamBackground : kBlueGreyBackground;
}

// A pixel that differs from the background by more than JPEG noise.
bool IsPlant(const image_files::Image& picture, const Rgb8& background, int x, int y) {
  int difference = 0;
  for (int c = 0; c < 3; ++c) difference += std::abs(picture.At(x, y)[c] - background[c]);
  return difference > 24;
}

double PlantShare(const image_files::Image& picture) {
  const Rgb8 background = Background(picture);
  std::size_t plant = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) plant += IsPlant(picture, background, x, y) ? 1 : 0;
  }
  return static_cast<double>(plant) / (static_cast<double>(picture.width) * picture.height);
}

// The larger side of the box round the plant's pixels, as a share of the frame's side.
double PlantSpan(const image_files::Image& picture) {
  const Rgb8 background = Background(picture);
  int low[2] = {picture.width, picture.height};
  int high[2] = {-1, -1};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!IsPlant(picture, background, x, y)) continue;
      low[0] = std::min(low[0], x);
      high[0] = std::max(high[0], x);
      low[1] = std::min(low[1], y);
      high[1] = std::max(high[1], y);
    }
  }
  return std::max(high[0] - low[0] + 1, high[1] - low[1] + 1) / static_cast<double>(picture.width);
}

// The share of pixels in which two pictures differ clearly.
double DifferingShare(const image_files::Image& a, const image_files::Image& b) {
  std::size_t differ = 0;
  for (std::size_t i = 0; i + 2 < a.pixels.size(); i += 3) {
    int difference = 0;
    for (int c = 0; c < 3; ++c) difference += std::abs(a.pixels[i + c] - b.pixels[i + c]);
    differ += difference > 48 ? 1 : 0;
  }
  return static_cast<double>(differ) / static_cast<double>(a.pixels.size() / 3);
}

TEST(PresetThumbnails, EveryPresetButtonShowsItsPlantSpanningTheFrame) {
  const std::vector<ThumbnailJob> jobs = AllThumbnails(VX_PLUGIN_DIR);
  // One per preset button of the tree and the flower generator, three per tree species, one per bush.
  EXPECT_EQ(jobs.size(), verdanix::TreePresetRows().size() + verdanix::FlowerPresetButtons().size() +
                             3 * static_cast<std::size_t>(sylvanset1::kPackSpeciesCount) +
                             static_cast<std::size_t>(sylvanset2::kPackPresetCount));
  for (const ThumbnailJob& job : jobs) {
    image_files::Image picture;
    std::string error;
    ASSERT_TRUE(image_files::ReadImage(job.file.string(), picture, error)) << error;
    ASSERT_EQ(picture.width, kThumbnailSize) << job.file;
    ASSERT_EQ(picture.height, kThumbnailSize) << job.file;
    EXPECT_GE(PlantSpan(picture), 0.85) << job.file;
    const double share = PlantShare(picture);
    EXPECT_GE(share, 0.03) << job.file;
    EXPECT_LE(share, 0.90) << job.file;
  }
}

// Every pack plant shows at most this share of its inner pixels close to its background. On the blue-grey
// alone the fine-leaved violet bush reached 0.37 and the harebell 0.29; the allium's purple heads on thin
// stalks, at 0.32, are the most that still sink in.
constexpr double kSinkingBound = 0.33;
// Of the plant's inner pixels (those that, with their four neighbours, differ from the background
// beyond JPEG noise), the share that still lies close to the background: the plant's own colours where
// they are the background's. Edge pixels are left out, as a thin stem's mix with any background is close
// to it.
double SinkingShare(const image_files::Image& picture) {
  constexpr double kNoise = 4.0;
  const Rgb8 background = Background(picture);
  std::vector<double> distance(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      distance[static_cast<std::size_t>(y) * picture.width + x] = LabDistance(Colour(picture, x, y), background);
    }
  }
  const auto at = [&](int x, int y) { return distance[static_cast<std::size_t>(y) * picture.width + x]; };
  std::size_t inner = 0;
  std::size_t close = 0;
  for (int y = 1; y + 1 < picture.height; ++y) {
    for (int x = 1; x + 1 < picture.width; ++x) {
      if (std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) <= kNoise) continue;
      ++inner;
      close += at(x, y) < kBlendDistance ? 1 : 0;
    }
  }
  return inner == 0 ? 1.0 : static_cast<double>(close) / static_cast<double>(inner);
}

// Every plant of both packs, trees in all their variants and bushes, stands out from its background.
TEST(PresetThumbnails, EveryPackPlantStandsOutFromItsBackground) {
  std::size_t checked = 0;
  for (const ThumbnailJob& job : AllThumbnails(VX_PLUGIN_DIR)) {
    if (job.entry.plugin != sylvanset1::ID_TREE_PACK_COMMAND && job.entry.plugin != sylvanset2::ID_SHRUB_PACK_COMMAND) {
      continue;
    }
    image_files::Image picture;
    std::string error;
    ASSERT_TRUE(image_files::ReadImage(job.file.string(), picture, error)) << error;
    EXPECT_LE(SinkingShare(picture), kSinkingBound)
        << job.file << " on " << (Background(picture) == kCreamBackground ? "cream" : "blue-grey");
    ++checked;
  }
  EXPECT_EQ(checked, 3 * static_cast<std::size_t>(sylvanset1::kPackSpeciesCount) +
                         static_cast<std::size_t>(sylvanset2::kPackPresetCount));
}

TEST(PresetThumbnails, TheAdultTreesOfThePackArePairwiseDifferent) {
  std::vector<image_files::Image> adults;
  for (const ThumbnailJob& job : AllThumbnails(VX_PLUGIN_DIR)) {
    if (job.entry.plugin != sylvanset1::ID_TREE_PACK_COMMAND || job.entry.button < sylvanset1::PACK_PRESET_BUTTONS ||
        job.entry.button >= sylvanset1::PACK_PRESET_BUTTONS + sylvanset1::kPackSpeciesCount) {
      continue;
    }
    std::string error;
    ASSERT_TRUE(image_files::ReadImage(job.file.string(), adults.emplace_back(), error)) << error;
  }
  ASSERT_EQ(adults.size(), static_cast<std::size_t>(sylvanset1::kPackSpeciesCount));
  for (std::size_t a = 0; a < adults.size(); ++a) {
    for (std::size_t b = a + 1; b < adults.size(); ++b) {
      EXPECT_GT(DifferingShare(adults[a], adults[b]), 0.02) << "adult-" << a << " and adult-" << b;
    }
  }
}

TEST(PresetThumbnails, EachPresetIsBuiltTheWayAUserBuildsIt) {
  sdk::ModuleImage tree{"", sdk::ImageUse::kThumbnail, 1035497, 10720};
  EXPECT_EQ(PresetScene(tree),
            R"({"objects": [{"type": 1035497, "name": "Preset"}], "actions": [{"press": 10720, "object": "Preset"}]})");
  sdk::ModuleImage pack{"", sdk::ImageUse::kThumbnail, 1041067, 21003};
  EXPECT_EQ(PresetScene(pack), R"({"actions": [{"command": 1041067}, {"command": 1041067, "press": 21003}, )"
                               R"({"command": 1041067, "set": {"10710": 0}, "press": 10780}]})");
  sdk::ModuleImage rock{"", sdk::ImageUse::kThumbnail, 1035502, 0};
  EXPECT_EQ(PresetScene(rock), "");
}

}  // namespace
}  // namespace resources
