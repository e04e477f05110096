// Includes point down the layers only: the host (runtime, module glue, program) includes no module, no
// resource tool and no test code; the image files' library, which the host program and the resource
// tool both use, includes neither; the benchmarks include nothing of the tests. An include is taken as
// reaching into a folder when the path it names is a file there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* folder;
  std::vector<const char*> above;  // folders that it must not include from
};

const Layer kLayers[] = {
    {"host",
     {"resources", "tests", "bench", "presets", "verdanix/source", "shapeworks/source", "pack_template/source",
      "sylvanset1/source", "sylvanset2/source"}},
    {"image_files", {"resources", "host/app", "tests"}},
    {"bench", {"tests"}},
};

fs::path SourceRoot() { return fs::path(VX_MODULE_SOURCE_DIR).parent_path().parent_path(); }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The includes of `text` that name a file of one of the folders `above` (under `root`).
std::vector<std::string> UpwardIncludes(const std::string& text, const fs::path& root,
                                        const std::vector<const char*>& above) {
  static const std::regex include(R"re(#include\s+"([^"]+)")re");
  std::vector<std::string> upward;
  for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
    const std::string path = (*it)[1].str();
    for (const char* folder : above) {
      if (fs::is_regular_file(root / folder / path)) upward.push_back(std::string(folder) + "/" + path);
    }
  }
  return upward;
}

TEST(LayerArrows, AnIncludeIsUpwardWhenItNamesAFileOfAHigherFolder) {
  const fs::path root = SourceRoot();
  struct Case {
    const char* text;
    std::vector<const char*> above;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"#include \"host/math.h\"\n#include <string>\n", {"resources", "tests"}, {}},
      {"#include \"emblem_painter.h\"\n", {"resources"}, {"resources/emblem_painter.h"}},
      {"#include \"support/test_system.h\"\n#include \"emblem_painter.h\"\n", {"tests"}, {"tests/support/test_system.h"}},
      {"#include \"tree/verdanix.h\"\n", {"resources", "verdanix/source"}, {"verdanix/source/tree/verdanix.h"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpwardIncludes(c.text, root, c.above), c.expected) << c.text;
  }
}

TEST(LayerArrows, NoFileIncludesFromAFolderAboveIt) {
  const fs::path root = SourceRoot();
  int scanned = 0;
  for (const Layer& layer : kLayers) {
    ASSERT_TRUE(fs::is_directory(root / layer.folder)) << layer.folder;
    for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      ++scanned;
      for (const std::string& upward : UpwardIncludes(ReadText(entry.path()), root, layer.above)) {
        ADD_FAILURE() << fs::relative(entry.path(), root).string() << " includes " << upward;
      }
    }
  }
  EXPECT_GT(scanned, 100);
}

}  // namespace
