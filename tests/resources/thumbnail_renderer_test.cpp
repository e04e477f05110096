// The thumbnail renderer on small fixtures: a picture made of many samples per pixel, a background left
// untouched round the plant, cut-outs tested sample by sample, and the plant's visible part filling the
// frame.
#include "thumbnail_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace resources {
namespace {

bool IsBackground(const std::uint8_t* p) { return p[0] == kBlueGreyBackground[0] && p[1] == kBlueGreyBackground[1] && p[2] == kBlueGreyBackground[2]; }

// One quad in the view plane from (x0, y0) to (x1, y1), its texture coordinates 0..1 over it.
struct QuadFixture {
  std::unique_ptr<host::PolygonObject> geometry;
  std::unique_ptr<host::UVWTag> uvw;

  QuadFixture(double x0, double y0, double x1, double y1) {
    geometry = host::PolygonObject::Alloc(4, 1);
    host::PointList& points = geometry->Points();
    points[0] = {x0, y0, 0.0};
    points[1] = {x1, y0, 0.0};
    points[2] = {x1, y1, 0.0};
    points[3] = {x0, y1, 0.0};
    geometry->GetPolygonW()[0] = {0, 1, 2, 3};
    uvw = host::UVWTag::Alloc(1);
    uvw->Set(0, {{0.0, 1.0, 0.0}, {1.0, 1.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 0.0}});
  }

  std::vector<vxhost::ExportedMesh> Meshes(const std::string& material) const {
    vxhost::ExportedMesh mesh;
    mesh.name = "quad";
    mesh.geometry = geometry.get();
    mesh.uvw = uvw.get();
    mesh.material = material;
    return {mesh};
  }
};

// A white card on `quad` coloured by the image `colour` and cut out by the mask `alpha`, both written to a
// folder of the test's own as "<name>.png" and "<name>-alpha.png", rendered; an empty picture, and a
// failure naming the reason, when an image cannot be written or the renderer is not ready.
image_files::Image RenderCutOutCard(const std::string& name, const image_files::Image& colour,
                                    const image_files::Image& alpha, const QuadFixture& quad) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("thumbnail_renderer_" + name);
  std::filesystem::create_directories(folder);
  const std::string colourFile = (folder / (name + ".png")).string();
  const std::string alphaFile = (folder / (name + "-alpha.png")).string();
  std::string error;
  ThumbnailRenderer renderer;
  if (!image_files::WriteImage(colourFile, colour, error) || !image_files::WriteImage(alphaFile, alpha, error) ||
      !renderer.Ready(error)) {
    ADD_FAILURE() << error;
    return {};
  }
  const std::vector<vxhost::ExportedMaterial> materials = {
      {name, {1.0, 1.0, 1.0}, colourFile, alphaFile, "", std::nullopt}};
  return renderer.Render(quad.Meshes(name), materials);
}

// A quad and a thin sliver beside it, in a flat grey.
TEST(ThumbnailRenderer, EdgesAreAveragedOverManySamplesAndTheBackgroundStaysUntinted) {
  ThumbnailRenderer renderer;
  std::string error;
  ASSERT_TRUE(renderer.Ready(error)) << error;
  // A triangle's slanted edge crosses pixels at every coverage: with 4 x 4 samples a pixel can take 17
  // levels between background and grey.
  QuadFixture quad(0.0, 0.0, 10.0, 10.0);
  quad.geometry->GetPolygonW()[0] = {0, 1, 3, 3};
  const std::vector<vxhost::ExportedMaterial> materials = {{"grey", {0.2, 0.2, 0.2}, "", "", "", std::nullopt}};
  const image_files::Image picture = renderer.Render(quad.Meshes("grey"), materials);
  ASSERT_EQ(picture.width, kThumbnailSize);
  std::set<int> levels;
  int background = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      levels.insert(picture.At(x, y)[1]);
      background += IsBackground(picture.At(x, y)) ? 1 : 0;
    }
  }
  EXPECT_GE(levels.size(), 12U);
  // Half the frame is the triangle, the other half background in its own colour: no rim, no tint.
  const double share = static_cast<double>(background) / (picture.width * picture.height);
  EXPECT_GT(share, 0.40);
  EXPECT_LT(share, 0.65);
  // The far corner, beyond the slanted edge, is untouched.
  EXPECT_TRUE(IsBackground(picture.At(picture.width - 3, 2)));
}

TEST(ThumbnailRenderer, TheVisiblePartOfACutOutCardFillsTheFrame) {
  // A card whose image is opaque only in its middle ninth: the leaf, not the card, fills the frame.
  image_files::Image colour(90, 90, 3);
  image_files::Image alpha(90, 90, 1);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 90; ++x) {
      colour.At(x, y)[0] = 40;
      colour.At(x, y)[1] = 120;
      colour.At(x, y)[2] = 40;
      alpha.At(x, y)[0] = x >= 30 && x < 60 && y >= 30 && y < 60 ? 255 : 0;
    }
  }
  const image_files::Image picture = RenderCutOutCard("card", colour, alpha, QuadFixture(0.0, 0.0, 9.0, 9.0));
  ASSERT_GT(picture.width, 0);
  int low = picture.width;
  int high = -1;
  for (int x = 0; x < picture.width; ++x) {
    if (IsBackground(picture.At(x, picture.height / 2))) continue;
    low = std::min(low, x);
    high = std::max(high, x);
  }
  EXPECT_GE(high - low + 1, picture.width * 9 / 10);
}

