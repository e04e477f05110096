// The program's conventions: --version names the suite and the modules it loaded, --quiet leaves stdout
// empty while warnings still reach stderr, and -h is --help.
#include "command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program_runner.h"

namespace vxhost {
namespace {

TEST(CommandLine, ShortAndLongFormsSetTheSameMode) {
  struct Case {
    std::vector<const char*> arguments;
    Mode mode;
    bool quiet;
  };
  const Case cases[] = {
      {{"vxhost", "-h"}, Mode::kHelp, false},
      {{"vxhost", "--help"}, Mode::kHelp, false},
      {{"vxhost", "--version"}, Mode::kVersion, false},
      {{"vxhost", "s.json", "-q"}, Mode::kScene, true},
      {{"vxhost", "--quiet", "s.json"}, Mode::kScene, true},
  };
  for (const Case& c : cases) {
    CommandLine parsed;
    ASSERT_FALSE(ParseCommandLine(static_cast<int>(c.arguments.size()), c.arguments.data(), "plugins", parsed).Failed())
        << c.arguments[1];
    EXPECT_EQ(parsed.mode, c.mode) << c.arguments[1];
    EXPECT_EQ(parsed.quiet, c.quiet) << c.arguments[1];
  }
}

// Objects build ahead of their turn only in the memory given them: none by default, so a forest holds
// about one tree at a time.
TEST(CommandLine, BuildAheadMemoryIsNoneUnlessGiven) {
  const std::vector<const char*> plain = {"vxhost", "s.json"};
  const std::vector<const char*> given = {"vxhost", "s.json", "--build-ahead", "8000"};
  CommandLine byDefault;
  ASSERT_FALSE(ParseCommandLine(static_cast<int>(plain.size()), plain.data(), "plugins", byDefault).Failed());
  EXPECT_EQ(byDefault.buildAheadMegabytes, 0u);
  CommandLine withRoom;
  ASSERT_FALSE(ParseCommandLine(static_cast<int>(given.size()), given.data(), "plugins", withRoom).Failed());
  EXPECT_EQ(withRoom.buildAheadMegabytes, 8000u);
}

TEST(CommandLine, VersionNamesTheSuiteAndEveryModuleLoaded) {
  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--version", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out.rfind("vxhost ", 0), 0u) << run.out;
  for (const char* module : {"shapeworks", "verdanix", "sylvanset1", "sylvanset2"}) {
    EXPECT_NE(run.out.find(std::string("\nmodule ") + module + " ("), std::string::npos) << run.out;
  }
}

TEST(CommandLine, QuietWritesTheFilesAndKeepsOnlyWarnings) {
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json")
      << R"({"objects": [{"type": "Verdanix", "name": "T", "parameters": {"TREE_LEVEL_COUNT": 1}},
                         {"type": "Scatterlace", "name": "S"}]})";
  const ProgramRun run = RunHostProgram("scene.json --out scene.obj --quiet", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("vxhost: warning: 'S' (Scatterlace) built no geometry"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "scene.obj"));
}

}  // namespace
}  // namespace vxhost
