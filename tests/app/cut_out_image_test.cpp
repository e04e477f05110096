// Built only where the program writes images (the image libraries are there).
#include "cut_out_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "image_files/image.h"
#include "support/png_bytes.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

class CutOutImage : public ::testing::Test {
 protected:
  // Writes `image` under `name` and answers what a reader gets back from the file (JPEG changes pixels).
  image_files::Image Written(const char* name, const image_files::Image& image) {
    std::string error;
    EXPECT_TRUE(image_files::WriteImage(Path(name), image, error)) << error;
    image_files::Image read;
    EXPECT_TRUE(image_files::ReadImage(Path(name), read, error)) << error;
    return read;
  }
  std::string Path(const char* name) const { return (folder_.Path() / name).string(); }

  image_files::Image ReadPng(const std::string& bytes) {
    const std::string path = Path("out.png");
    std::ofstream(path, std::ios::binary) << bytes;
    image_files::Image image;
    std::string error;
    EXPECT_TRUE(image_files::ReadImage(path, image, error)) << error;
    return image;
  }

  vxtest::ScratchFolder folder_;
};

// A gradient colour and a mask of stripes, each as the reader decodes it.
image_files::Image Gradient(int w, int h) {
  image_files::Image image(w, h, 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = image.At(x, y);
      p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
      p[2] = 90;
    }
  }
  return image;
}

image_files::Image Stripes(int w, int h) {
  image_files::Image image(w, h, 1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) image.At(x, y)[0] = (x / 4) % 2 == 0 ? 255 : 0;
  }
  return image;
}

TEST_F(CutOutImage, ThePngHoldsTheColourAndTheAlphaImageAsItsAlpha) {
  ASSERT_TRUE(CanMakeCutOutImages());
  const image_files::Image colour = Written("leaf.jpg", Gradient(32, 16));
  const image_files::Image alpha = Written("leaf-alpha.jpg", Stripes(32, 16));
  std::string png;
  ASSERT_FALSE(MakeCutOutPng(Path("leaf.jpg"), Path("leaf-alpha.jpg"), png).Failed());
  const image_files::Image out = ReadPng(png);
  ASSERT_EQ(out.width, 32);
  ASSERT_EQ(out.height, 16);
  ASSERT_EQ(out.channels, 4);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      for (int k = 0; k < 3; ++k) ASSERT_EQ(out.At(x, y)[k], colour.At(x, y)[k]) << x << " " << y;
      ASSERT_EQ(out.At(x, y)[3], alpha.At(x, y)[0]) << x << " " << y;
    }
  }
}

// A mask of half the size covers the whole colour image, each of its pixels two by two; an RGBA mask
// gives its grey where it is opaque and nothing where it is clear.
TEST_F(CutOutImage, AMaskOfAnotherSizeOrWithColourIsSampledByItsGrey) {
  const image_files::Image colour = Written("leaf.png", Gradient(8, 8));
  image_files::Image mask(4, 4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      std::uint8_t* p = mask.At(x, y);
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(60 * x);
      p[3] = y < 2 ? 255 : 0;
    }
  }
  Written("mask.png", mask);
  std::string png;
  ASSERT_FALSE(MakeCutOutPng(Path("leaf.png"), Path("mask.png"), png).Failed());
  const image_files::Image out = ReadPng(png);
  ASSERT_EQ(out.width, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_EQ(out.At(x, y)[3], y / 2 < 2 ? 60 * (x / 2) : 0) << x << " " << y;
      ASSERT_EQ(out.At(x, y)[0], colour.At(x, y)[0]) << x << " " << y;
    }
  }
}

// An alpha image that is none by what it holds, or beyond the host's limits, is refused before anything is
// decoded; one whose header decodes and whose pixels do not fails as it is decoded.
TEST_F(CutOutImage, AnImageThatDoesNotDecodeFailsNamingIt) {
  Written("leaf.jpg", Gradient(4, 4));
  const struct {
    const char* name;
    std::string bytes;
    int exitCode;
    std::string message;
  } cases[] = {
      {"broken.jpg", "not an image", kExitScene,
       "', which is no image: it is no PNG, JPEG or TIFF file by its content"},
      {"huge.png", vxtest::PngDeclaring(100000, 100000), kExitScene, "', which is 100000 x 100000 pixels"},
      {"empty.png", vxtest::PngDeclaring(4, 4), kExitRuntime, "' for a cut-out: the PNG data does not decode"},
  };
  for (const auto& c : cases) {
    std::ofstream(Path(c.name), std::ios::binary) << c.bytes;
    std::string png;
    const AppError error = MakeCutOutPng(Path("leaf.jpg"), Path(c.name), png);
    EXPECT_EQ(error.exitCode, c.exitCode) << c.name;
    EXPECT_NE(error.message.find(Path(c.name) + c.message), std::string::npos) << error.message;
  }
}

}  // namespace
}  // namespace vxhost
