// The disk a written file takes: its blocks are reserved ahead of the writing, a stretch at a time, and
// what is left of them beyond the file's end is given back when it closes.
#include "file_sink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A small file, one written through once, and one written through over two stretches of 64 MB each hold
// their text and take no more disk than it needs.
TEST(FileSink, AFileTakesNoDiskBeyondItsText) {
  ScratchFolder folder;
  const fs::path file = folder.Path() / "scene.obj";
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  for (const std::size_t megabytes : {0, 1, 130}) {
    std::string expected = "mtllib scene.mtl\n";
    FileSink sink;
    ASSERT_FALSE(sink.Open(file.string(), "scene.obj").Failed());
    ASSERT_FALSE(sink.Write(expected).Failed());
    for (std::size_t m = 0; m < megabytes; ++m) {
      const std::string piece(kMegabyte, static_cast<char>('a' + m % 26));
      ASSERT_FALSE(sink.Write(piece).Failed());
      expected += piece;
    }
    ASSERT_FALSE(sink.Close().Failed());
    EXPECT_TRUE(ReadWholeFile(file) == expected) << megabytes << " MB";
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_LT(static_cast<std::int64_t>(info.st_blocks) * 512, static_cast<std::int64_t>(expected.size() + kMegabyte))
        << megabytes << " MB";
  }
}

}  // namespace
}  // namespace vxhost
