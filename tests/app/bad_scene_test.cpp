// Bad input to the host program: each case gives one clear message, its exit code, and no output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app_error.h"
#include "host/modules.h"
#include "program_runner.h"
#include "support/test_system.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// Runs the host program on bad input and checks its exit code, its text on standard error and what
// it leaves on disk. Small builders wrap a fragment of JSON in a whole scene, and tables pair that
// scene or a command line with the expected result. Each case fills a scratch folder of its own
// before the run, because the program works inside that folder and names files relative to it. The
// first two tests go through RunHostProgram; the last two start the program with a plug-in folder
// of their own and read its error text from a file.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Appends `text` `times` times; zero or fewer gives an empty string. The nesting cases use it to
// open thousands of lists or objects and to close them again in equal number, so the depth is the
// only thing wrong with that JSON.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// `parameters` goes into the JSON as it stands, so it must be the inside of an object, such as
// "TREE_SEED": "five" with its quotes. That lets a case pass a value of the wrong type or a number
// no C++ type holds. The object's name matters too: the case that links to 'Pth' expects 'Tree' as
// the nearest name.
std::string TreeWith(const std::string& parameters) {
  return R"({"objects": [{"type": "Verdanix", "name": "Tree", "parameters": {)" + parameters + "}}]}";
}

// A 2 x 2 grid "Ground" (9 points, 4 polygons) with `tags`, and a scatter over it with `parameters`.
std::string GroundWith(const std::string& tags, const std::string& parameters = "") {
  // Both arguments are pasted in unchanged: `tags` as the elements of a list, with commas between
  // them, and `parameters` as the inside of an object. The order of the two objects is fixed by
  // the expected messages, which find the tags under objects[0] and the scatter's parameters under
  // objects[1]. The grid size is fixed by them as well: "9 in all", "(0 .. 8)" and "(0 .. 3)"
  // change with the segments.
  return R"({"objects": [{"type": "Polygon", "name": "Ground", "geometry": {"grid": {"segments": [2, 2]}},
      "tags": [)" + tags + R"(]}, {"type": "Scatterlace", "name": "S", "parameters": {)" + parameters + "}}]}";
}

// A valid map, with one weight for each of the 9 points of the grid, so a case that uses it can
// fail only through the link in its parameters. A change of the grid's segments needs a list of
// another length here.
constexpr const char* kWeights = R"({"type": "VertexMap", "name": "w", "weights": [0, 0, 0, 0, 0, 0, 0, 0, 1]})";
// A valid selection: the inner list is a range from polygon 0 to polygon 1, within the grid's 4.
// It stands in for a tag of the wrong type, and given twice it makes the case of two tags with one
// name.
constexpr const char* kBand = R"({"type": "PolygonSelection", "name": "band", "polygons": [[0, 1]]})";

// A file beside the scene as the program names it: ./NAME, or .\NAME on Windows.
std::string InSceneFolder(const std::string& name) { return (fs::path(".") / name).string(); }

// `keys` follows the camera's name directly, so it must begin with a comma: `, "field_of_view": 0`
// gives an object with "type", "name" and "field_of_view". Without the comma the case would end as
// malformed JSON before the field of view is looked at.
std::string CameraWith(const std::string& keys) {
  return R"({"objects": [{"type": "Camera", "name": "Cam")" + keys + "}]}";
}

