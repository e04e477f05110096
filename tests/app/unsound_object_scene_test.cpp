// A scene where one generator's settings carry its points beyond the range of numbers: the host program
// writes the rest of the scene and exits 0, and the console names the object and its setting.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "obj_objects.h"
#include "program_runner.h"

namespace vxhost {
namespace {

std::string Refusal(const std::string& object, const std::string& setting) {
  return "Verdanix: the settings move the points of '" + object +
         "' beyond 1e+15 or out of the range of numbers; nothing is built (" + setting + ")\n";
}

TEST(UnsoundObjectScene, TheBadObjectIsNamedAndLeftEmptyAndTheOtherIsWritten) {
  const std::string pebble =
      R"({"type": "Rock", "name": "Pebble", "position": [300, 0, 0], "parameters": {"ROCK_RENDER_SUBDIVISION": 1}})";
  struct Case {
    const char* what;
    std::string objects;  // the bad object and what it needs, before the pebble
    std::string line;
    std::vector<std::string> written;  // the "o" lines of the file
  };
  const Case cases[] = {
      {"a rock of size 1e308",
       R"({"type": "Rock", "name": "Boulder", "parameters": {"ROCK_SIZE": 1e308}})",
       Refusal("Boulder", "ROCK_SIZE is 1e+308"),
       {"Pebble"}},
      {"a flower of scale -1e308",
       R"({"type": "Bloomweave", "name": "Bad flower", "parameters": {"FLOWER_SCALE": -1e308}})",
       Refusal("Bad flower", "FLOWER_SCALE is -1e+308"),
       {"Pebble"}},
      {"a scatter of scale 1e308",
       R"({"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [400, 400], "segments": [2, 2]}}},
          {"type": "Scatterlace", "name": "Stones",
           "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground", "SCATTER_COUNT": 10, "SCATTER_SCALE": 1e308},
           "children": [{"type": "Polygon", "name": "Stone", "geometry": {"grid": {"size": [10, 10]}}}]})",
       Refusal("Stones", "SCATTER_SCALE is 1e+308"),
       {"Ground", "Pebble"}},
      // Every number at its default: what carries the points out is the linked ground, named by its setting.
      {"a scatter over a ground of size 1e16",
       R"({"type": "Polygon", "name": "Huge ground", "geometry": {"grid": {"size": [1e16, 1e16], "segments": [2, 2]}}},
          {"type": "Scatterlace", "name": "Stones", "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Huge ground"},
           "children": [{"type": "Polygon", "name": "Stone", "geometry": {"grid": {"size": [10, 10]}}}]})",
       Refusal("Stones", "SCATTER_DISTRIBUTION_OBJECT is 'Huge ground', whose points reach beyond 1e+15"),
       {"Huge_ground", "Pebble"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    {
      std::ofstream scene(folder.Path() / "scene.json");
      scene << R"({"objects": [)" << c.objects << ", " << pebble << "]}";
    }
    const ProgramRun run = RunHostProgram("scene.json --out out/scene.obj", folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::size_t said = run.err.find(c.line);
    EXPECT_NE(said, std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(c.line, said + 1), std::string::npos) << "said twice:\n" << run.err;
    EXPECT_EQ(run.out.find(c.line), std::string::npos) << run.out;
    EXPECT_EQ(ObjLinesAfter(ReadWholeFile(folder.Path() / "out" / "scene.obj"), "o "), c.written);
  }
}

}  // namespace
}  // namespace vxhost
