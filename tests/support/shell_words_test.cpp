// Splitting a test's program arguments the way a POSIX shell does, for systems that start programs
// without a shell.
#include <gtest/gtest.h>

#include "support/test_system.h"

namespace vxtest {
namespace {

TEST(ShellWords, SplitsAtBlanksAndKeepsQuotedTextWhole) {
  struct Case {
    const char* arguments;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"  scene.json   --jobs 3 ", {"scene.json", "--jobs", "3"}},
      {"--out 'x y.obj'", {"--out", "x y.obj"}},
      {"'C:\\vx\\scenes'/wind.json", {"C:\\vx\\scenes/wind.json"}},
      {"\"a 'b'\" ''", {"a 'b'", ""}},
      {"a\\ b c", {"a b", "c"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShellWords(c.arguments), c.words) << c.arguments;
}

}  // namespace
}  // namespace vxtest
