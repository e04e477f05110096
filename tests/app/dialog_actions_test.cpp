// Driving a content pack's dialog from a scene: every mistake in a set or press is a bad scene naming the
// gadget and its nearest neighbours, a user preset that cannot be opened is named with the system's reason,
// and a press that changed nothing, or that the host answered only in its status bar, says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_error.h"
#include "program_runner.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

// A scene with the tree "Oak" (selected, with `oak`'s parameters) that opens the tree pack and runs
// `actions` after it.
std::string TreePackScene(const std::string& actions, const std::string& oak = "") {
  // The pack's command comes first, so the first of `actions` is actions[1] in the program's
  // messages. Both arguments are pasted in as raw JSON: `actions` is one or more objects parted by
  // commas, and it must hold at least one because a comma already stands before it; `oak` is the
  // members of an object without the braces, such as "TREE_SEED": 77.
  return R"({"objects": [{"type": "Verdanix", "name": "Oak", "selected": true, "parameters": {)" + oak + R"(}}],
             "actions": [{"command": "Verdanix Sylvan Set 1"}, )" +
         actions + "]}";
}

// The same scene with a Rock selected instead of a tree, for a press that the pack refuses on such
// an object; the refusal's message quotes the name "Stone" and the type given here.
std::string RockScene(const std::string& actions) {
  return R"({"objects": [{"type": "Rock", "name": "Stone", "selected": true}],
             "actions": [{"command": "Verdanix Sylvan Set 1"}, )" +
         actions + "]}";
}

