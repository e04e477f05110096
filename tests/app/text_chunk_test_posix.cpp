// A piece of text that formatters write into: what is written survives every growth and reuse, and room
// asked for but never written costs no resident memory.
#include "text_chunk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/anonymous_bytes_posix.h"

namespace vxhost {
namespace {

// WriteLines drives a TextChunk the way a formatter does: ask for room, fill part of it, advance
// to the end of what was written. The tests then check the text against a plainly built string,
// the storage address across a clear, and the process's resident memory around huge requests. Each
// case starts with a chunk of its own.
constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Writes `line` `count` times, each through a room of `room` characters.
void WriteLines(TextChunk& chunk, const std::string& line, int count, std::size_t room) {
  // `room` must be at least `line.size()`, since the copy below checks no bound; string::copy adds
  // no terminator.
  for (int i = 0; i < count; ++i) {
    char* at = chunk.Room(room);
    line.copy(at, line.size());
    chunk.Advance(at + line.size());
  }
}

TEST(TextChunk, KeepsItsTextThroughEveryGrowth) {
  struct Case {
    const char* what;
    std::string line;
    int count;
    std::size_t room;
  };
  const std::vector<Case> cases = {
      {"short lines in rooms of their size", "v 1 2 3\n", 10000, 8},
      {"short lines in rooms far larger", "f 1/2/3 4/5/6 7/8/9\n", 3000, 4096},
      {"one room larger than everything before", "vn 0.5 -0.25 1\n", 1, 3 * kMegabyte},
      {"empty writes", "", 100, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextChunk chunk;
    chunk.Append("mtllib a.mtl\n");
    WriteLines(chunk, c.line, c.count, c.room);
    chunk.Append("o last\n");
    std::string expected = "mtllib a.mtl\n";
    for (int i = 0; i < c.count; ++i) expected += c.line;
    expected += "o last\n";
    EXPECT_EQ(chunk.Size(), expected.size());
    EXPECT_EQ(chunk.View(), expected);
  }
}

TEST(TextChunk, AClearedChunkWritesInTheStorageItHad) {
  TextChunk chunk;
  WriteLines(chunk, "v 0.125 0.25 0.5\n", 50000, 77);
  const char* first = chunk.View().data();
  chunk.Clear();
  EXPECT_EQ(chunk.Size(), 0u);
  // The 850,000 characters written before clearing exceed these 65,536, so no growth is due.
  // Without an Advance this room adds nothing to the text.
  EXPECT_EQ(chunk.Room(64 * 1024), first);
  WriteLines(chunk, "vt 1 0\n", 3, 24);
  EXPECT_EQ(chunk.View(), "vt 1 0\nvt 1 0\nvt 1 0\n");
}

TEST(TextChunk, RoomNeverWrittenTakesNoResidentMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's runtime maps and marks memory of its own for every block";
#endif
  constexpr std::size_t kRoom = 256 * kMegabyte;
  const std::uint64_t before = vxtest::AnonymousResidentBytes();
  TextChunk chunk;
  WriteLines(chunk, "v 1 2 3\n", 1000, kRoom);
  // Measured while `chunk` still holds its storage; 8,000 bytes were written, and the limit allows
  // 32 MiB of growth.
  const std::uint64_t after = vxtest::AnonymousResidentBytes();
  EXPECT_EQ(chunk.Size(), 8000u);
  EXPECT_LT(after, before + kRoom / 8) << "the room of " << kRoom / kMegabyte << " MiB was filled in";
}

}  // namespace
}  // namespace vxhost
