// Input a user did not mean, or an attacker did: numbers that overflow once scaled, files that are no mesh
// or no image, keys and names of megabytes. Each is refused with one short message and its exit code, and
// nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app_error.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A file beside the scene as the program names it: ./NAME, or .\NAME on Windows.
std::string InSceneFolder(const std::string& name) { return (fs::path(".") / name).string(); }

std::string MeshScene(const std::string& file) {
  return R"({"objects": [{"type": "Polygon", "name": "Hill", "geometry": {"obj": ")" + file + R"("}}]})";
}

std::string TreePackScene(const std::string& actions) {
  return R"({"objects": [{"type": "Verdanix", "name": "Oak", "selected": true}],
             "actions": [{"command": "Verdanix Sylvan Set 1"}, )" +
         actions + "]}";
}

const std::string kLongName(1 << 20, 'K');
const std::string kLongerName(10 << 20, 'K');
const std::string kQuotedLongName = "'" + std::string(200, 'K') + "...'";

TEST(UntrustedInput, EachIsRefusedWithOneShortMessageAndNothingWritten) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // beside the scene, by name
    std::string scene;                         // written to scene.json; empty: no scene file
    std::string arguments;
    int exitCode;
    std::string message;
  };
  const Case cases[] = {
      {"the default scene scaled past the range of numbers",
       {},
       "",
       "--scale 1e306 --out out/tree.obj",
       kExitRuntime,
       "'Verdanix' has a point that is not a finite number"},
      {"a position that is finite until scaled",
       {},
       R"({"objects": [{"type": "Polygon", "name": "Far", "position": [1e308, 0, 0], "geometry": {"grid": {}}}]})",
       "scene.json --scale 10 --out out/scene.obj",
       kExitRuntime,
       "'Far' has a point that is not a finite number (point 0 of the object); nothing was written"},
      {"a mesh that is a list of users",
       {{"hill.obj", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/:\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       InSceneFolder("hill.obj") +
           ":1: a mesh file must be OBJ text, and 'root:x:0:0:root:/root:/bin/bash' is no OBJ statement"},
      {"a mesh that is a README",
       {{"hill.obj", "# Hills\n\nThe hills of the valley.\nv 0 0 0\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":3: a mesh file must be OBJ text, and 'The hills of the valley.' is no OBJ statement"},
      {"a mesh of binary bytes",
       {{"hill.obj", std::string("v 0 0 0\nv 1\0\x01\x02 0 0\n", 19)}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":2: a mesh file must be OBJ text, and 'v 1\\x00\\x01\\x02 0 0' holds the byte 0x00"},
      {"a mesh line quoted at most 200 characters",
       {{"hill.obj", std::string(5000, 'x') + "\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       "and '" + std::string(200, 'x') + "...' is no OBJ statement"},
      {"an image that is a list of users",
       {{"users.jpg", "root:x:0:0:root:/root:/bin/bash\n"}},
       R"({"materials": [{"name": "Bark", "image": "users.jpg"}],
           "objects": [{"type": "Polygon", "geometry": {"grid": {}}, "textures": [{"material": "Bark"}]}]})",
       "scene.json --out out/scene.obj",
       kExitScene,
       "scene.json.materials[0].image: the material 'Bark' names '" + InSceneFolder("users.jpg") +
           "', which is no image: it is no PNG, JPEG or TIFF file by its content"},
      {"an image of a material of a texture tag that is a folder",
       {},
       R"({"objects": [{"type": "Polygon", "geometry": {"grid": {}},
                        "textures": [{"material": {"name": "Own", "image": "."}}]}]})",
       "scene.json --out out/scene.obj",
       kExitInput,
       "textures[0].material.image: the material 'Own': cannot read the image '" + InSceneFolder(".") +
           "': it is a folder"},
      {"a parameter key of a megabyte",
       {},
       R"({"objects": [{"type": "Verdanix", "parameters": {")" + kLongName + R"(": 1}}]})",
       "scene.json --out out/scene.obj",
       kExitScene,
       "scene.json.objects[0].parameters: unknown parameter " + kQuotedLongName + " (nearest: "},
      {"a parameter key of ten megabytes",
       {},
       R"({"objects": [{"type": "Verdanix", "parameters": {")" + kLongerName + R"(": 1}}]})",
       "scene.json --out out/scene.obj",
       kExitScene,
       "unknown parameter " + kQuotedLongName + " (nearest: "},
      {"a button name of a megabyte",
       {},
       R"({"objects": [{"type": "Verdanix", "name": "Oak"}], "actions": [{"press": ")" + kLongName +
           R"(", "object": "Oak"}]})",
       "scene.json --out out/scene.obj",
       kExitScene,
       "scene.json.actions[0].press: unknown parameter " + kQuotedLongName + " (nearest: "},
      {"a dialog button name of a megabyte",
       {},
       TreePackScene(R"({"command": 1041067, "press": ")" + kLongName + R"("})"),
       "scene.json --out out/scene.obj",
       kExitScene,
       "has no button or preset named " + kQuotedLongName + " (nearest: "},
      {"an object name of a megabyte",
       {},
       R"({"objects": [{"type": "Null", "name": ")" + kLongName + R"("}],
           "actions": [{"select": ["Oat"]}]})",
       "scene.json --out out/scene.obj",
       kExitScene,
       "no object is named 'Oat' (nearest: " + kQuotedLongName + ")"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    if (!c.scene.empty()) std::ofstream(folder.Path() / "scene.json", std::ios::binary) << c.scene;
    for (const auto& [name, bytes] : c.files) std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    const ProgramRun run = RunHostProgram(c.arguments, folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err.substr(0, 2000);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err.substr(0, 2000);
    EXPECT_LT(run.err.size(), 1500u) << c.what << ": the message quotes more than it needs";
    EXPECT_FALSE(fs::exists(folder.Path() / "out")) << c.what;
  }
}

