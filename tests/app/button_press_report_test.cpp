// A press of an object's own button says what it changed in the document, or that it changed nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app_error.h"
#include "program_runner.h"

namespace vxhost {
namespace {

// Each case runs the whole program on a one-tree scene and looks for its report in stdout. The
// third case presses clear twice after a bake, so the same button first reports a change and then
// none.
TEST(ButtonPressReport, APressSaysWhatItChangedOrThatItChangedNothing) {
  struct Case {
    const char* what;
    // Comma-separated JSON objects without the enclosing brackets, since they are spliced into the
    // "actions" array below.
    const char* presses;
    // The leading newline pins the first report to the start of a line, and one string for several
    // reports requires them to be adjacent.
    std::string out;  // lines of stdout, in order
  };
  const Case cases[] = {
      {"a wind cache that is not there", R"({"press": "TREE_CLEAR_WIND_CACHE", "object": "Tree"})",
       "\n'Tree', press TREE_CLEAR_WIND_CACHE: changed nothing\n"},
      {"a new seed", R"({"press": "TREE_NEW_SEED", "object": "Tree"})",
       "\n'Tree', press TREE_NEW_SEED: modified 'Tree'\n"},
      {"a wind cache baked, then cleared",
       R"({"press": "TREE_BAKE_WIND", "object": "Tree"}, {"press": "TREE_CLEAR_WIND_CACHE", "object": "Tree"},
          {"press": "TREE_CLEAR_WIND_CACHE", "object": "Tree"})",
       "\n'Tree', press TREE_BAKE_WIND: modified 'Tree'\n'Tree', press TREE_CLEAR_WIND_CACHE: modified 'Tree'\n"
       "'Tree', press TREE_CLEAR_WIND_CACHE: changed nothing\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    // The temporary stream closes at the end of this statement, so the scene is flushed before the
    // program reads it.
    std::ofstream(folder.Path() / "scene.json")
        << R"({"document": {"fps": 30, "frame": 0, "last_frame": 10}, "objects": [{"type": "Verdanix", "name": "Tree"}],
              "actions": [)" << c.presses << "]}";
    const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
    ASSERT_EQ(run.exitCode, kExitOk) << c.what << "\n" << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << c.what << ":\n" << run.out;
  }
}

}  // namespace
}  // namespace vxhost
