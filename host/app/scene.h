// A scene as the host program runs it: a document, the named objects in it, the actions to perform in
// order, and the frames to write.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/document.h"
#include "host/render_engines.h"
#include "host/objects.h"
#include "system_io.h"

namespace vxhost {

struct SceneAction {
  enum class Kind { kPressButton, kEvaluate, kUndo, kCommand, kSelect };
  Kind kind = Kind::kEvaluate;
  host::BaseObject* object = nullptr;  // the object whose button is pressed, or that is selected (none: nothing)
  std::int32_t buttonId = 0;
  std::string buttonName;  // as the scene wrote it, for messages
  std::int32_t frame = 0;  // the frame evaluated
  std::int32_t undoSteps = 0;
  std::string where;  // the action's place in the scene file, for messages
  // A command plug-in (by id, or by name when the id is 0), the gadget values to set in its dialog and
  // the gadget to press there.
  std::int32_t commandId = 0;
  std::string commandName;
  std::vector<std::pair<std::int32_t, std::int32_t>> gadgetValues;
  std::vector<std::pair<std::int32_t, std::string>> gadgetEntries;  // combo entries given by their text
  std::optional<std::int32_t> pressGadget;
  std::string pressName;  // a press by name (a preset's file or label), resolved in the open dialog
  // The path the host's file dialog answers while the command runs (a pack's user presets); none: cancel.
  std::optional<std::string> dialogFile;
};

// A file the run reads that the scene file names, and what it is to the scene ("the mesh file").
struct SceneInput {
  std::string path;
  std::string what;
  // The file it is, for an input its path does not name (the standard input redirected from a file).
  std::optional<FileIdentity> identity;
};

// A file a command's action saves (a pack's user preset): where it goes, as the scene wrote it, the folder
// of the scene file it is relative to, and the action's place in the scene file, for messages.
struct SaveDestination {
  std::string path;
  std::string given;
  std::string sceneFolder;
  std::string where;
};

struct FrameRange {
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// The host's timer during the run: `start` milliseconds at its first call and `step` more at every call
// after it, so that what modules draw from it (new seeds, names of materials) is the same on every run.
struct TimerSettings {
  double start = 1000.0;
  double step = 250.0;
};

struct Scene {
  std::unique_ptr<host::BaseDocument> document = std::make_unique<host::BaseDocument>();
  std::map<std::string, host::BaseObject*> objectsByName;
  std::vector<SceneAction> actions;
  // When set, one file is written per frame of the range; otherwise one file at the current frame.
  std::optional<FrameRange> outputFrames;
  // Render engines whose stand-ins are installed before the actions run.
  std::vector<host::RenderEngine> engines;
  // One line per command action that pressed or set something and per button press of an object: which
  // objects it made and which it modified, the user preset it saved or loaded, or that it changed nothing.
  std::vector<std::string> commandChanges;
  // What the scene's files hold that the host passes over, a line each.
  std::vector<std::string> warnings;
  TimerSettings timer;
  // The files read for the scene: the scene file, its meshes and the user preset files its commands load
  // (but not one an earlier action saved: that is the run's own).
  std::vector<SceneInput> inputs;
  // The files its commands save, in the order of its actions.
  std::vector<SaveDestination> saves;
  // Read from the standard input or a pipe, which has no folder: its files are found from the current one.
  bool readFromStream = false;
};

}  // namespace vxhost
