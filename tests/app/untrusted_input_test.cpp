// Input a user did not mean, or an attacker did: numbers that overflow once scaled, files that are no mesh
// or no image, keys and names of megabytes. Each is refused with one short message and its exit code, and
// nothing is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "app_error.h"
#include "image_header.h"
#include "program_runner.h"
#include "support/png_bytes.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A file beside the scene as the program names it: ./NAME, or .\NAME on Windows.
std::string InSceneFolder(const std::string& name) { return (fs::path(".") / name).string(); }

// The name is pasted into the JSON as it stands, so it must hold no double quote or backslash.
// MeshScene("hill.obj") gives one polygon object whose geometry is {"obj": "hill.obj"}, a name the
// program looks up beside the scene.
std::string MeshScene(const std::string& file) {
  return R"({"objects": [{"type": "Polygon", "name": "Hill", "geometry": {"obj": ")" + file + R"("}}]})";
}

// The text of `actions` follows a comma, so it must hold at least one action or the JSON ends its
// list in a comma. The command that comes before it runs on the selected Oak.
std::string TreePackScene(const std::string& actions) {
  return R"({"objects": [{"type": "Verdanix", "name": "Oak", "selected": true}],
             "actions": [{"command": "Verdanix Sylvan Set 1"}, )" +
         actions + "]}";
}

// The texture tag refers to the material by its name, Bark, so the two must stay alike; the
// expected messages quote that name too. The file name is pasted in unescaped, as in MeshScene.
std::string ImageScene(const std::string& file) {
  return R"({"materials": [{"name": "Bark", "image": ")" + file + R"("}],
             "objects": [{"type": "Polygon", "geometry": {"grid": {}}, "textures": [{"material": "Bark"}]}]})";
}

// Every file and folder below `folder`, relative to it.
std::set<std::string> FilesBelow(const fs::path& folder) {
  // A set puts the names in one order, whatever order the folder walk gives them, so two listings
  // can be compared with ==.
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Forward slashes on every platform let the tests write names such as "out/scene.obj". Folders
    // are listed as well as files, so even an empty "out" left by a run makes a difference.
    files.insert(entry.path().lexically_relative(folder).generic_string());
  }
  return files;
}

// Asks the reader itself instead of a build flag: a well-formed 1 x 1 PNG is offered, and any
// answer but kNotReadByThisBuild counts as a build that reads headers. The size read is dropped.
bool BuildReadsImageHeaders() {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  return ReadImageHeader(vxtest::PngFile(1, 1), width, height) != HeaderReading::kNotReadByThisBuild;
}

// Files of a case that are no plain bytes, and what the case needs of the system and the build.
struct SpecialFiles {
  // Every member has a default, so a case can name just the one it needs, as in {.pipe = "pipe"}.
  // An empty name here or in `sparse` makes no file.
  std::string pipe = {};                               // the name of a named pipe to make beside the scene
  std::pair<std::string, std::uintmax_t> sparse = {};  // a file of zeros of that size, made as truncate does
  bool needsProc = false;                              // the system's /proc files
  bool needsHeaders = false;                           // a build that reads image headers
};

// Makes the special files of a case; false when the system or the build cannot run it (the case is left out).
bool MakeSpecialFiles(const SpecialFiles& special, const fs::path& folder, bool readsHeaders) {
  // The two needs are checked before anything is made. A false answer is no failure of the test:
  // the caller moves on to the next case.
  if (special.needsProc && !fs::exists("/proc/self/maps")) return false;
  if (special.needsHeaders && !readsHeaders) return false;
  if (!special.pipe.empty() && !vxtest::MakeNamedPipe(folder / special.pipe)) return false;
  if (!special.sparse.first.empty()) {
    // resize_file needs a file that exists, so one byte is written first. The stream is a
    // temporary that closes at the end of this statement, before the size is changed.
    std::ofstream(folder / special.sparse.first, std::ios::binary).put('\0');
    // The file grows to the wanted size and the added part reads as zeros. Where the file system
    // keeps sparse files, a case of 1 GB takes next to no disk space.
    fs::resize_file(folder / special.sparse.first, special.sparse.second);
  }
  return true;
}

