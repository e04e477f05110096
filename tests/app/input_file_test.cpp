// Reading the files a scene names: byte-order marks, sizes, and readable quotes in messages.
#include "input_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "input_geometry.h"
#include "program_runner.h"

namespace vxhost {
namespace {

TEST(InputFile, AMeshStartingWithAByteOrderMarkKeepsItsFirstPoint) {
  ScratchFolder folder;
  const std::string path = (folder.Path() / "bom.obj").string();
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
  std::ofstream(path) << std::string((1 << 20) + 1, ' ');
  std::string text;
  const AppError error = ReadInputFile(path, "the scene file", 1 << 20, text);
  EXPECT_EQ(error.exitCode, kExitInput);
  EXPECT_EQ(error.message, "cannot read the scene file '" + path + "': it is larger than the limit of 1 MB");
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
  for (const auto& c : cases) EXPECT_EQ(Readable(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace vxhost
