// A generator that writes no geometry is named on stderr with the reason its own build printed (a refusal);
// only a build that printed nothing gets the question about missing modules. Objects build on several
// threads, so each line must be told to the object whose build printed it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr char kModuleHint[] = "built no geometry; is every module it needs in the plug-in folder?";

// A plug-in folder with the verdanix module only: a tree finds no geometry library.
fs::path FolderWithoutTheGeometryLibrary(const fs::path& scratch) {
  const fs::path plugins = scratch / "plugins";
  fs::create_directories(plugins);
  vxtest::LinkOrCopy(fs::path(VX_PLUGIN_DIR) / "verdanix", plugins / "verdanix");
  return plugins;
}

TEST(EmptyGenerators, SayWhyTheirBuildGaveNothing) {
  ScratchFolder folder;
  // The budget refusal of a tree with 4096 branch segments, among trees that build beside it.
  std::ofstream(folder.Path() / "scene.json") << R"({"objects": [
      {"type": "Verdanix", "name": "Small A"},
      {"type": "Verdanix", "name": "Big", "parameters": {"TREE_BRANCH_SEGMENTS": 4096}},
      {"type": "Verdanix", "name": "Small B"}]})";
  const ProgramRun run = RunHostProgram("scene.json --jobs 3", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("vxhost: warning: 'Big' (Verdanix) built no geometry: Verdanix: the tree would need "),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("nothing is built (TREE_BRANCH_SEGMENTS is 4096)"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find(kModuleHint), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("'Small"), std::string::npos) << run.err;
}

TEST(EmptyGenerators, ABuildThatPrintedNothingAsksForTheModules) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json") << R"({"objects": [{"type": "Verdanix", "name": "Bare"}]})";
  const fs::path plugins = FolderWithoutTheGeometryLibrary(folder.Path());
  const ProgramRun run = RunHostProgram("scene.json --plugins '" + plugins.string() + "'", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find(std::string("vxhost: warning: 'Bare' (Verdanix) ") + kModuleHint), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace vxhost
