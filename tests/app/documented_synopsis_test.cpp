// The command line's synopsis reads the same in README.md and docs/host-program.md, and names every
// option of the usage the program prints.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// The synopsis of a doc: its indented lines that begin with the program's name, each with the indented
// lines that continue it.
std::string Synopsis(const std::string& markdown) {
  std::istringstream lines(markdown);
  std::string synopsis;
  bool continuing = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("    build/vxhost [") || line.starts_with("    build/vxhost --list |")) {
      synopsis += line + "\n";
      continuing = true;
    } else if (continuing && line.starts_with("                 ")) {
      synopsis += line + "\n";
    } else {
      continuing = false;
    }
  }
  return synopsis;
}

std::set<std::string> OptionsIn(const std::string& text) {
  const std::regex option("(^|[ [(|])(--?[a-z][a-z-]*)");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it) {
    options.insert((*it)[2]);
  }
  return options;
}

// The usage lines of --help: those before its first blank line.
std::string UsageLines(const std::string& help) { return help.substr(0, help.find("\n\n")); }

TEST(DocumentedSynopsis, TheDocsAgreeAndNameEveryOptionOfTheUsage) {
  const fs::path top = fs::path(VX_SCENE_DIR).parent_path();
  const std::string readme = Synopsis(ReadWholeFile(top / "README.md"));
  const std::string hostProgram = Synopsis(ReadWholeFile(top / "docs" / "host-program.md"));
  ASSERT_FALSE(readme.empty()) << "README.md has no synopsis";
  EXPECT_EQ(readme, hostProgram) << "README.md and docs/host-program.md give different synopses";

  ScratchFolder folder;
  const ProgramRun run = RunHostProgram("--help", folder.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::set<std::string> documented = OptionsIn(readme);
  for (const std::string& option : OptionsIn(UsageLines(ConsoleText(run.out)))) {
    EXPECT_TRUE(documented.contains(option)) << option << " is in the program's usage, not in the synopsis:\n"
                                             << readme;
  }
  EXPECT_TRUE(fs::is_empty(folder.Path())) << "--help wrote into its folder";
}

}  // namespace
}  // namespace vxhost