// A mask of stripes one texel wide, far finer than the samples: a mipmapped mask blurs them to one half
// and a cut below one half keeps the whole card; tested sample by sample about half of it shows. The
// stripes are white, which keeps the blue-grey behind them.
TEST(ThumbnailRenderer, AMaskFinerThanThePixelsIsTestedSampleBySample) {
  constexpr int kWidth = 4096;
  constexpr int kHeight = 16;
  image_files::Image colour(kWidth, kHeight, 3);
  image_files::Image alpha(kWidth, kHeight, 1);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      for (int c = 0; c < 3; ++c) colour.At(x, y)[c] = 255;
      alpha.At(x, y)[0] = x % 2 == 0 ? 255 : 0;
    }
  }
  // A wide card with opaque frame texels at both ends keeps the fit to the card itself.
  const image_files::Image picture =
      RenderCutOutCard("stripes", colour, alpha, QuadFixture(0.0, 0.0, 10.0, 10.0));
  ASSERT_GT(picture.width, 0);
  double lightness = 0.0;
  int pixels = 0;
  for (int y = picture.height / 4; y < picture.height * 3 / 4; ++y) {
    for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
      lightness += (picture.At(x, y)[1] - kBlueGreyBackground[1]) / static_cast<double>(255 - kBlueGreyBackground[1]);
      ++pixels;
    }
  }
  const double shown = lightness / pixels;
  EXPECT_GT(shown, 0.3);
  EXPECT_LT(shown, 0.7);
}

// A leaf image that is foliage over all of it (the needle foliage without an alpha image) shows whole on
// its card, as a renderer without an alpha image shows it, where a leaf image with an outline of its own
// is cut by that outline.
TEST(ThumbnailRenderer, FoliageWithoutAnAlphaImageShowsWholeOnItsCard) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "thumbnail_renderer_foliage";
  std::filesystem::create_directories(folder);
  image_files::Image colour(64, 64, 3);
  for (std::uint8_t& value : colour.pixels) value = 60;
  std::string error;
  for (const char* name : {"leaf-26-summer-1.png", "leaf-10-summer-1.png"}) {
    ASSERT_TRUE(image_files::WriteImage((folder / name).string(), colour, error)) << error;
  }
  ThumbnailRenderer renderer;
  ASSERT_TRUE(renderer.Ready(error)) << error;
  // The frame is fitted to what shows of the card: the whole card fills it, a leaf cut by its outline
  // leaves the frame's corners empty.
  const auto shown = [&](const char* name) {
    QuadFixture card(2.5, 2.5, 7.5, 7.5);
    const std::vector<vxhost::ExportedMaterial> materials = {
        {"leaf", {1.0, 1.0, 1.0}, (folder / name).string(), "", "", std::nullopt}};
    const image_files::Image picture = renderer.Render(card.Meshes("leaf"), materials);
    int plant = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) plant += IsBackground(picture.At(x, y)) ? 0 : 1;
    }
    return static_cast<double>(plant) / (picture.width * picture.height);
  };
  EXPECT_GT(shown("leaf-26-summer-1.png"), 0.8);
  EXPECT_LT(shown("leaf-10-summer-1.png"), 0.8);
}

// The background is a middle tone: a white flower and a dark conifer both stand out from it.
TEST(ThumbnailRenderer, WhiteFlowersAndDarkConifersBothStandOutFromTheBackground) {
  const double lightness = (0.299 * kBlueGreyBackground[0] + 0.587 * kBlueGreyBackground[1] + 0.114 * kBlueGreyBackground[2]) / 255.0;
  EXPECT_LT(lightness, 0.8) << "white petals would vanish";
  EXPECT_GT(lightness, 0.5) << "dark needles would vanish";
}

double Lightness(const std::uint8_t* p) { return (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / 255.0; }

// A white petal and a dark needle card stand out from the background however they are turned to the light:
// facing the viewer, turned square to the light, or across it. Each card spans the frame's middle; the
// middle pixel is the card's.
TEST(ThumbnailRenderer, WhitePetalsAndDarkNeedlesStandOutHoweverTheyAreTurned) {
  struct Turn {
    host::Vector across;  // the card's second edge, its first along x
    const char* name;
  };
  // The light comes from (-0.45, 0.8, -0.4): the first card faces the viewer, the second faces the light
  // square on (its normal along the light's), the third lies along the light (its normal across it).
  const Turn turns[] = {
      {{0.0, 1.0, 0.0}, "facing the viewer"},
      {{0.0, 0.4472, 0.8944}, "facing the light"},
      {{0.0, 0.8944, -0.4472}, "along the light"},
  };
  struct Card {
    host::Vector colour;
    const char* name;
  };
  const Card cards[] = {{{0.92, 0.92, 0.9}, "white petal"}, {{0.12, 0.22, 0.12}, "dark needles"}};
  ThumbnailRenderer renderer;
  std::string error;
  ASSERT_TRUE(renderer.Ready(error)) << error;
  const double background = Lightness(kBlueGreyBackground.data());
  for (const Card& card : cards) {
    for (const Turn& turn : turns) {
      QuadFixture quad(0.0, 0.0, 10.0, 10.0);
      host::PointList& points = quad.geometry->Points();
      for (int i = 0; i < 4; ++i) {
        const double x = i == 1 || i == 2 ? 10.0 : 0.0;
        const double t = i >= 2 ? 10.0 : 0.0;
        points[i] = host::Vector{x, 0.0, 0.0} + turn.across * t;
      }
      const std::vector<vxhost::ExportedMaterial> materials = {{"card", card.colour, "", "", "", std::nullopt}};
      const image_files::Image picture = renderer.Render(quad.Meshes("card"), materials);
      const double shown = Lightness(picture.At(picture.width / 2, picture.height / 2));
      EXPECT_GT(std::abs(shown - background), 0.15) << card.name << ", " << turn.name << ": " << shown;
    }
  }
}

}  // namespace
}  // namespace resources