// 1 << 20 is 1048576 characters, and 10 << 20 below is 10485760. Both go into the scene text as a
// key or a name.
const std::string kLongName(1 << 20, 'K');
const std::string kLongerName(10 << 20, 'K');
// How a message is expected to quote either long name: the first 200 characters, three dots and
// the quotes, 205 characters in all. The cases of one and of ten megabytes can therefore expect
// the same text.
const std::string kQuotedLongName = "'" + std::string(200, 'K') + "...'";

// Each row runs the host program once in a folder of its own. The checks then compare the exit
// code, the message, its length and the folder listing with what the row expects.
TEST(UntrustedInput, EachIsRefusedWithOneShortMessageAndNothingWritten) {
  struct Case {
    const char* what;
    // The names are opened directly below the scratch folder and no subfolder is made for them, so
    // a name must be a plain file name.
    std::map<std::string, std::string> files;  // beside the scene, by name
    std::string scene;                         // written to scene.json; empty: no scene file
    std::string arguments;
    int exitCode;
    // A part of the error output, not the whole, so a row can leave out the start of the line or
    // the list of nearest names.
    std::string message;
    std::string secret = "";  // what the files hold that the message must not show
    SpecialFiles special = {};
  };
  // Values sit just past a bound where there is one: (1 << 30) + 1 bytes is one over 1024 MB, and
  // (256 << 20) + 1 one over 256 MB. 1e308 is a finite double, but ten times that is not. Corner
  // -3 counts back from the last point, and with 2 points only -1 and -2 exist. Strings holding a
  // zero byte give their length, 26 or 10, because a string built from the bare literal would end
  // at that byte.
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
           ":1: a mesh file must be OBJ text, and this line holds text that is no OBJ statement",
       "root"},
      {"a mesh that is a README",
       {{"hill.obj", "# Hills\n\nThe hills of the valley.\nv 0 0 0\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":3: a mesh file must be OBJ text, and this line holds text that is no OBJ statement",
       "hills"},
      {"a mesh of a shadow file's line",
       {{"hill.obj", "root:$6$Zq8rT1$secretHashOfTheRootUser:19700:0:99999:7:::\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":1: a mesh file must be OBJ text, and this line holds text that is no OBJ statement",
       "secretHash"},
      {"a mesh of one short word",
       {{"hill.obj", "hunter2\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":1: a mesh file must be OBJ text, and this line holds text that is no OBJ statement",
       "hunter2"},
      {"a mesh of binary bytes",
       {{"hill.obj", std::string("v 0 0 0\nv 1\0\x01\x02 0 0\nsecret\n", 26)}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":2: a mesh file must be OBJ text, and this line holds binary data",
       "\\x"},
      {"a mesh of a compressed file",
       {{"hill.obj", std::string("\x1F\x8B\x08\x00secret", 10)}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":1: a mesh file must be OBJ text, and this line holds binary data",
       "secret"},
      {"a long mesh line",
       {{"hill.obj", std::string(5000, 'x') + "\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":1: a mesh file must be OBJ text, and this line holds text that is no OBJ statement",
       "xxx"},
      {"a face corner that is a word",
       {{"hill.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 secret\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       InSceneFolder("hill.obj") + ":4: face corner 3 is no point index",
       "secret"},
      {"a face corner past the points",
       {{"hill.obj", "v 0 0 0\nv 1 0 0\nf 1 2 -3\n"}},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitScene,
       ":3: face corner 3 names point -3, and the file gives 2 points before this line"},
      {"a file of the system that says it is empty as a mesh",
       {},
       MeshScene("/proc/self/maps"),
       "scene.json --out out/scene.obj",
       kExitScene,
       "/proc/self/maps:1: a mesh file must be OBJ text, and this line holds text that is no OBJ statement",
       "-p ",  // the permissions of a mapping ("r-xp "), never shown
       {.needsProc = true}},
      {"a pipe as a mesh",
       {},
       MeshScene("pipe"),
       "scene.json --out out/scene.obj",
       kExitInput,
       "cannot read the mesh file '" + InSceneFolder("pipe") + "': it is not a regular file",
       "",
       {.pipe = "pipe"}},
      {"a mesh that says it is larger than its limit",
       {},
       MeshScene("hill.obj"),
       "scene.json --out out/scene.obj",
       kExitInput,
       "cannot read the mesh file '" + InSceneFolder("hill.obj") + "': it is larger than the limit of 1024 MB",
       "",
       {.sparse = {"hill.obj", (std::uintmax_t{1} << 30) + 1}}},
      {"an image that is a list of users",
       {{"users.jpg", "root:x:0:0:root:/root:/bin/bash\n"}},
       ImageScene("users.jpg"),
       "scene.json --out out/scene.obj",
       kExitScene,
       "scene.json.materials[0].image: the material 'Bark' names '" + InSceneFolder("users.jpg") +
           "', which is no image: it is no PNG, JPEG or TIFF file by its content",
       "root"},
      {"an image that is a PNG signature and garbage",
       {{"bark.png", std::string(vxtest::kPngSignature) + "secret garbage"}},
       ImageScene("bark.png"),
       "scene.json --out out/scene.obj",
       kExitScene,
       "the material 'Bark' names '" + InSceneFolder("bark.png") +
           "', which is no image: it starts as a PNG file does, but its header does not decode",
       "secret",
       {.needsHeaders = true}},
      {"an image whose header declares 100000 x 100000 pixels",
       {{"bark.png", vxtest::PngDeclaring(100000, 100000)}},
       ImageScene("bark.png"),
       "scene.json --out out/scene.obj",
       kExitScene,
       "the material 'Bark' names '" + InSceneFolder("bark.png") +
           "', which is 100000 x 100000 pixels: the host takes images of at most 16384 pixels a side and 67108864 "
           "pixels in all",
       "",
       {.needsHeaders = true}},
      {"an image that says it is larger than its limit",
       {},
       ImageScene("bark.png"),
       "scene.json --out out/scene.obj",
       kExitScene,
       "the material 'Bark' names '" + InSceneFolder("bark.png") +
           "', which is larger than the limit of 256 MB for an image",
       "",
       {.sparse = {"bark.png", (std::uintmax_t{256} << 20) + 1}}},
      {"an image that is a pipe",
       {},
       ImageScene("pipe"),
       "scene.json --out out/scene.obj",
       kExitInput,
       "the material 'Bark': cannot read the image '" + InSceneFolder("pipe") + "': it is not a regular file",
       "",
       {.pipe = "pipe"}},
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
  // Asked once, since the answer belongs to the build and is the same for all rows.
  const bool readsHeaders = BuildReadsImageHeaders();
  for (const Case& c : cases) {
    ScratchFolder folder;
    // The stream closes at the end of the statement, so the bytes are on disk before the program
    // starts. Binary mode keeps line ends as written on Windows. A row with no scene runs on its
    // arguments alone.
    if (!c.scene.empty()) std::ofstream(folder.Path() / "scene.json", std::ios::binary) << c.scene;
    for (const auto& [name, bytes] : c.files) std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    if (!MakeSpecialFiles(c.special, folder.Path(), readsHeaders)) continue;
    // Taken after the last input is made and before the run, so that a later difference comes from
    // the run.
    const std::set<std::string> before = FilesBelow(folder.Path());
    const ProgramRun run = RunHostProgram(c.arguments, folder.Path());
    // The output is cut to 2000 characters in the failure text, or a message that did repeat a
    // name of megabytes would flood the test log.
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err.substr(0, 2000);
    // An empty string is found at position 0 of any text, so without this condition a row with
    // nothing to hide would fail.
    if (!c.secret.empty()) {
      EXPECT_EQ(run.err.find(c.secret), std::string::npos) << c.what << ": " << run.err;
    }
    // One line end means one line: a warning beside the refusal, or a quoted name that brings its
    // own line break, makes the count 2 or more.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err.substr(0, 2000);
    // A quoted long name takes 205 characters, which leaves ample room for the path and the
    // nearest names, while a key repeated in full is far over the bound.
    EXPECT_LT(run.err.size(), 1500u) << c.what << ": the message quotes more than it needs";
    // Names are compared, not contents: this finds an added or removed file or folder, but not an
    // input that was changed in place.
    EXPECT_EQ(FilesBelow(folder.Path()), before) << c.what << ": the run left files behind";
  }
}

// An image that is one is copied as it was read, and nothing else is written beside the output.
TEST(UntrustedInput, ASmallImageIsCopiedAsItWasRead) {
  ScratchFolder folder;
  const std::string png = vxtest::PngFile(4, 3, 200);
  std::ofstream(folder.Path() / "bark.png", std::ios::binary) << png;
  std::ofstream(folder.Path() / "scene.json", std::ios::binary) << ImageScene("bark.png");
  // Starts as the two inputs, listed before the run; the names of the output are added once the
  // run has succeeded.
  std::set<std::string> expected = FilesBelow(folder.Path());
  const ProgramRun run = RunHostProgram("scene.json --out out/scene.obj", folder.Path());
  // Stops the test here on failure, because the checks below read files that a failed run would
  // not have written.
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  // Folders count as entries of their own, so three files in two folders make five names.
  expected.insert({"out", "out/scene.obj", "out/scene.mtl", "out/scene_textures", "out/scene_textures/bark.png"});
  EXPECT_EQ(FilesBelow(folder.Path()), expected);
  // Compares every byte, so an image that was decoded and encoded again would fail even if it
  // looked the same.
  EXPECT_EQ(ReadWholeFile(folder.Path() / "out/scene_textures/bark.png"), png);
  // The path in the material file starts from that file's own folder, so "out/" is not part of it.
  // The line end in the search text makes sure nothing follows the name.
  EXPECT_NE(ReadWholeFile(folder.Path() / "out/scene.mtl").find("map_Kd scene_textures/bark.png\n"), std::string::npos);
}

// Statements that make no polygons are skipped with one warning naming them; the faces are those of the
// file without them.
TEST(UntrustedInput, StatementsTheHostMakesNoPolygonsOfAreSkippedWithOneWarning) {
  const std::string polygons = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";
  // Holds the same four points and the same quad as `polygons`. Comments, names, groups,
  // materials, texture coordinates and normals are mixed in and must draw no warning; lines,
  // points and curve statements must. `l` comes twice, before and after the curve.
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
  // Compares the whole output, so a second warning would fail. `l` is named once although it
  // occurs twice, and the names come in the order in which the file first uses them.
  EXPECT_EQ(run.err, "vxhost: warning: the mesh file '" + InSceneFolder("described.obj") +
                         "' holds OBJ statements the host makes no polygons of, skipped: l, p, vp, cstype, deg, "
                         "curv, parm, end\n");
  const std::string plainObj = ReadWholeFile(folder.Path() / "out" / "plain.obj");
  const std::string describedObj = ReadWholeFile(folder.Path() / "out" / "described.obj");
  // Comparison starts at the first point line, since the lines above it may differ with the name
  // of the scene. The space after `v` keeps `vt` and `vn` lines from matching. If there were no
  // point line, substr would throw and the test would fail.
  EXPECT_EQ(describedObj.substr(describedObj.find("\nv ")), plainObj.substr(plainObj.find("\nv ")));
}

// What the host writes it reads back: every statement of its own OBJ output is one it knows.
TEST(UntrustedInput, TheHostsOwnOutputReadsBackAsAMeshWithoutAWarning) {
  ScratchFolder folder;
  // No scene is given, so the program writes its default one. The next scene takes that output as
  // its mesh, by a path that starts at the folder both runs share.
  const ProgramRun written = RunHostProgram("--out tree/tree.obj", folder.Path());
  ASSERT_EQ(written.exitCode, kExitOk) << written.err;
  std::ofstream(folder.Path() / "again.json") << MeshScene("tree/tree.obj");
  const ProgramRun read = RunHostProgram("again.json --out again/again.obj", folder.Path());
  ASSERT_EQ(read.exitCode, kExitOk) << read.err;
  // Only the word "warning" is ruled out, so other output on the error stream does not fail the
  // test.
  EXPECT_EQ(read.err.find("warning"), std::string::npos) << read.err;
  EXPECT_TRUE(fs::exists(folder.Path() / "again" / "again.obj"));
}

}  // namespace
}  // namespace vxhost