TEST(DialogActions, MistakesAreBadScenesNamingTheGadgetAndItsNeighbours) {
  struct Case {
    const char* what;
    std::string scene;
    // kExitScene where the scene itself asks for something the dialog cannot take, kExitRuntime
    // where the request is well formed but a file cannot be opened or written, or the press is
    // refused.
    int exitCode;
    // Looked for anywhere in stderr, so it may start or stop in the middle of a line, as the
    // 'Vray' case stops after the first neighbour.
    std::string message;
  };
  // Neighbours are picked by distance between ids, among gadgets fit for the request. For a set of
  // 10811 they are 10810 (1 away), 10710 (101) and 11010 (199), while button 10780, only 31 away,
  // is left out because a button holds no value to set. A press of 19999 gets 20000, 20001 and
  // 20002. A change of the pack's dialog that adds, removes or renames gadgets near these ids
  // changes the expected texts.
  const Case cases[] = {
      {"a press of a gadget the dialog lacks", TreePackScene(R"({"command": 1041067, "press": 19999})"), kExitScene,
       "the dialog of '1041067' has no gadget 19999 to press (nearest: bitmap button 20000 '01-Abies Grandis', "
       "bitmap button 20001 '02-Abies Procrea' or bitmap button 20002 '03-Noble Fir')"},
      {"a press of a label", TreePackScene(R"({"command": 1041067, "press": 30000})"), kExitScene,
       "the dialog of '1041067': text 30000 '01-Abies Grandis' cannot be pressed"},
      {"a number set outside its range", TreePackScene(R"({"command": 1041067, "set": {"10810": 7}})"), kExitScene,
       "the dialog of '1041067': number 10810 'Leaf Material Count' takes 1 .. 3, not 7"},
      {"a set of a gadget the dialog lacks", TreePackScene(R"({"command": 1041067, "set": {"10811": 2}})"), kExitScene,
       "the dialog of '1041067' has no gadget 10811 to set (nearest: number 10810 'Leaf Material Count', "
       "combo 10710 'Render Engine' or combo 11010 'Creation Mode')"},
      {"a combo entry the combo lacks", TreePackScene(R"({"command": 1041067, "set": {"10710": "Vray"}})"), kExitScene,
       "the dialog of '1041067': combo 10710 'Render Engine' has no entry 'Vray' (nearest: 'VRay'"},
      {"an entry's text for a number", TreePackScene(R"({"command": 1041067, "set": {"10810": "two"}})"), kExitScene,
       "number 10810 'Leaf Material Count' has no entries to name; it takes a whole number, not \"two\""},
      {"a set of a button", TreePackScene(R"({"command": 1041067, "set": {"10780": 1}})"), kExitScene,
       "button 10780 'Add Materials To Selected Tree' holds no value to set"},
      {"a preset name the dialog lacks", TreePackScene(R"({"command": 1041067, "press": "18-Betula-X"})"), kExitScene,
       "has no button or preset named '18-Betula-X' (nearest: '18-Betula"},
      {"a label that three pages share", TreePackScene(R"({"command": 1041067, "press": "01-Abies Grandis"})"),
       kExitScene,
       "'01-Abies Grandis' labels 3 gadgets, 20000 ('01-AbiesGrandis'), 21000 ('01-AbiesGrandis-Y'), 22000 "
       "('01-AbiesGrandis-L'); press one by its preset file or id"},
      {"a press that is neither id nor name", TreePackScene(R"({"command": 1041067, "press": [1]})"), kExitScene,
       "actions[1].press: needs a gadget id, or the name of a preset or button"},
      {"a user preset that is not there",
       TreePackScene(R"({"command": 1041067, "press": "Load Preset", "file": "absent.preset"})"), kExitRuntime,
       "actions[1]: cannot open the user preset file '" + (fs::path(".") / "absent.preset").string() +
           "': there is no such file"},
      {"a user preset saved into a missing folder",
       TreePackScene(R"({"command": 1041067, "press": 10510, "file": "no/such/folder/oak"})"), kExitRuntime,
       // The reason is the system's own words, which differ between systems.
       "cannot write the user preset file '" + (fs::path(".") / "no/such/folder/oak").string() + "': "},
      {"a refusal without a reason", RockScene(R"({"command": 1041067, "press": 10780})"), kExitRuntime,
       "refused the press of button 10780 'Add Materials To Selected Tree'; it gave no reason (the selected "
       "object was 'Stone' (Rock))"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    // The stream is a temporary, destroyed at the end of this statement, so the scene is flushed
    // and closed before the program starts to read it.
    std::ofstream(folder.Path() / "scene.json") << c.scene;
    const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ":\n" << run.err;
    // A failed action must stop the run before the export. The folder is new for each case, so a
    // file found here can only come from this run.
    EXPECT_FALSE(fs::exists(folder.Path() / "scene.obj")) << c.what;
  }
}

TEST(DialogActions, WhatTheHostShowedAndWhatChangedArePrinted) {
  struct Case {
    const char* what;
    std::string scene;
    std::string err;  // a line of stderr
    // The newline at the front ties the match to the start of a line and the one at the end to its
    // end, so "changed nothing" has to be the whole report of that press.
    std::string out;  // a line of stdout
  };
  // The second case needs its two actions in this order: press 20000 makes the tree
  // '01-AbiesGrandis', then one action sets combo 10710 to entry 1 and presses 10780. The set has
  // to take effect before the press of the same action, or the status bar would not speak of that
  // entry's engine. It also shows that a status bar message and a change can be reported for the
  // same press.
  const Case cases[] = {
      {"materials for a tree the pack did not make", TreePackScene(R"({"command": 1041067, "press": 10780})"),
       "vxhost: scene.json.actions[1] Verdanix Sylvan Set 1, press 10780: status bar: For regular Verdanix trees, "
       "create the materials and assign them manually\n",
       "\nVerdanix Sylvan Set 1, press 10780: changed nothing\n"},
      {"materials of an engine that is not installed",
       TreePackScene(R"({"command": 1041067, "press": 20000}, {"command": 1041067, "set": {"10710": 1},
                        "press": 10780})"),
       "Verdanix Sylvan Set 1, press 10780: status bar: Octane for Cinema 4D is not found\n",
       "\nVerdanix Sylvan Set 1, press 10780: modified '01-AbiesGrandis'\n"},
      {"a press of a gadget that does nothing", TreePackScene(R"({"command": 1041067, "press": 11010})"), "",
       "\nVerdanix Sylvan Set 1, press 11010: changed nothing\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    std::ofstream(folder.Path() / "scene.json") << c.scene;
    const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
    // An answer in the status bar is no failure: the run goes on and ends with kExitOk even when
    // the press changed nothing.
    EXPECT_EQ(run.exitCode, kExitOk) << c.what << "\n" << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.what << ":\n" << run.err;
    EXPECT_NE(run.out.find(c.out), std::string::npos) << c.what << ":\n" << run.out;
  }
}

TEST(DialogActions, UserPresetsSavedAndLoadedAreNamed) {
  ScratchFolder folder;
  // The two presses depend on their order, since the load reads the file that the save has just
  // written. Both give the same relative name.
  std::ofstream(folder.Path() / "scene.json") << TreePackScene(
      R"({"command": 1041067, "press": "Save Preset", "file": "mine"},
         {"command": 1041067, "press": "Load Preset", "file": "mine"})",
      R"("TREE_SEED": 77)");
  const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
  ASSERT_EQ(run.exitCode, kExitOk) << run.err;
  // Joined by fs::path rather than written out, so that the separator is the one the program
  // prints on this system, as in ./mine on Linux.
  const std::string file = (fs::path(".") / "mine").string();
  EXPECT_NE(run.out.find("\nVerdanix Sylvan Set 1, press 'Save Preset': saved the user preset '" + file + "'\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\nVerdanix Sylvan Set 1, press 'Load Preset': loaded the user preset '" + file + "'\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\nmine "), std::string::npos) << "the loaded tree takes the file's name:\n" << run.out;
  EXPECT_TRUE(fs::exists(folder.Path() / "mine"));
}

