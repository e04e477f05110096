// The names of the program's own files are short and of its own, not made from an output's name: an
// output named with as many bytes as the file system allows (255) is written, and finished after a kill,
// as any other, and so is the textures folder beside an MTL whose name leaves room for its own.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "own_files.h"
#include "program_runner.h"
#include "started_run_posix.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 255;

TEST(OwnNames, OutputsWithTheLongestNamesAreWrittenAndFinished) {
  struct Case {
    const char* what;
    std::string scene;
    std::string stem;  // of the output: the MTL is STEM.mtl, the textures folder STEM_textures
    std::string commitStep;  // a kill there first, and another run into the folder finishes the commit
  };
  const std::string longest(kLongestName - 4, 'o');  // with ".obj", 255 bytes
  const std::string textured(kLongestName - 9, 't');  // with "_textures", 255 bytes
  const std::string poppies = R"({"objects": [{"type": 1034620, "name": "Poppies"}],
      "actions": [{"press": "FLOWER_PRESET_COQUELICOT", "object": "Poppies"}]})";
  const Case cases[] = {
      {"a 255-byte name", R"({"objects": [{"type": "Null"}]})", longest, ""},
      {"a 255-byte name, killed during its commit", R"({"objects": [{"type": "Null"}]})", longest, "2"},
      {"a 255-byte textures folder", poppies, textured, ""},
      {"a 255-byte textures folder, killed during its commit", poppies, textured, "3"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const fs::path& f = folder.Path();
    std::ofstream(f / "scene.json") << c.scene;
    ASSERT_EQ(RunHostProgram("scene.json --out alone/x.obj", f).exitCode, 0) << c.what;
    // What the run writes as "x.obj", with the names it gives of its other files made from the stem.
    auto renamed = [&](std::string text) {
      for (const std::string from : {"x.", "x_textures"}) {
        const std::string to = c.stem + from.substr(1);
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
          if (at == 0 || text[at - 1] == ' ') text.replace(at, from.size(), to);
        }
      }
      return text;
    };
    std::map<std::string, std::string> expected;
    for (const auto& [name, contents] : FolderContents(f / "alone")) expected[renamed(name)] = renamed(contents);
    const std::string out = "out/" + c.stem + ".obj";
    if (c.commitStep.empty()) {
      const ProgramRun run = RunHostProgram("scene.json --out " + out, f);
      EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
    } else {
      ASSERT_EQ(WaitForExit(StartHostProgram(f, {"scene.json", "--out", out}, c.commitStep)), 128 + SIGKILL) << c.what;
      std::ofstream(f / "null.json") << R"({"objects": [{"type": "Null"}]})";
      const ProgramRun run = RunHostProgram("null.json --out out/n.obj", f);
      EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
      EXPECT_EQ(run.err, "") << c.what;
      expected["n.obj"] = ReadWholeFile(f / "out" / "n.obj");
      expected["n.mtl"] = ReadWholeFile(f / "out" / "n.mtl");
    }
    EXPECT_EQ(FolderContents(f / "out"), expected) << c.what;
  }
}

}  // namespace
}  // namespace vxhost
