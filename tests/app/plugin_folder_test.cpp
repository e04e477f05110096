// The program loads the build's modules only from its own build folder; installed or moved, it looks
// beside itself, and a program file the system will not name falls back to the build.
#include "plugin_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

TEST(PluginFolder, TheBuildsFolderOnlyForTheProgramInTheBuild) {
  ScratchFolder folder;
  const fs::path build = folder.Path() / "build";
  const fs::path prefix = folder.Path() / "opt";
  fs::create_directories(build);
  fs::create_directories(prefix / "bin");
  const fs::path buildPlugins = build / "plugins";
  struct Case {
    fs::path program;
    fs::path expected;
  };
  const Case cases[] = {
      {build / "vxhost", buildPlugins},
      {build / "." / "vxhost", buildPlugins},
      {prefix / "bin" / "vxhost", prefix / "lib" / "vxhost" / "plugins"},
      {folder.Path() / "moved" / "bin" / "vxhost", folder.Path() / "moved" / "lib" / "vxhost" / "plugins"},
      {fs::path(), buildPlugins},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgramPluginFolder(c.program, build, buildPlugins), c.expected) << c.program;
  }
}

TEST(PluginFolder, TheBuiltProgramLoadsTheBuildsModules) {
  ScratchFolder folder;
  ASSERT_EQ(vxtest::RunInFolder(VX_HOST_PROGRAM, "--version", folder.Path(), folder.Path() / "out.txt",
                                folder.Path() / "err.txt"),
            0)
      << ReadWholeFile(folder.Path() / "err.txt");
  const std::string out = ConsoleText(ReadWholeFile(folder.Path() / "out.txt"));
  EXPECT_NE(out.find(std::string("plug-in folder ") + VX_PLUGIN_DIR + "\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace vxhost
