// Scene actions that drive command plug-ins: run a command by its name or id, set gadgets of the dialog
// it opened, and press one of them.
//   {"command": "Verdanix Sylvan Set 1"}                     runs the command (it opens its dialog)
//   {"command": 1041067, "set": {"10710": 3, "11052": 2}}    sets gadget values in its open dialog
//   {"command": 1041067, "set": {"10710": "VRay"}}           sets a combo to the entry of that text
//   {"command": 1041067, "press": 20000}                     presses a gadget (after any "set")
//   {"command": 1041067, "press": "18-Betula-Y"}             presses a preset button by its preset file
//   {"command": 1041067, "press": 10510, "file": "my.preset"}  the file dialog it opens answers this path
// A scene also names the render engines whose stand-ins (host/render_engines.h) are installed before its
// actions run:
//   "engines": ["Octane", "Arnold", "Redshift", "Corona", "VRay"]
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_error.h"
#include "host/render_engines.h"
#include "scene.h"

namespace vxhost {

// Reads an action that has the key "command" into `action`.
AppError ReadCommandAction(const nlohmann::json& node, const std::string& where, SceneAction& action);
// Reads the scene's "engines" list.
AppError ReadEngines(const nlohmann::json& node, const std::string& where, std::vector<host::RenderEngine>& engines);
// Runs it on `document` (the active one); a command or a press that answers false stops the scene, with
// the status bar's text and the message dialogs it showed (or, with neither, what was selected), and so
// does a user preset file that could not be opened. Every press adds a line to `changes`: the objects it
// made or modified, the materials it added or removed, the user preset it saved or loaded, or that it
// changed nothing.
AppError RunCommandAction(const SceneAction& action, host::BaseDocument& document, std::vector<std::string>& changes);
// Whether the action's press saves a user preset, writing the file its dialog answers.
bool SavesUserPreset(const SceneAction& action);
// The action as a user knows it: the command's registered name and what it pressed.
std::string CommandActionLabel(const SceneAction& action);

}  // namespace vxhost
