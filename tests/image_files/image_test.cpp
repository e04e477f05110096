#include "image_files/image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace image_files {
namespace {

namespace fs = std::filesystem;

class ImageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vx-image-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string File(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;
};

Image Gradient(int channels) {
  Image image(32, 16, channels);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      for (int c = 0; c < channels; ++c) image.At(x, y)[c] = static_cast<std::uint8_t>(x * 4 + c * 40 + y * 2);
    }
  }
  return image;
}

TEST_F(ImageFiles, EachFormatReadsBackWhatWasWritten) {
  struct Case {
    const char* name;
    int channels;
    int tolerance;  // JPEG is lossy
  };
  const Case cases[] = {{"a.tif", 4, 0}, {"b.tif", 3, 0}, {"c.png", 4, 0}, {"d.jpg", 3, 16}, {"e.jpg", 1, 16}};
  for (const Case& c : cases) {
    const Image written = Gradient(c.channels);
    std::string error;
    ASSERT_TRUE(WriteImage(File(std::string("sub/") + c.name), written, error)) << c.name << ": " << error;
    EXPECT_FALSE(fs::exists(File(std::string("sub/") + c.name + ".part")));
    Image read;
    ASSERT_TRUE(ReadImage(File(std::string("sub/") + c.name), read, error)) << c.name << ": " << error;
    ASSERT_EQ(read.width, written.width);
    ASSERT_EQ(read.height, written.height);
    for (int y = 0; y < read.height; ++y) {
      for (int x = 0; x < read.width; ++x) {
        for (int ch = 0; ch < std::min(read.channels, written.channels); ++ch) {
          ASSERT_NEAR(read.At(x, y)[ch], written.At(x, y)[ch], c.tolerance) << c.name << " " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(ImageFiles, UnknownFormatsMissingAndBrokenFilesAreErrors) {
  std::string error;
  EXPECT_FALSE(WriteImage(File("x.bmp"), Gradient(3), error));
  EXPECT_NE(error.find("no image format"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(WriteImage(File("x.jpg"), Gradient(4), error));  // JPEG has no alpha
  EXPECT_FALSE(fs::exists(File("x.jpg")));
  Image image;
  for (const char* name : {"missing.jpg", "missing.tif", "missing.png"}) {
    error.clear();
    EXPECT_FALSE(ReadImage(File(name), image, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  fs::create_directories(folder_);
  for (const char* name : {"broken.jpg", "broken.tif", "broken.png"}) {
    std::ofstream(File(name), std::ios::binary) << "not an image at all";
    error.clear();
    EXPECT_FALSE(ReadImage(File(name), image, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
}  // namespace image_files
