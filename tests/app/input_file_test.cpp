// Reading the files a scene names: byte-order marks, sizes, and readable quotes in messages.
#include "input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "input_geometry.h"
#include "program_runner.h"

namespace vxhost {
namespace {

TEST(InputFile, AMeshStartingWithAByteOrderMarkKeepsItsFirstPoint) {
  ScratchFolder folder;
  const std::string path = (folder.Path() / "bom.obj").string();
  // The three bytes EF BB BF stand directly before the first "v". If they were taken as part of
  // the line, that point would be lost, leaving two points and a face that refers to a third.
  std::ofstream(path) << "\xEF\xBB\xBFv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
  AppError error;
  std::vector<std::string> warnings;
  const std::unique_ptr<host::PolygonObject> mesh = ReadObjMesh(path, error, warnings);
  ASSERT_NE(mesh, nullptr) << error.message;
  EXPECT_EQ(mesh->GetPointCount(), 3);
  EXPECT_EQ(mesh->GetPolygonCount(), 1);
}

TEST(InputFile, AFileOverTheLimitIsRefused) {
  ScratchFolder folder;
  const std::string path = (folder.Path() / "big.json").string();
  // One byte past the limit: 1048577 bytes against 1048576, which the message gives as 1 MB.
  std::ofstream(path) << std::string((1 << 20) + 1, ' ');
  std::string text;
  const AppError error = ReadInputFile(path, "the scene file", 1 << 20, text);
  EXPECT_EQ(error.exitCode, kExitInput);
  EXPECT_EQ(error.message, "cannot read the scene file '" + path + "': it is larger than the limit of 1 MB");
}

TEST(InputFile, TheLimitHoldsForTheBytesAFileHolds) {
  ScratchFolder folder;
  constexpr std::int64_t kLimit = 1000;
  // The sizes lie on both sides of the limit: 1000 bytes are still taken whole, 1001 are over.
  // Each round overwrites the same file.
  for (const std::int64_t size : {std::int64_t{0}, kLimit - 1, kLimit, kLimit + 1, 3 * kLimit}) {
    const std::string path = (folder.Path() / "file").string();
    std::ofstream(path, std::ios::binary) << std::string(static_cast<std::size_t>(size), 'x');
    // Both results start out wrong on purpose, so the call has to set the flag and replace the old
    // bytes itself.
    std::string bytes = "left over";
    bool overLimit = true;
    // Going over the limit is no failure of this call: it succeeds, sets the flag and hands back
    // no bytes.
    ASSERT_FALSE(ReadInputBytes(path, "the file", kLimit, bytes, overLimit).Failed()) << size;
    EXPECT_EQ(overLimit, size > kLimit) << size;
    EXPECT_EQ(bytes.size(), size > kLimit ? 0 : static_cast<std::size_t>(size)) << size;
  }
}

// A file under /proc says it holds 0 bytes and is read to its end all the same, within the limit.
TEST(InputFile, AFileThatSaysItIsEmptyIsReadToItsEnd) {
  const std::string maps = "/proc/self/maps";
  if (!std::filesystem::exists(maps)) GTEST_SKIP() << "this system has no " << maps;
  // Makes sure the file really reports a size of 0, without which the test would show nothing.
  ASSERT_EQ(std::filesystem::file_size(maps), 0u);
  std::string text;
  ASSERT_FALSE(ReadInputFile(maps, "the mesh file", 64 << 20, text).Failed());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  bool overLimit = false;
  // The text still holds the full read from above, so finding it empty afterwards shows that an
  // over-limit read clears it.
  ASSERT_FALSE(ReadInputBytes(maps, "the mesh file", 16, text, overLimit).Failed());
  EXPECT_TRUE(overLimit);
  EXPECT_TRUE(text.empty());
}

TEST(InputFile, QuotesAreReadable) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "plain"},
      {"a\nb\tc\r", "a\\nb\\tc\\r"},
      {"\"a\xC3", "\"a\\xC3"},                     // a sequence cut short
      {"\xFF\x01", "\\xFF\\x01"},                  // no sequence at all, a control character
      {"Äste \xE2\x82\xAC", "Äste \xE2\x82\xAC"},  // whole sequences stay
      {std::string(50, 'x'), std::string(40, 'x') + "..."},
  };
  // Fifty letters are cut to forty and three dots, while the three bytes E2 82 AC form one whole
  // character and stay as they are.
  for (const auto& c : cases) EXPECT_EQ(Readable(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace vxhost
