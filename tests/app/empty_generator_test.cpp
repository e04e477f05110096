// A generator that writes no geometry is named on stderr with the reason its own build printed (a refusal);
// a build that printed nothing is told the library it looked up and no module provides, or else what it
// lacks. Objects build on several threads, so each line must be told to the object whose build printed it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// The closing question of the warning for a library that no module provides. The other tests look
// for it to make sure that a build with a different cause is not blamed on the plug-in folder.
constexpr char kModuleHint[] = "is every module it needs in the plug-in folder?";

// A plug-in folder with the verdanix module only: a tree finds no geometry library.
fs::path FolderWithoutTheGeometryLibrary(const fs::path& scratch) {
  // Made inside the scratch folder, so each test that calls this has a plug-in folder of its own.
  // The parent must exist before the module is put into it.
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
  // As many jobs as objects, so that the two small trees can build at the same time as "Big" and a
  // refusal told to the wrong object would show.
  const ProgramRun run = RunHostProgram("scene.json --jobs 3", folder.Path());
  // An object without geometry is a warning, not a failure, so the program still ends with 0.
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("vxhost: warning: 'Big' (Verdanix) built no geometry: Verdanix: the tree would need "),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("nothing is built (TREE_BRANCH_SEGMENTS is 4096)"), std::string::npos) << run.err;
  // The build printed its own reason, so the question about modules must not be added to it.
  EXPECT_EQ(run.err.find(kModuleHint), std::string::npos) << run.err;
  // The open quote and the shared start of the names catch a warning about either small tree.
  EXPECT_EQ(run.err.find("'Small"), std::string::npos) << run.err;
}

TEST(EmptyGenerators, ABuildThatPrintedNothingAsksForTheModules) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json") << R"({"objects": [{"type": "Verdanix", "name": "Bare"}]})";
  const fs::path plugins = FolderWithoutTheGeometryLibrary(folder.Path());
  const ProgramRun run = RunHostProgramOn(plugins, "scene.json", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The text runs to the end of the line, so nothing may follow the question. The number is the id
  // of the library that the tree looked up.
  EXPECT_NE(run.err.find("vxhost: warning: 'Bare' (Verdanix) built no geometry: no loaded module provides the "
                         "library 1034620 it looks up; is every module it needs in the plug-in folder?\n"),
            std::string::npos)
      << run.err;
}

TEST(EmptyGenerators, TheWarningNamesTheSettingOrTheMissingInput) {
  struct Case {
    const char* what;
    std::string objects;
    std::string warning;
  };
  // The trunk's sides are the product of two settings and must come to at least 1: -5 times 1 is
  // -5, and 8 times 0 is 0. Each of these cases sets one factor and so also pins the default of
  // the other, 1 and 8. The scatter cases show that the list of empty links follows the scene: it
  // starts with SCATTER_DISTRIBUTION_OBJECT, and once that links the grid "G" it starts with
  // SCATTER_VERTEX_MAP.
  const Case cases[] = {
      {"a trunk of no sides", R"({"type": "Verdanix", "name": "T", "parameters": {"TREE_TRUNK_SIDES": -5}})",
       "'T' (Verdanix) built no geometry: Verdanix: the tree 'T' has no trunk and so nothing to build: "
       "TREE_TRUNK_SIDES -5 times TREE_TRUNK_RENDER_DETAIL 1 gives no sides (a trunk needs at least 1)\n"},
      {"a trunk of no detail", R"({"type": "Verdanix", "name": "T", "parameters": {"TREE_TRUNK_RENDER_DETAIL": 0}})",
       "'T' (Verdanix) built no geometry: Verdanix: the tree 'T' has no trunk and so nothing to build: "
       "TREE_TRUNK_SIDES 8 times TREE_TRUNK_RENDER_DETAIL 0 gives no sides"},
      {"a scatter of nothing over nothing", R"({"type": "Scatterlace", "name": "S"})",
       "'S' (Scatterlace) built no geometry and gave no reason; it has no child objects; links nothing in "
       "SCATTER_DISTRIBUTION_OBJECT, "},
      {"a scatter of nothing over a grid",
       R"({"type": "Polygon", "name": "G", "geometry": {"grid": {}}},
          {"type": "Scatterlace", "name": "S", "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "G"}})",
       "'S' (Scatterlace) built no geometry and gave no reason; it has no child objects; links nothing in "
       "SCATTER_VERTEX_MAP, "},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    // `objects` is pasted between the brackets, so a case may give several objects parted by
    // commas.
    std::ofstream(folder.Path() / "scene.json") << R"({"objects": [)" + c.objects + "]}";
    const ProgramRun run = RunHostProgram("scene.json", folder.Path());
    EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find("vxhost: warning: " + c.warning), std::string::npos) << c.what << ": " << run.err;
    EXPECT_EQ(run.err.find(kModuleHint), std::string::npos) << c.what << ": " << run.err;
  }
}

TEST(EmptyGenerators, AModuleWithoutItsDescriptionIsWarnedOfAtLoad) {
  ScratchFolder folder;
  const fs::path plugins = folder.Path() / "plugins";
  fs::create_directories(plugins);
  // Copied where the other module may be linked, because a file is deleted from it below; through
  // a link the deletion would reach the built plug-in that other tests load.
  vxtest::CopyLiveFolder(fs::path(VX_PLUGIN_DIR) / "verdanix", plugins / "verdanix");
  // The tree needs this module to build its geometry; without it the last check would fail for a
  // reason that has nothing to do with the description.
  vxtest::LinkOrCopy(fs::path(VX_PLUGIN_DIR) / "shapeworks", plugins / "shapeworks");
  fs::remove(plugins / "verdanix" / "res" / "description" / "orock.res");
  std::ofstream(folder.Path() / "scene.json") << R"({"objects": [{"type": "Verdanix", "name": "T"}]})";
  const ProgramRun run = RunHostProgramOn(plugins, "scene.json", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The message names the resource without its .res ending, together with the object type it
  // describes. It comes at load, although the scene holds no Rock.
  EXPECT_NE(run.err.find(": the module lacks the description resource 'orock' of 'Rock' ("), std::string::npos)
      << run.err;
  EXPECT_EQ(run.err.find("built no geometry"), std::string::npos) << "the tree needs no rock description:\n" << run.err;
}

}  // namespace
}  // namespace vxhost
