// The generators' folders stay apart: what several generators use lives in shared/, so a generator never
// includes another generator's folder and shared/ includes none. Only the module's own entry files, at
// the top of the source folder, know every generator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSharedFolder = "shared";

// The first path component of every quoted include of `text`.
std::vector<std::string> IncludedFolders(const std::string& text) {
  static const std::regex include(R"re(#include\s+"([^"/]+)/)re");
  std::vector<std::string> folders;
  for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
    folders.push_back((*it)[1].str());
  }
  return folders;
}

// The generator folders that a file of `ownFolder` includes though it must not: any generator folder
// other than its own (all of them for shared/).
std::vector<std::string> ForeignIncludes(const std::string& text, const std::string& ownFolder,
                                         const std::set<std::string>& generatorFolders) {
  std::vector<std::string> foreign;
  for (const std::string& folder : IncludedFolders(text)) {
    if (generatorFolders.contains(folder) && folder != ownFolder) foreign.push_back(folder);
  }
  return foreign;
}

std::set<std::string> GeneratorFolders(const fs::path& sourceDir) {
  std::set<std::string> folders;
  for (const auto& entry : fs::directory_iterator(sourceDir)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name != kSharedFolder) folders.insert(name);
  }
  return folders;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct IncludeCase {
  const char* text;
  const char* ownFolder;
  std::vector<std::string> expected;
};

TEST(GeneratorFolders, ForeignIncludesNameEveryOtherGeneratorsFolder) {
  const std::set<std::string> generators = {"flower", "rock", "tree"};
  const IncludeCase cases[] = {
      {"#include \"flower/grass.h\"\n#include \"shared/build_noise.h\"\n#include \"host/math.h\"\n", "flower", {}},
      {"#include \"tree/builder/build_start.h\"\n", "flower", {"tree"}},
      {"#include <tree/x.h>\n#include \"tree_noise.h\"\n", "flower", {}},
      {"#include \"flower/grass.h\"\n#include  \"rock/rock.h\"\n", kSharedFolder, {"flower", "rock"}},
  };
  for (const IncludeCase& c : cases) {
    EXPECT_EQ(ForeignIncludes(c.text, c.ownFolder, generators), c.expected) << c.text;
  }
}

TEST(GeneratorFolders, NoGeneratorAndNoSharedFileIncludesAnotherGeneratorsFolder) {
  const fs::path sourceDir = VX_MODULE_SOURCE_DIR;
  const std::set<std::string> generators = GeneratorFolders(sourceDir);
  ASSERT_TRUE(generators.contains("tree") && generators.contains("flower")) << sourceDir;
  ASSERT_TRUE(fs::is_directory(sourceDir / kSharedFolder));

  int scanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sourceDir)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), sourceDir);
    if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) continue;
    const std::string ownFolder = relative.begin()->string();
    ++scanned;
    for (const std::string& folder : ForeignIncludes(ReadText(entry.path()), ownFolder, generators)) {
      ADD_FAILURE() << relative.string() << " includes a file of " << folder << "/";
    }
  }
  EXPECT_GT(scanned, 100);
}

// The module's tests mirror its source folders, so a file's test is found at the same path: every
// folder of tests/verdanix but its data is a folder of the source.
TEST(GeneratorFolders, EveryTestFolderMirrorsASourceFolder) {
  const fs::path sourceDir = VX_MODULE_SOURCE_DIR;
  const fs::path dataDir = VX_TEST_DATA_DIR;
  const fs::path testDir = dataDir.parent_path();
  int folders = 0;
  for (const auto& entry : fs::recursive_directory_iterator(testDir)) {
    if (!entry.is_directory() || entry.path() == dataDir) continue;
    const fs::path relative = fs::relative(entry.path(), testDir);
    if (*relative.begin() == dataDir.filename()) continue;
    ++folders;
    EXPECT_TRUE(fs::is_directory(sourceDir / relative)) << "tests/verdanix/" << relative.string();
  }
  EXPECT_GE(folders, 5);
}

// The tests of a generator are found by its folder's name: every generator folder has a test folder of the
// same name under tests/verdanix/ holding at least one test.
TEST(GeneratorFolders, EveryGeneratorHasATestFolderOfItsName) {
  const fs::path sourceDir = VX_MODULE_SOURCE_DIR;
  const fs::path testDir = fs::path(VX_TEST_DATA_DIR).parent_path();
  const std::set<std::string> generators = GeneratorFolders(sourceDir);
  ASSERT_TRUE(generators.contains("tree")) << sourceDir;
  for (const std::string& generator : generators) {
    const fs::path folder = testDir / generator;
    int tests = 0;
    if (fs::is_directory(folder)) {
      for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        tests += entry.is_regular_file() && entry.path().filename().string().ends_with("_test.cpp") ? 1 : 0;
      }
    }
    EXPECT_GT(tests, 0) << "verdanix/source/" << generator << "/ has no tests in tests/verdanix/" << generator << "/";
  }
}

}  // namespace
