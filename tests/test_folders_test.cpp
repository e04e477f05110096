// The test folders name the code they test: a module's folder, the pack template's folder or another
// top-level source folder has its tests in tests/ under the same name, so a renamed folder cannot leave
// its tests under the old name. The few areas that test across folders are named here with what they hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// Test folders that are no source folder of their own.
const std::map<std::string, std::string> kCrossFolderAreas = {
    {"app", "the host program as a user runs it (its code is host/app/)"},
    {"fuzz", "the scene-loader fuzzer and its corpus"},
    {"modules", "the modules loaded from the plug-in folder, as a host meets them"},
    {"support", "helpers every test program shares"},
};

fs::path SourceRoot() { return fs::path(VX_MODULE_SOURCE_DIR).parent_path().parent_path(); }

TEST(TestFolders, EveryModuleAndThePackTemplateHaveATestFolderOfTheirName) {
  const fs::path root = SourceRoot();
  int modules = 0;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (!entry.is_directory() || !fs::is_directory(entry.path() / "source")) continue;
    ++modules;
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(fs::is_directory(root / "tests" / name)) << name << "/source has no tests/" << name << "/";
  }
  EXPECT_GE(modules, 5) << root;
}

TEST(TestFolders, EveryTestFolderIsASourceFolderOrANamedArea) {
  const fs::path root = SourceRoot();
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(root / "tests")) {
    if (!entry.is_directory()) continue;
    ++folders;
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(fs::is_directory(root / name) || kCrossFolderAreas.contains(name))
        << "tests/" << name << "/ tests no folder of that name";
  }
  EXPECT_GE(folders, 8);
}

}  // namespace