// Statements that make no polygons are skipped with one warning naming them; the faces are those of the
// file without them.
TEST(UntrustedInput, StatementsTheHostMakesNoPolygonsOfAreSkippedWithOneWarning) {
  const std::string polygons = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";
  const std::string described =
      "# a quad\nmtllib hill.mtl\no Hill\ng top\ns 1\nusemtl Grass\nvt 0 0\nvn 0 0 1\n\n"
      "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nl 1 2\np 3\nvp 0.5\ncstype bspline\ndeg 3\ncurv 0 1 1 2 3 4\n"
      "parm u 0 0 0 0 1 1 1 1\nend\nl 3 4\nf 1/1/1 2/1/1 3/1/1 4/1/1\n";
  ScratchFolder folder;
  std::ofstream(folder.Path() / "plain.obj", std::ios::binary) << polygons;
  std::ofstream(folder.Path() / "described.obj", std::ios::binary) << described;
  std::ofstream(folder.Path() / "plain.json") << MeshScene("plain.obj");
  std::ofstream(folder.Path() / "described.json") << MeshScene("described.obj");
  const ProgramRun plain = RunHostProgram("plain.json --out out/plain.obj", folder.Path());
  ASSERT_EQ(plain.exitCode, kExitOk) << plain.err;
  EXPECT_EQ(plain.err.find("warning"), std::string::npos) << plain.err;
  const ProgramRun run = RunHostProgram("described.json --out out/described.obj", folder.Path());
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.err, "vxhost: warning: the mesh file '" + InSceneFolder("described.obj") +
                         "' holds OBJ statements the host makes no polygons of, skipped: l, p, vp, cstype, deg, "
                         "curv, parm, end\n");
  const std::string plainObj = ReadWholeFile(folder.Path() / "out" / "plain.obj");
  const std::string describedObj = ReadWholeFile(folder.Path() / "out" / "described.obj");
  EXPECT_EQ(describedObj.substr(describedObj.find("\nv ")), plainObj.substr(plainObj.find("\nv ")));
}

// What the host writes it reads back: every statement of its own OBJ output is one it knows.
TEST(UntrustedInput, TheHostsOwnOutputReadsBackAsAMeshWithoutAWarning) {
  ScratchFolder folder;
  const ProgramRun written = RunHostProgram("--out tree/tree.obj", folder.Path());
  ASSERT_EQ(written.exitCode, kExitOk) << written.err;
  std::ofstream(folder.Path() / "again.json") << MeshScene("tree/tree.obj");
  const ProgramRun read = RunHostProgram("again.json --out again/again.obj", folder.Path());
  ASSERT_EQ(read.exitCode, kExitOk) << read.err;
  EXPECT_EQ(read.err.find("warning"), std::string::npos) << read.err;
  EXPECT_TRUE(fs::exists(folder.Path() / "again" / "again.obj"));
}

}  // namespace
}  // namespace vxhost
