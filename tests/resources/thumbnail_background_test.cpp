// The choice of a thumbnail's background: a plant keeps the blue-grey unless its colours sink into it,
// and a blue or violet plant is shown on the cream.
#include "thumbnail_background.h"

#include <gtest/gtest.h>

#include <vector>

namespace resources {
namespace {

TEST(ThumbnailBackground, LabDistanceMatchesKnownFigures) {
  EXPECT_NEAR(LabDistance({0, 0, 0}, {255, 255, 255}), 100.0, 1e-3);  // lightness alone
  EXPECT_NEAR(LabDistance({255, 0, 0}, {0, 0, 255}), 176.3, 0.1);     // pure red to pure blue
  EXPECT_EQ(LabDistance(kBlueGreyBackground, kBlueGreyBackground), 0.0);
}

// A plant drawn as rows of colours on `background`, 10 pixels to a row: each part fills `pixels` of
// them, the rest of the picture background.
struct Part {
  Rgb8 colour;
  int pixels;
};

image_files::Image Picture(const std::vector<Part>& parts, const Rgb8& background) {
  image_files::Image picture(10, 10, 3);
  for (int i = 0; i < 100; ++i) {
    for (int c = 0; c < 3; ++c) picture.pixels[static_cast<std::size_t>(i) * 3 + c] = background[c];
  }
  int next = 0;
  for (const Part& part : parts) {
    for (int i = 0; i < part.pixels; ++i, ++next) {
      for (int c = 0; c < 3; ++c) picture.pixels[static_cast<std::size_t>(next) * 3 + c] = part.colour[c];
    }
  }
  return picture;
}

TEST(ThumbnailBackground, TheShareCountsOnlyThePlantsPixelsCloseToTheBackground) {
  const std::vector<Part> plant = {{{146, 148, 200}, 30}, {{40, 90, 30}, 10}};  // a hair off the blue-grey, leaf green
  EXPECT_DOUBLE_EQ(BlendingShare(Picture(plant, kBlueGreyBackground), kBlueGreyBackground), 0.75);
  EXPECT_DOUBLE_EQ(BlendingShare(Picture(plant, kCreamBackground), kCreamBackground), 0.0);
  EXPECT_EQ(BlendingShare(Picture({}, kBlueGreyBackground), kBlueGreyBackground), 0.0) << "nothing drawn";
}

// Each plant a few colours, the same pixels on either background.
TEST(ThumbnailBackground, BluePlantsTakeTheWarmGreyAndTheRestKeepTheBlueGrey) {
  struct Case {
    const char* plant;
    std::vector<Part> parts;
    Rgb8 expected;
  };
  const Case cases[] = {
      {"white daisies over green leaves", {{{236, 236, 230}, 16}, {{226, 200, 60}, 2}, {{60, 110, 45}, 22}}, kBlueGreyBackground},
      {"dark conifer", {{{30, 60, 35}, 36}, {{80, 60, 45}, 4}}, kBlueGreyBackground},
      {"lavender-blue bells over green", {{{140, 140, 200}, 14}, {{60, 110, 45}, 26}}, kCreamBackground},
      {"violet spikes over grey-green", {{{150, 130, 190}, 12}, {{110, 130, 100}, 28}}, kCreamBackground},
      // A plant close to both tones gains too little from a change: it keeps the blue-grey.
      {"grey on grey", {{{150, 150, 190}, 20}, {{222, 214, 198}, 16}, {{60, 110, 45}, 4}}, kBlueGreyBackground},
      // A few blue flowers are not worth a change.
      {"a few blue flowers", {{{140, 140, 200}, 3}, {{60, 110, 45}, 37}}, kBlueGreyBackground},
      {"nothing drawn", {}, kBlueGreyBackground},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseBackground(Picture(c.parts, kBlueGreyBackground), Picture(c.parts, kCreamBackground)),
              c.expected)
        << c.plant;
  }
}

}  // namespace
}  // namespace resources