// A small file system of its own mounted on `folder` for the life of the object, where the system lets
// this process mount one.
class SmallFileSystem {
 public:
  // A mount that fails is not an error here but leaves an ordinary folder, so ask Mounted() before
  // calling Fill(): on an ordinary folder it would go on writing until the real disk is full.
  explicit SmallFileSystem(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder);
    // The size keeps Fill() short: 64 KiB hold at most 16 of its blocks of 4096 bytes. The mount's
    // own complaint is thrown away because a refusal is expected for a process without the right
    // to mount.
    const std::string mount = "mount -t tmpfs -o size=64k tmpfs '" + folder.string() + "' 2>/dev/null";
    // The separator is tested first, so on Windows no command is run at all.
    mounted_ = fs::path::preferred_separator == '/' && std::system(mount.c_str()) == 0;
  }
  // Unmounts only what the constructor mounted; after a failed mount there is nothing here to
  // undo.
  ~SmallFileSystem() {
    if (mounted_) std::system(("umount '" + folder_.string() + "'").c_str());
  }
  // A copy would unmount the same folder a second time when it is destroyed.
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool Mounted() const { return mounted_; }
  // Fills what room is left with the file "fill".
  void Fill() const {
    std::ofstream fill(folder_ / "fill", std::ios::binary);
    const std::string block(4096, 'x');
    // The flush after each block pushes it out to the file system, so that a full disk shows up in
    // the loop's condition instead of staying hidden in the stream's buffer. The loop ends at the
    // first write or flush that fails.
    while (fill.write(block.data(), static_cast<std::streamsize>(block.size())) && fill.flush()) {
    }
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no set order; sorting lets a test compare the list with
    // a fixed one.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// The seed goes into the tree's parameters, so that saves made with different seeds can be told
// apart by their content. `file` is pasted into a JSON string, so write it with forward slashes.
std::string SaveScene(const std::string& file, int seed) {
  return TreePackScene(R"({"command": 1041067, "press": "Save Preset", "file": ")" + file + R"("})",
                       R"("TREE_SEED": )" + std::to_string(seed));
}

// A save that cannot be stored whole fails the run, says why, and leaves the file that was there (or
// none), never an empty one.
TEST(DialogActions, AUserPresetThatCannotBeSavedFailsAndKeepsTheOldFile) {
  ScratchFolder folder;
  // Declared after `folder` and so destroyed before it: the unmount has to come before the scratch
  // folder around it goes away.
  const SmallFileSystem disk(folder.Path() / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "this process may not mount a file system";
  std::ofstream(folder.Path() / "scene.json") << SaveScene("disk/mine", 77);
  ASSERT_EQ(RunHostProgram("scene.json --out scene.obj", folder.Path()).exitCode, kExitOk);
  // This run was meant to succeed and wrote its output; without the removal the checks below would
  // find that old file and blame the failed saves.
  fs::remove(folder.Path() / "scene.obj");
  const std::string saved = ReadWholeFile(folder.Path() / "disk" / "mine");
  // With an empty first save, the comparison at the end could not tell a kept file from one that
  // was cut to nothing.
  ASSERT_FALSE(saved.empty());
  // Filled only now, since the first save needed the room. The scene and the output lie outside
  // the small disk, so the preset is what runs out of space.
  disk.Fill();
  // The first name has an old file to keep, the second has none and must not appear.
  for (const char* file : {"disk/mine", "disk/new"}) {
    // Seed 78 instead of 77, so an overwritten "mine" would differ from the bytes read before.
    std::ofstream(folder.Path() / "scene.json") << SaveScene(file, 78);
    const ProgramRun run = RunHostProgram("scene.json --out scene.obj", folder.Path());
    EXPECT_EQ(run.exitCode, kExitRuntime) << file << "\n" << run.err;
    EXPECT_NE(run.err.find("actions[1]: cannot write the user preset file '" + (fs::path(".") / file).string() +
                           "': No space left on device"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("saved the user preset"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(folder.Path() / "scene.obj")) << file;
  }
  EXPECT_EQ(ReadWholeFile(folder.Path() / "disk" / "mine"), saved);
  // The exact list also rules out a half-written "new" and a leftover temporary file under some
  // other name.
  EXPECT_EQ(disk.Files(), (std::vector<std::string>{"fill", "mine"}));
}

// A scene alone may not save there at all; allowed by the user, the save is tried and fails.
TEST(DialogActions, AUserPresetSavedOverAFileOfTheSystemFails) {
  if (!fs::is_regular_file("/proc/version")) GTEST_SKIP() << "this system has no /proc/version";
  const std::string before = ReadWholeFile("/proc/version");
  ScratchFolder folder;
  // An absolute path, outside the scene's folder: the first run is turned away for that alone,
  // with a usage error. The second run adds --saves-in /proc, gets past that check and fails at
  // the write itself.
  std::ofstream(folder.Path() / "scene.json") << SaveScene("/proc/version", 77);
  const ProgramRun refused = RunHostProgram("scene.json --out scene.obj", folder.Path());
  EXPECT_EQ(refused.exitCode, kExitUsage) << refused.err;
  EXPECT_NE(refused.err.find("the user preset '/proc/version' it saves is an absolute path"), std::string::npos)
      << refused.err;
  const ProgramRun run = RunHostProgram("scene.json --out scene.obj --saves-in /proc", folder.Path());
  EXPECT_EQ(run.exitCode, kExitRuntime) << run.err;
  // The match stops at the colon, leaving the system's reason open.
  EXPECT_NE(run.err.find("cannot write the user preset file '/proc/version': "), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("saved the user preset"), std::string::npos) << run.out;
  EXPECT_EQ(ReadWholeFile("/proc/version"), before);
  // Both runs share the folder, so this covers the refused one as well.
  EXPECT_FALSE(fs::exists(folder.Path() / "scene.obj"));
}

}  // namespace
}  // namespace vxhost