// The exit code tells where the input was refused: kExitUsage for the command line, kExitInput for
// a file that cannot be read, kExitScene for what the scene or a mesh says, kExitOutput for the
// place to write to, and kExitRuntime for a failure while the scene is worked on. A new case needs
// the code of the stage that should stop it, as well as the message.
TEST(BadScenes, EachGivesOneMessageAnExitCodeAndNoOutput) {
  // The table fills the fields by position, so their order must stay. The two flags come last and
  // default to false; a case that needs only links must still write false for the pipe before its
  // true.
  struct Case {
    const char* what;
    std::string scene;  // written to scene.json; empty: no scene file is written
    std::string arguments;
    int exitCode;
    // A part of the expected line, not the whole of it. A case can start after the location or
    // stop before a detail that is not its subject, as the 30,000-deep one does when it ends at
    // "column" without a number.
    std::string message;
    bool needsPipe = false;  // Windows has no named pipes in its file system: the case is left out there
    bool needsLinks = false;  // POSIX symbolic links (a loop, a link to nothing): left out on Windows
  };
  const Case cases[] = {
      {"malformed JSON", "{\n  \"objects\": [\n    {\"type\": 1035497,}\n  ]\n}", "scene.json", kExitScene,
       "scene.json: malformed JSON at line 3, column 22"},
      {"unknown type", R"({"objects": [{"type": "Verdanx"}]})", "scene.json", kExitScene,
       "unknown object type 'Verdanx' (nearest: 'Verdanix'"},
      {"unknown plug-in id", R"({"objects": [{"type": 4}]})", "scene.json", kExitScene,
       "no object plug-in has the id 4"},
      {"plug-in id beyond int32", R"({"objects": [{"type": 4296002793}]})", "scene.json", kExitScene,
       "no object plug-in has the id 4296002793"},
      {"unknown parameter", TreeWith(R"("TREE_SEEED": 4)"), "scene.json", kExitScene,
       "unknown parameter 'TREE_SEEED' (nearest: 'TREE_SEED'"},
      {"unknown parameter id", TreeWith(R"("4": 4)"), "scene.json", kExitScene, "has no parameter with id 4"},
      {"wrong value type", TreeWith(R"("TREE_SEED": "five")"), "scene.json", kExitScene,
       "TREE_SEED is int32 and needs a whole number, not \"five\""},
      {"value outside a cycle", TreeWith(R"("TREE_NOISE_TYPE": 5)"), "scene.json", kExitScene,
       "5 is not one of the entries of TREE_NOISE_TYPE"},
      {"a cycle entry's name misspelt",
       R"({"objects": [{"type": "Scatterlace", "parameters": {"SCATTER_OUTPUT_MODE": "SCATTER_OUTPUT_PER_CLONES"}}]})",
       "scene.json", kExitScene,
       "\"SCATTER_OUTPUT_PER_CLONES\" is not one of the entries of SCATTER_OUTPUT_MODE (nearest: "
       "'SCATTER_OUTPUT_PER_CLONE'"},
      {"a name for a cycle whose entries have none", TreeWith(R"("TREE_NOISE_TYPE": "X")"), "scene.json", kExitScene,
       "the entries of TREE_NOISE_TYPE have no names; it takes one of their ids, not \"X\""},
      {"value too large", TreeWith(R"("TREE_SEED": 3000000000)"), "scene.json", kExitScene,
       "3000000000 does not fit TREE_SEED"},
      {"a button as a value", TreeWith(R"("TREE_NEW_SEED": 1)"), "scene.json", kExitScene,
       "TREE_NEW_SEED is a button; press it in \"actions\""},
      {"link to an unknown object", TreeWith(R"("TREE_TRUNK_PATH": "Pth")"), "scene.json", kExitScene,
       "no object is named 'Pth' (nearest: 'Tree')"},
      {"unknown key", R"({"objects": [], "action": []})", "scene.json", kExitScene,
       "unknown key 'action' (nearest: 'actions'"},
      {"the host's own materials as an engine", R"({"engines": ["Cinema 4D"], "objects": []})", "scene.json",
       kExitScene, "expected a list of \"Octane\", \"Arnold\", \"Redshift\", \"Corona\", \"VRay\", not "},
      {"unknown button",
       R"({"objects": [{"type": "Verdanix", "name": "T"}], "actions": [{"press": "TREE_BAKE", "object": "T"}]})",
       "scene.json", kExitScene, "unknown parameter 'TREE_BAKE' (nearest: 'TREE_BAKE_WIND'"},
      {"press on a parameter",
       R"({"objects": [{"type": "Verdanix", "name": "T"}], "actions": [{"press": "TREE_SEED", "object": "T"}]})",
       "scene.json", kExitScene, "\"TREE_SEED\" is a parameter, not a button"},
      {"undo with nothing to undo", R"({"objects": [], "actions": [{"undo": 2}]})", "scene.json", kExitRuntime,
       "scene.json.actions[0]: undo: only 0 of 2 steps could be undone"},
      {"undo of no steps", R"({"objects": [], "actions": [{"undo": 0}]})", "scene.json", kExitScene,
       "undo: needs the number of steps, at least 1"},
      {"missing mesh file", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "nothere.obj"}}]})", "scene.json",
       kExitInput, "cannot read the mesh file"},
      {"bad mesh face", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "bad.obj"}}]})", "scene.json",
       kExitScene, "bad.obj:2: face corner 2 names point 7, and the file gives 1 point before this line"},
      {"missing scene file", "", "absent.json", kExitInput, "cannot read the scene file 'absent.json'"},
      {"output under a file", R"({"objects": []})", "scene.json --out blocker/scene.obj", kExitOutput,
       "cannot create the output folder 'blocker': a file of that name is in the way"},
      {"output not an OBJ", R"({"objects": []})", "scene.json --out out/scene.txt", kExitUsage,
       "--out needs a file name ending in .obj, not 'out/scene.txt'"},
      {"bad command line", "", "--frobnicate", kExitUsage, "unknown argument '--frobnicate'"},
      {"no thread count", "", "--jobs 0", kExitUsage, "--jobs needs a whole number from 1 to 1024, not '0'"},
      {"a scale of zero", "", "--scale 0", kExitUsage, "--scale needs a number greater than 0, not '0'"},
      {"a scale that is not a number", "", "--scale 1cm", kExitUsage, "--scale needs a number greater than 0, not '1cm'"},
      {"a scale without its value", "", "--scale", kExitUsage, "--scale needs a value"},
      {"a build-ahead memory below zero", "", "--build-ahead -1", kExitUsage,
       "--build-ahead needs a whole number of megabytes from 0 to 1000000, not '-1'"},
      {"a build-ahead memory with a unit", "", "--build-ahead 8GB", kExitUsage,
       "--build-ahead needs a whole number of megabytes from 0 to 1000000, not '8GB'"},
      {"a texture naming no material",
       R"({"materials": [{"name": "Bark"}], "objects": [{"type": "Null", "textures": [{"material": "Brak"}]}]})",
       "scene.json", kExitScene, "scene.json.objects[0].textures[0].material: no material is named 'Brak' (nearest: 'Bark')"},
      {"two materials of one name", R"({"materials": [{"name": "Bark"}, {"name": "Bark"}], "objects": []})", "scene.json",
       kExitScene, "scene.json.materials[1].name: another material is already named 'Bark'"},
      {"a material without a name", R"({"materials": [{"image": "bark.jpg"}], "objects": []})", "scene.json",
       kExitScene, "scene.json.materials[0]: needs a \"name\""},
      {"a misspelt material key", R"({"materials": [{"name": "Bark", "imge": "bark.jpg"}], "objects": []})",
       "scene.json", kExitScene, "scene.json.materials[0]: unknown key 'imge' (nearest: 'image'"},
      {"a texture with an empty selection",
       R"({"objects": [{"type": "Null", "textures": [{"material": {"name": "Mat"}, "selection": ""}]}]})",
       "scene.json", kExitScene, "scene.json.objects[0].textures[0].selection: needs text"},
      {"a misspelt object to describe", "", "--describe Verdanx", kExitUsage,
       "no object or command plug-in is named 'Verdanx' (nearest: 'Verdanix'"},
      {"a folder as the scene file", "", "folder", kExitInput, "cannot read the scene file 'folder': it is a folder"},
      {"a folder as a mesh", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "folder"}}]})", "scene.json",
       kExitInput, "cannot read the mesh file '" + InSceneFolder("folder") + "': it is a folder"},
      {"a device as a mesh", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "/dev/zero"}}]})", "scene.json",
       kExitInput, "cannot read the mesh file '/dev/zero': it is not a regular file"},
      {"a pipe as a mesh", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "pipe"}}]})", "scene.json",
       kExitInput, "cannot read the mesh file '" + InSceneFolder("pipe") + "': it is not a regular file", true},
      {"a duplicate name, reported at the duplicate",
       R"({"objects": [{"type": "Null", "name": "A"}, {"type": "Null", "name": "B", "children": [{"type": "Null"},
          {"type": "Null", "name": "A"}]}]})",
       "scene.json", kExitScene, "scene.json.objects[1].children[1].name: another object is already named 'A'"},
      {"a number too large for a double", TreeWith(R"("TREE_TRUNK_RADIUS": 1e400)"), "scene.json", kExitScene,
       "scene.json: unusable JSON: number overflow parsing '1e400'"},
      {"children nested 30,000 deep",
       R"({"objects": [)" + Repeat(R"({"type": "Null", "children": [)", 30000) + Repeat("]}", 30000) + "]}",
       "scene.json", kExitScene, "scene.json: nested more than 100 lists and objects deep at line 1, column"},
      {"a value nested 5,000 lists deep", TreeWith(R"("TREE_SEED": )" + Repeat("[", 5000) + Repeat("]", 5000)),
       "scene.json", kExitScene, "nested more than 100 lists and objects deep"},
      {"a whole number beyond 64 bits signed", TreeWith(R"("TREE_SEED": 18446744073709551615)"), "scene.json",
       kExitScene,
       "18446744073709551615 does not fit TREE_SEED, which needs a whole number from -2147483648 to "
       "2147483647"},
      {"frames beyond 32 bits", R"({"objects": [], "output": {"frames": [4294967296, 4294967297]}})", "scene.json",
       kExitScene, "scene.json.output.frames: each frame needs a whole number from -2147483648 to 2147483647"},
      {"too many frames to write", R"({"objects": [], "output": {"frames": [0, 10000]}})", "scene.json", kExitScene,
       "needs first <= last and at most 10000 frames"},
      {"a document too long to bake", R"({"document": {"first_frame": 0, "last_frame": 2147483647}, "objects": []})",
       "scene.json", kExitScene, "scene.json.document: the document may span at most 10000 frames"},
      {"a document frame beyond 32 bits", R"({"document": {"frame": 4294967296}, "objects": []})", "scene.json",
       kExitScene, "scene.json.document.frame: needs a whole number from -2147483648 to 2147483647, not 4294967296"},
      {"a whole number outside its declared limits",
       R"({"objects": [{"type": "Rock", "parameters": {"ROCK_RENDER_SUBDIVISION": 2147483647}}]})", "scene.json",
       kExitScene, ": 2147483647 is outside the limits 1 .. 50 of ROCK_RENDER_SUBDIVISION"},
      {"a negative timer step", R"({"document": {"timer_step": -1}, "objects": []})", "scene.json", kExitScene,
       "scene.json.document.timer_step: needs a number of milliseconds, 0 or more, not -1"},
      {"a timer start that is no number", R"({"document": {"timer_start": "now"}, "objects": []})", "scene.json",
       kExitScene, "scene.json.document.timer_start: needs a number of milliseconds, 0 or more, not \"now\""},
      {"a cut UTF-8 sequence in malformed JSON", "{\"objects\": [{\"name\": \"a\xC3", "scene.json", kExitScene,
       "last read: '\"a\\xC3'"},
      {"an undo beyond the history, at its place",
       R"({"objects": [{"type": "Null", "name": "A"}], "actions": [{"evaluate": 0}, {"undo": 1}]})", "scene.json",
       kExitRuntime, "scene.json.actions[1]: undo: only 0 of 1 steps could be undone"},
      {"a point that is no finite number",
       R"({"objects": [{"type": "Polygon", "name": "Huge", "scale": [1e308, 1, 1], "geometry": {"grid": {}}}]})",
       "scene.json --out new/deeper/scene.obj", kExitRuntime,
       "'Huge' has a point that is not a finite number (point 0 of the object); nothing was written"},
      {"an unknown tag name", GroundWith(kWeights, R"("SCATTER_VERTEX_MAP": "Ground.v")"), "scene.json", kExitScene,
       "scene.json.objects[1].parameters.SCATTER_VERTEX_MAP: 'Ground' has no VertexMap tag named 'v' (nearest: 'w')"},
      {"a tag of the other type", GroundWith(kBand, R"("SCATTER_VERTEX_MAP": "Ground.band")"), "scene.json",
       kExitScene, "'Ground.band' is a PolygonSelection tag; SCATTER_VERTEX_MAP needs a VertexMap tag"},
      {"a tag link without its object", GroundWith(kBand, R"("SCATTER_DISTRIBUTION_SELECTION": "band")"),
       "scene.json", kExitScene,
       "SCATTER_DISTRIBUTION_SELECTION links a PolygonSelection tag and needs \"OBJECT.TAG\", not \"band\""},
      {"a weight list of the wrong length", GroundWith(R"({"type": "VertexMap", "name": "w", "weights": [0.5, 1]})"),
       "scene.json", kExitScene,
       "scene.json.objects[0].tags[0].weights: needs one weight from 0 to 1 per point, 9 in all, not 2"},
      {"a weight above 1", GroundWith(R"({"type": "VertexMap", "name": "w", "weights": [0, 0, 0, 0, 2, 0, 0, 0, 0]})"),
       "scene.json", kExitScene, "tags[0].weights[4]: needs a weight from 0 to 1, not 2"},
      {"a vertex map with two rules",
       GroundWith(R"({"type": "VertexMap", "name": "w", "height": [0, 1], "points": [0]})"), "scene.json", kExitScene,
       "a \"VertexMap\" needs one of \"weights\": [one weight per point], \"height\": [low, high] or \"points\""},
      {"a height rule of one height", GroundWith(R"({"type": "VertexMap", "name": "w", "height": [5, 5]})"),
       "scene.json", kExitScene, "tags[0].height: needs [low, high], two different heights, not [5,5]"},
      {"a polygon index out of range",
       GroundWith(R"({"type": "PolygonSelection", "name": "band", "polygons": [0, [2, 4]]})"), "scene.json",
       kExitScene, "tags[0].polygons[1]: [2,4] is out of range: the mesh has 4 polygons (0 .. 3)"},
      {"a point index out of range", GroundWith(R"({"type": "VertexMap", "name": "w", "points": [-1]})"),
       "scene.json", kExitScene, "tags[0].points[0]: -1 is out of range: the mesh has 9 points (0 .. 8)"},
      {"a range backwards", GroundWith(R"({"type": "PolygonSelection", "name": "band", "polygons": [[3, 1]]})"),
       "scene.json", kExitScene, "tags[0].polygons[0]: a range needs first <= last, not [3,1]"},
      {"an index list of text", GroundWith(R"({"type": "PolygonSelection", "name": "band", "polygons": "all"})"),
       "scene.json", kExitScene,
       "tags[0].polygons: needs polygon indices: a list of whole numbers and [first, last] ranges from 0 to 3"},
      {"an unknown tag type", GroundWith(R"({"type": "PointSelection", "name": "p"})"), "scene.json", kExitScene,
       "tags[0].type: needs \"VertexMap\" or \"PolygonSelection\", not \"PointSelection\""},
      {"two tags of one name", GroundWith(std::string(kBand) + ", " + kBand), "scene.json", kExitScene,
       "tags[1].name: the object already has a tag named 'band'"},
      {"tags on a null", R"({"objects": [{"type": "Null", "tags": []}]})", "scene.json", kExitScene,
       "scene.json.objects[0].tags: only \"Polygon\" objects take \"tags\""},
      {"a field of view of 0", CameraWith(R"(, "field_of_view": 0)"), "scene.json", kExitScene,
       "scene.json.objects[0].field_of_view: needs the horizontal angle in degrees, more than 0 and less than 180, "
       "not 0"},
      {"a field of view of 180", CameraWith(R"(, "field_of_view": 180)"), "scene.json", kExitScene,
       "field_of_view: needs the horizontal angle in degrees, more than 0 and less than 180, not 180"},
      {"a field of view as text", CameraWith(R"(, "field_of_view": "wide")"), "scene.json", kExitScene,
       "less than 180, not \"wide\""},
      {"a field of view on a null", R"({"objects": [{"type": "Null", "field_of_view": 50}]})", "scene.json",
       kExitScene, "only \"Camera\" objects take \"field_of_view\""},
      {"a document camera that is no camera",
       R"({"document": {"camera": "Box"},
           "objects": [{"type": "Null", "name": "Box"}, {"type": "Camera", "name": "Cam"}]})",
       "scene.json", kExitScene,
       "scene.json.document.camera: needs the name of a \"Camera\" object, and 'Box' is not a camera (nearest: 'Cam')"},
      {"two selected objects",
       R"({"objects": [{"type": "Null", "name": "A", "selected": true},
                       {"type": "Null", "name": "B", "selected": true}]})",
       "scene.json", kExitScene,
       "scene.json.objects[1].selected: 'A' is already selected; the host works on one selected object"},
      {"a selection of two", R"({"objects": [{"type": "Null", "name": "A"}], "actions": [{"select": ["A", "A"]}]})",
       "scene.json", kExitScene, "actions[0].select: needs [NAME] (the host works on one selected object) or []"},
      {"a combo box set outside its entries",
       R"({"actions": [{"command": "Verdanix Sylvan Set 1"}, {"command": 1041067, "set": {"11052": 7}}]})",
       "scene.json", kExitScene,
       "scene.json.actions[1]: the dialog of '1041067': combo 11052 'Select Season' is a choice of 0 (Spring), "
       "1 (Summer), 2 (Fall), not 7"},
      {"a selection of an unknown object",
       R"({"objects": [{"type": "Null", "name": "Oak"}], "actions": [{"select": ["Oat"]}]})", "scene.json",
       kExitScene, "scene.json.actions[0].select: no object is named 'Oat' (nearest: 'Oak')"},
      {"a button pressed on an unknown object",
       R"({"objects": [{"type": "Null", "name": "Oak"}], "actions": [{"press": "X", "object": "Oat"}]})",
       "scene.json", kExitScene, "scene.json.actions[0].object: no object is named 'Oat' (nearest: 'Oak')"},
      {"a key given twice", "{\"objects\": [{\"type\": \"Null\", \"name\": \"A\",\n  \"name\": \"B\"}]}", "scene.json",
       kExitScene, "scene.json: the key 'name' is given twice in one object, at line 1, column 31 and at line 2, column 3"},
      {"text after a zero byte", std::string("{\"objects\": []}\0{\"objects\": [}", 30), "scene.json", kExitScene,
       "scene.json: malformed JSON at line 1, column 16: a zero byte, which JSON does not allow"},
      {"a key given twice, once with escapes", R"({"objects": [], "obj\u0065cts": []})", "scene.json", kExitScene,
       "the key 'objects' is given twice in one object, at line 1, column 2 and at line 1, column 17"},
      {"the scene file as its own mesh", R"({"objects": [{"type": "Polygon", "geometry": {"obj": "scene.json"}}]})",
       "scene.json", kExitScene,
       "scene.json.objects[0].geometry.obj: '" + InSceneFolder("scene.json") + "' is this scene file, not an OBJ mesh"},
      {"an output folder through a loop of links", R"({"objects": [{"type": "Null"}]})", "scene.json --out loop/t.obj",
       kExitOutput, "cannot create the output folder 'loop': it is a loop of links", false, true},
      {"an output folder through a link to nothing", R"({"objects": [{"type": "Null"}]})",
       "scene.json --out dangling/t.obj", kExitOutput,
       "cannot create the output folder 'dangling': it is a link to nothing", false, true},
  };
  for (const Case& c : cases) {
    // Made inside the loop, so the checks at the end see only what this case's run left, and a
    // file from one case cannot change the result of the next.
    ScratchFolder folder;
    // The argument cases have no scene, so they also show that a bad command line is reported as
    // such and not as a missing scene file.
    if (!c.scene.empty()) WriteFile(folder.Path() / "scene.json", c.scene);
    WriteFile(folder.Path() / "bad.obj", "v 0 0 0\nf 1 7 1\n");
    // An ordinary file where "--out blocker/scene.obj" needs a folder, so the output folder cannot
    // be created.
    WriteFile(folder.Path() / "blocker", "a file where a folder is wanted");
    // Serves two cases, one that gives it as the scene file and one that gives it as a mesh.
    fs::create_directories(folder.Path() / "folder");
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    // The program has to look at the kind of file before it opens it, or the run would hang
    // instead of giving a message.
    const bool pipeMade = vxtest::MakeNamedPipe(folder.Path() / "pipe");
    // Leaves out this one case and goes on with the table. GTEST_SKIP would return from the whole
    // test and drop the cases after it.
    if (c.needsPipe && !pipeMade) continue;
    // With an error code the calls report a failure instead of throwing, so where links cannot be
    // made the cases that do not need them still run.
    std::error_code noLinks;
    // A relative target is resolved from the folder that holds the link, so "loop" points to
    // itself and following it never ends.
    fs::create_symlink("loop", folder.Path() / "loop", noLinks);
    // Nothing creates "nowhere", so this link exists while its target does not. A plain existence
    // test follows the link and answers no, yet a folder of that name cannot be made.
    fs::create_symlink("nowhere", folder.Path() / "dangling", noLinks);
    // The separator is a backslash on Windows, which leaves these cases out there even if the
    // links could be made.
    if (c.needsLinks && (noLinks || fs::path::preferred_separator == '\\')) continue;
    const ProgramRun run = RunHostProgram(c.arguments, folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
    // Searches anywhere in the error text, since the expected part may start in the middle of the
    // line. The full text is printed on a mismatch.
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
    // Exactly one line break means one message that ends its line. A second complaint that follows
    // from the first fails here, even when the expected text was found.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
    // Runs without --out write to "out", so this covers the cases that name no output as well as
    // the one that asks for out/scene.txt.
    EXPECT_FALSE(fs::exists(folder.Path() / "out")) << c.what;
    // Concerns the case with "--out new/deeper/scene.obj", whose point stops being finite only
    // once the scale of 1e308 is applied. Looking for the topmost folder is enough: if "new" is
    // gone, so is "deeper".
    EXPECT_FALSE(fs::exists(folder.Path() / "new")) << c.what << ": a folder the run made stayed";
  }
}

