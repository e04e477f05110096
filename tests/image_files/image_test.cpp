/*
 * Checks the image reading and writing functions against real files and against byte strings built
 * in memory. A small computed picture is written through WriteImage, then comes back through
 * ReadImage, DecodeImage or ReadImageHeader, and its size or pixels are compared. The failure
 * cases also want a message in the error string, mostly cleared beforehand so that an older
 * message cannot satisfy the check. Files are named through the fixture, which places them in its
 * scratch folder.
 */
#include "image_files/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/png_bytes.h"
#include "support/test_system.h"

namespace image_files {
namespace {

namespace fs = std::filesystem;

// GoogleTest constructs a new fixture object for every test, so each test works with its own
// folder_ and may reuse names such as a.tif.
class ImageFiles : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return (folder_.Path() / name).string(); }

  vxtest::ScratchFolder folder_;
};

Image Gradient(int channels) {
  Image image(32, 16, channels);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // With up to 3 channels the largest value is 31 * 4 + 2 * 40 + 15 * 2 = 234, so the ramp
      // stays smooth, which keeps JPEG's loss small. A fourth channel can reach 274, which the
      // cast wraps to 18; only lossless formats are given that one.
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
    // Nothing in the test creates sub, so the write has to make the folder itself.
    ASSERT_TRUE(WriteImage(File(std::string("sub/") + c.name), written, error)) << c.name << ": " << error;
    // A finished write must leave no .part file beside its target.
    EXPECT_FALSE(fs::exists(File(std::string("sub/") + c.name + ".part")));
    Image read;
    ASSERT_TRUE(ReadImage(File(std::string("sub/") + c.name), read, error)) << c.name << ": " << error;
    // The sizes must match before the loops run, because the bounds of the picture read also index
    // the one written.
    ASSERT_EQ(read.width, written.width);
    ASSERT_EQ(read.height, written.height);
    for (int y = 0; y < read.height; ++y) {
      for (int x = 0; x < read.width; ++x) {
        // A reader may give another channel count than was written, so only the channels both
        // pictures have are compared.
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
  // A refused write must not leave a file under the target name.
  EXPECT_FALSE(fs::exists(File("x.jpg")));
  Image image;
  for (const char* name : {"missing.jpg", "missing.tif", "missing.png"}) {
    error.clear();
    EXPECT_FALSE(ReadImage(File(name), image, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  for (const char* name : {"broken.jpg", "broken.tif", "broken.png"}) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadImage opens it.
    std::ofstream(File(name), std::ios::binary) << "not an image at all";
    error.clear();
    EXPECT_FALSE(ReadImage(File(name), image, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

std::string BytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The header gives the size without the pixels: of each format as written, of a PNG made by hand, and of
// one declaring far more pixels than it holds.
TEST_F(ImageFiles, TheHeaderOfEachFormatGivesItsSize) {
  struct Case {
    const char* what;
    std::string bytes;
    std::uint32_t width;
    std::uint32_t height;
  };
  std::string error;
  for (const char* name : {"a.tif", "b.png", "c.jpg"}) ASSERT_TRUE(WriteImage(File(name), Gradient(3), error)) << error;
  // The table reads the files as it is built, so they must be written first.
  const Case cases[] = {
      {"TIFF", BytesOf(File("a.tif")), 32, 16},
      {"PNG", BytesOf(File("b.png")), 32, 16},
      {"JPEG", BytesOf(File("c.jpg")), 32, 16},
      {"a PNG made by hand", vxtest::PngFile(3, 2), 3, 2},
      {"a PNG declaring 100000 x 100000 pixels", vxtest::PngDeclaring(100000, 100000), 100000, 100000},
  };
  for (const Case& c : cases) {
    ImageHeader header;
    ASSERT_TRUE(ReadImageHeader(c.bytes, header, error)) << c.what << ": " << error;
    EXPECT_EQ(header.width, c.width) << c.what;
    EXPECT_EQ(header.height, c.height) << c.what;
  }
}

// A file that starts as an image and then is none: each format's signature and what follows it, cut short
// or changed.
TEST_F(ImageFiles, AHeaderThatDoesNotDecodeIsAnError) {
  std::string error;
  ASSERT_TRUE(WriteImage(File("a.jpg"), Gradient(3), error)) << error;
  ASSERT_TRUE(WriteImage(File("a.tif"), Gradient(3), error)) << error;
  const std::string jpeg = BytesOf(File("a.jpg"));
  const std::string tiff = BytesOf(File("a.tif"));
  std::string badCrc = vxtest::PngFile(3, 2);
  // Offset 29 is the CRC's first byte: 8 bytes of signature, 4 of length, 4 of chunk type and 13
  // of header data come before it.
  badCrc[29] ^= 1;  // a byte of the header chunk's CRC
  // The TIFF signatures below pass a length of 4 because a plain C string would end before their
  // zero byte.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"text", "not an image at all"},
      {"a PNG signature and text", std::string(vxtest::kPngSignature) + "garbage after the signature"},
      {"a PNG whose header's CRC is wrong", badCrc},
      {"a PNG of a width of 0", vxtest::PngDeclaring(0, 10)},
      {"a JPEG signature and text", "\xFF\xD8\xFF garbage after the signature"},
      {"a JPEG cut before its frame header", jpeg.substr(0, 20)},
      {"a TIFF signature and text", std::string("II*\0", 4) + "garbage after the signature"},
      {"a TIFF whose directory lies past its end", tiff.substr(0, 8)},
      {"a BigTIFF signature and text", std::string("II+\0", 4) + "garbage after the signature"},
  };
  for (const auto& c : cases) {
    ImageHeader header;
    error.clear();
    EXPECT_FALSE(ReadImageHeader(c.bytes, header, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// Bytes in memory decode as the file of them reads.
TEST_F(ImageFiles, BytesDecodeAsTheirFileReads) {
  std::string error;
  ASSERT_TRUE(WriteImage(File("a.tif"), Gradient(4), error)) << error;
  Image fromFile;
  Image fromBytes;
  ASSERT_TRUE(ReadImage(File("a.tif"), fromFile, error)) << error;
  ASSERT_TRUE(DecodeImage(BytesOf(File("a.tif")), fromBytes, error)) << error;
  EXPECT_EQ(fromBytes.pixels, fromFile.pixels);
  Image grey;
  // The third argument, 77, is the value each pixel's first channel must decode to.
  ASSERT_TRUE(DecodeImage(vxtest::PngFile(3, 2, 77), grey, error)) << error;
  ASSERT_EQ(grey.width, 3);
  ASSERT_EQ(grey.height, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(grey.At(x, y)[0], 77) << x << "," << y;
  }
  // A header alone is not enough here: the declared size is small, and the message must blame the
  // data.
  EXPECT_FALSE(DecodeImage(vxtest::PngDeclaring(4, 4), grey, error));
  EXPECT_NE(error.find("PNG data does not decode"), std::string::npos) << error;
}

}  // namespace
}  // namespace image_files
