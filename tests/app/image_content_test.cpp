// Whether a file is an image the host takes, by what it holds: its first bytes, its header and the size
// the header declares.
#include "image_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "image_header.h"
#include "program_runner.h"
#include "support/png_bytes.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

bool BuildReadsImageHeaders() {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  return ReadImageHeader(vxtest::PngFile(1, 1), width, height) != HeaderReading::kNotReadByThisBuild;
}

const std::string kNoImage = "which is no image: it is no PNG, JPEG or TIFF file by its content";
const std::string kBeyondTheLimits =
    " pixels: the host takes images of at most 16384 pixels a side and 67108864 pixels in all";

TEST(ImageContent, AnImageIsTakenByItsHeaderAndTheSizeItDeclares) {
  const struct {
    const char* what;
    std::string bytes;
    std::string fault;
    bool needsHeaders;  // the fault is found only where the build reads image headers
  } cases[] = {
      {"a small PNG", vxtest::PngFile(4, 2), "", false},
      {"a JPEG the tree pack ships",
       ReadWholeFile(fs::path(VX_PLUGIN_DIR) / "sylvanset1/res/textures/leaf-26-spring-1.jpg"), "", false},
      {"a TIFF the tree pack ships", ReadWholeFile(fs::path(VX_PLUGIN_DIR) / "sylvanset1/res/SylvanSet1Icon.tif"), "",
       false},
      {"the largest side and pixels", vxtest::PngDeclaring(16384, 4096), "", false},
      {"nothing", "", kNoImage, false},
      {"a list of users", "root:x:0:0:root:/root:/bin/bash\n", kNoImage, false},
      {"a PNG signature and garbage", std::string(vxtest::kPngSignature) + "garbage",
       "which is no image: it starts as a PNG file does, but its header does not decode", true},
      {"a JPEG signature and garbage", "\xFF\xD8\xFF garbage",
       "which is no image: it starts as a JPEG file does, but its header does not decode", true},
      {"100000 x 100000 pixels", vxtest::PngDeclaring(100000, 100000), "which is 100000 x 100000" + kBeyondTheLimits,
       true},
      {"a side one pixel too long", vxtest::PngDeclaring(16385, 1), "which is 16385 x 1" + kBeyondTheLimits, true},
      {"a pixel too many", vxtest::PngDeclaring(8193, 8192), "which is 8193 x 8192" + kBeyondTheLimits, true},
  };
  const bool readsHeaders = BuildReadsImageHeaders();
  for (const auto& c : cases) {
    ASSERT_FALSE(c.bytes.empty() && c.fault.empty()) << c.what << ": the file to test is missing";
    EXPECT_EQ(ImageFault(c.bytes), c.needsHeaders && !readsHeaders ? "" : c.fault) << c.what;
  }
}

// A file that says it is larger than the limit is not read at all (input_file_test.cpp shows the limit
// held for what a file holds whatever it says).
TEST(ImageContent, AFileOverTheByteLimitIsNoImageTheHostTakes) {
  ScratchFolder folder;
  const fs::path path = folder.Path() / "large.png";
  std::ofstream(path, std::ios::binary) << vxtest::PngFile(2, 2);
  fs::resize_file(path, kMaxImageFileBytes + 1);
  std::string bytes = "left over";
  std::string fault;
  ASSERT_FALSE(ReadImageFile(path.string(), bytes, fault).Failed());
  EXPECT_EQ(fault, "which is larger than the limit of 256 MB for an image");
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
}  // namespace vxhost