// Writing a range is all or nothing. One frame of three cannot be written, and the frames around
// it must not stay either, so a user never finds part of a sequence after a failed run.
TEST(BadScenes, AFrameRangeThatCannotBeWrittenLeavesNoFrameBehind) {
  ScratchFolder folder;
  WriteFile(folder.Path() / "scene.json",
            R"({"objects": [{"type": "Polygon", "geometry": {"grid": {}}}], "output": {"frames": [0, 2]}})");
  // The middle frame is blocked on purpose: frame 0 comes before it and frame 2 after it, so the
  // test notices both a frame kept from before the failure and one written after it.
  fs::create_directories(folder.Path() / "out" / "scene_0001.obj");  // a folder where a frame must go
  const ProgramRun run = RunHostProgram("scene.json", folder.Path());
  EXPECT_EQ(run.exitCode, kExitOutput) << run.err;
  const std::string frame = (fs::path("out") / "scene_0001.obj").string();  // out\scene_0001.obj on Windows
  EXPECT_NE(run.err.find("cannot write '" + frame + "': it is a folder"), std::string::npos) << run.err;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Path() / "out")) {
    left.push_back(entry.path().filename().string());
  }
  // Compares the whole listing, not just the frame names, so a leftover temporary file fails too.
  // It also demands that the folder that was in the way is still there. The order of a directory
  // listing is unspecified, which does not matter while one entry is expected.
  EXPECT_EQ(left, std::vector<std::string>{"scene_0001.obj"});
}

