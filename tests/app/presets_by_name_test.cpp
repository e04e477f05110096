// Presets pressed by name from a scene: a generator's preset button by its label, a pack's preset button
// by its preset file, a cycle or a pack's combo set by its entry's name, each writing the same bytes as by id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "program_runner.h"

namespace vxhost {
namespace {

// The OBJ and MTL text a scene writes, as one string.
std::string Written(const std::string& scene) {
  // Both scenes of a case write under the same name, scene.obj, each in a fresh folder: the OBJ's
  // mtllib line names its MTL, so differing names would make equal scenes compare unequal.
  ScratchFolder folder;
  std::ofstream(folder.Path() / "scene.json") << scene;
  const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
  // An ASSERT needs a function returning void, so a failed run is recorded here and the function
  // goes on; a file that was not written then reads as an empty text.
  EXPECT_EQ(run.exitCode, 0) << scene << "\n" << run.err;
  return ReadWholeFile(folder.Path() / "scene.obj") + ReadWholeFile(folder.Path() / "scene.mtl");
}

// `press` goes in as raw JSON: a label must bring its own quotes, as R"("Oak")" does, while an id
// such as 10720 goes in bare, as a number.
std::string ObjectPress(const char* type, const std::string& press) {
  return std::string(R"({"objects": [{"type": ")") + type + R"(", "name": "P"}],
                        "actions": [{"press": )" +
         press + R"(, "object": "P"}]})";
}

// The command comes twice, first alone and then with the press, which is raw JSON here too:
// "20017" ends up as the second action's "press": 20017.
std::string PackPress(const char* command, const std::string& press) {
  return std::string(R"({"actions": [{"command": ")") + command + R"("}, {"command": ")" + command + R"(", "press": )" +
         press + "}]}";
}

TEST(PresetsByName, ALabelOrAPresetFileWritesWhatItsIdWrites) {
  struct Case {
    const char* what;
    std::string byName;
    std::string byId;
  };
  // The ids follow no single rule from the number in a file's name: 18-Betula is 20017, yet
  // 03-Bauhinia is 20003. The last two cases name values, not presses: SCATTER_MODE_POINTS stands
  // for 10077, "VRay" for 5 and "Fall" for 2.
  const Case cases[] = {
      {"a tree preset by its label", ObjectPress("Verdanix", R"("Oak")"), ObjectPress("Verdanix", "10720")},
      {"a flower preset by its label", ObjectPress("Bloomweave", R"("Short Cut Grass")"),
       ObjectPress("Bloomweave", "10604")},
      {"an adult tree of the pack", PackPress("Verdanix Sylvan Set 1", R"("18-Betula")"),
       PackPress("Verdanix Sylvan Set 1", "20017")},
      {"a young tree of the pack", PackPress("Verdanix Sylvan Set 1", R"("18-Betula-Y")"),
       PackPress("Verdanix Sylvan Set 1", "21017")},
      {"a low-polygon tree of the pack", PackPress("Verdanix Sylvan Set 1", R"("02-AbiesProcrea-L")"),
       PackPress("Verdanix Sylvan Set 1", "22001")},
      {"a bush of the shrub pack", PackPress("Verdanix Sylvan Set 2", R"("03-Bauhinia")"),
       PackPress("Verdanix Sylvan Set 2", "20003")},
      {"a cycle entry by its name",
       R"({"objects": [{"type": "Polygon", "name": "G", "geometry": {"grid": {}}}, {"type": "Scatterlace",
           "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "G", "SCATTER_DISTRIBUTION_MODE": "SCATTER_MODE_POINTS"},
           "children": [{"type": "Rock"}]}]})",
       R"({"objects": [{"type": "Polygon", "name": "G", "geometry": {"grid": {}}}, {"type": "Scatterlace",
           "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "G", "SCATTER_DISTRIBUTION_MODE": 10077},
           "children": [{"type": "Rock"}]}]})"},
      {"combo entries by their text",
       R"({"engines": ["VRay"], "actions": [{"command": 1041067}, {"command": 1041067, "press": 20017},
           {"command": 1041067, "set": {"10710": "VRay", "11052": "Fall"}, "press": 10780}]})",
       R"({"engines": ["VRay"], "actions": [{"command": 1041067}, {"command": 1041067, "press": 20017},
           {"command": 1041067, "set": {"10710": 5, "11052": 2}, "press": 10780}]})"},
  };
  for (const Case& c : cases) {
    const std::string byName = Written(c.byName);
    // Two runs that wrote nothing would give equal empty texts and pass the comparison below.
    EXPECT_FALSE(byName.empty()) << c.what;
    EXPECT_EQ(byName, Written(c.byId)) << c.what;
  }
}

}  // namespace
}  // namespace vxhost