// Plug-in folders the program cannot use: the folder, or the file that is no module, is named on a line of
// its own, and without the generators the default tree is not made and nothing is written.
TEST(BadScenes, UnusablePlugInFoldersAreNamedAndNothingIsWritten) {
  // There is no exit code here because the three cases share one. Unlike in the first table,
  // `message` must be the very start of the error text.
  struct Case {
    const char* what;
    std::string arguments;
    std::string message;
  };
  // Built once, so the file written below and the path in the expected message cannot drift apart.
  // The extension comes from the host's own constant, so the file looks like a module on the
  // platform the test runs on.
  const fs::path brokenModule = fs::path("plugins") / "broken" / ("broken" + std::string(host::kModuleFileExtension));
  // The second message stops at the opening bracket, because the reason after it is the system
  // loader's and differs between platforms. The other two end with a line break, so nothing may
  // follow on the same line.
  const Case cases[] = {
      {"a missing plug-in folder", "--plugins nothere", "vxhost: plug-in folder not found: nothere\n"},
      {"a module that is not a library", "--plugins plugins", "vxhost: " + brokenModule.string() + ": not a loadable module ("},
      {"a folder without the generators", "--plugins empty",
       "vxhost: cannot create the default tree (no object plug-in is named 'Verdanix'): is the verdanix module in "
       "the plug-in folder?\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    // The name is that of a module but the content is plain text, so the file is found and then
    // fails to load. It is written for each case, though only "--plugins plugins" leads to it.
    WriteFile(folder.Path() / brokenModule, "not a shared library");
    fs::create_directory(folder.Path() / "empty");
    // No scene is given, so the program falls back on its default tree, which needs a generator
    // from the plug-in folder. The two streams go to out.txt and err.txt, names that do not
    // collide with the "out" folder checked below.
    const int exitCode = vxtest::RunInFolder(VX_HOST_PROGRAM, c.arguments, folder.Path(), folder.Path() / "out.txt",
                                             folder.Path() / "err.txt");
    const std::string err = ConsoleText(ReadWholeFile(folder.Path() / "err.txt"));
    EXPECT_EQ(exitCode, kExitRuntime) << c.what << ": " << err;
    // Searching backwards from position 0 can match only there, so this tests for a prefix. More
    // lines may follow: with a folder that is missing or holds no usable module, the default tree
    // fails as well.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << c.what << ": " << err;
    EXPECT_FALSE(fs::exists(folder.Path() / "out")) << c.what;
  }
}

// The milder neighbour of the test above: the generator itself loads, so the tree object can be
// made, and only its geometry is lacking. That earns a warning, not a failure.
TEST(BadScenes, AGeneratorWithoutTheModulesItNeedsIsWarnedOfAndTheRunSucceeds) {
  ScratchFolder folder;
  // A plug-in folder with the generators but without the geometry library.
  fs::create_directories(folder.Path() / "plugins");
  // Brings over this one folder from the built plug-ins and nothing beside it, which is what
  // leaves the geometry library out. "plugins" has to exist before the entry is placed in it.
  vxtest::LinkOrCopy(fs::path(VX_PLUGIN_DIR) / "verdanix", folder.Path() / "plugins" / "verdanix");
  EXPECT_EQ(vxtest::RunInFolder(VX_HOST_PROGRAM, "--plugins plugins", folder.Path(), folder.Path() / "out.txt",
                                folder.Path() / "err.txt"),
            kExitOk);
  const std::string err = ReadWholeFile(folder.Path() / "err.txt");
  // Searched for anywhere in the text, so other lines may come before the warning.
  EXPECT_NE(err.find("vxhost: warning: 'Verdanix' (Verdanix) built no geometry"), std::string::npos) << err;
  // The file is written even though the tree built no geometry, so its presence alone does not
  // tell a user that the run gave a tree; the warning does.
  EXPECT_TRUE(fs::exists(folder.Path() / "out" / "default.obj"));
}

}  // namespace
}  // namespace vxhost
