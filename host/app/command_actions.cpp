/*
 * Turns a scene's JSON command actions into calls on the host and reports what came of them.
 * Reading and running are separate: `ReadCommandAction` fills a `SceneAction` without asking the
 * host about the command, and `RunCommandAction` later looks the command up and either executes it
 * or works its open dialog. Around each run it takes counts of undo steps, materials, message
 * dialogs and failed files, and the growth past those counts tells what the command did. An action
 * that sets or presses gadgets needs a dialog left open by an earlier action, so the order of
 * actions in the scene matters.
 */
#include "command_actions.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "dialog_gadgets.h"
#include "host/command_data.h"
#include "host/dialog.h"
#include "host/document.h"
#include "host/files.h"
#include "host/message_dialog.h"
#include "host/objects.h"
#include "host/registry.h"
#include "host/status_bar.h"
#include "host/undo.h"
#include "quoted_input.h"

namespace vxhost {
namespace {

using nlohmann::json;

// The whole text has to be the number: "10710" gives 10710, but "10710x" is used up only to 5 of
// its 6 characters and is refused, as is "-1". `id` keeps its old value on a refusal.
bool ReadGadgetId(const std::string& text, std::int32_t& id) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used != text.size() || value < 0 || value > std::numeric_limits<std::int32_t>::max()) return false;
    id = static_cast<std::int32_t>(value);
    return true;
  } catch (const std::exception&) {
    // `stoll` throws both for text without digits and for a number too big for `long long`; either
    // way the key is just not an id.
    return false;
  }
}

// The type test has to come first, since `get` throws on a string or an object. A number written
// with a fraction, such as 3.0, is no integer here.
bool IsInt32(const json& value) {
  return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
         value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}

// The command's id: a number, or the id registered under a name.
AppError ResolveCommand(const SceneAction& action, std::int32_t& id) {
  // `ReadCommandAction` stores only ids above 0, so 0 marks an action that gave a name.
  id = action.commandId != 0 ? action.commandId : host::FindCommandId(action.commandName);
  // Ids given as numbers are checked here too. For those, `commandName` holds the digits, so the
  // message reads properly in both cases.
  if (host::FindCommand(id) == nullptr) {
    return Fail(kExitRuntime, "no command plug-in " + QuotedInput(action.commandName) + " is loaded");
  }
  return {};
}

// The texts of the message dialogs shown since `shownBefore` were.
std::string DialogsSince(std::size_t shownBefore) {
  // The earlier count is the index of the first new dialog: with 2 shown before and 4 now, the
  // texts at 2 and 3 are joined.
  const std::vector<host::ShownMessageDialog> shown = host::ShownMessageDialogs();
  std::string texts;
  for (std::size_t i = shownBefore; i < shown.size(); ++i) texts += (texts.empty() ? "" : " / ") + shown[i].text;
  return texts;
}

// What the selection was when a command gave no reason of its own for a refusal.
std::string SelectionShown() {
  const host::BaseDocument* document = host::GetActiveDocument();
  // No active document and no selected object end in the same answer.
  const host::BaseObject* selected = document != nullptr ? document->GetActiveObject() : nullptr;
  if (selected == nullptr) return "nothing was selected";
  const host::PluginRecord* record = host::FindPlugin(selected->GetType(), host::HOST_PLUGIN_TYPE_OBJECT);
  return "the selected object was " + QuotedInput(selected->GetName()) +
         (record != nullptr ? " (" + record->name + ")" : "");
}

// Adds the reasons the host can show for a refusal: the status text, the dialogs shown since
// `dialogsBefore`, or both. Only when both are empty does it fall back to naming the selection.
std::string WithStatus(std::string message, std::size_t dialogsBefore) {
  const std::string status = host::GetStatus().text;
  const std::string dialogs = DialogsSince(dialogsBefore);
  if (!status.empty()) message += " (status: " + status + ")";
  if (!dialogs.empty()) message += " (message: " + dialogs + ")";
  if (status.empty() && dialogs.empty()) message += "; it gave no reason (" + SelectionShown() + ")";
  return message;
}

// What the document held before a command ran, to tell what the command changed.
struct DocumentBefore {
  // These are counts, not copies: `undoSteps` and `dialogs` double as the index of the first entry
  // the command added, while `materials` is compared with the later size.
  std::size_t undoSteps = 0;
  std::size_t materials = 0;
  std::size_t dialogs = 0;
};

// Adds the object's name, with the name it had before the command when the command renamed it.
void AddName(std::vector<std::string>& names, const host::BaseObject& object, const std::string& nameBefore) {
  const std::string now = QuotedInput(object.GetName());
  const std::string shown = nameBefore == object.GetName() ? now : QuotedInput(nameBefore) + " (now " + now + ")";
  // A command may record several changes of one object; comparing the finished text keeps it to
  // one mention.
  if (std::find(names.begin(), names.end(), shown) == names.end()) names.push_back(shown);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

// "made 'A'; modified 'B'; added 4 materials", from the undo steps the command recorded; empty when it
// changed nothing.
std::string DescribeChanges(const host::BaseDocument& document, const DocumentBefore& before) {
  // Works from the undo steps past `before.undoSteps`, so a change for which the command recorded
  // no undo entry is not told, apart from the material count and the messages.
  std::vector<std::string> made;
  std::vector<std::string> modified;
  const std::vector<host::UndoStep>& steps = document.Undo().Steps();
  for (std::size_t s = before.undoSteps; s < steps.size(); ++s) {
    for (const host::UndoEntry& entry : steps[s].entries) {
      const host::BaseObject* object = document.ResolveLink(host::Link{entry.object});
      // An object the document cannot resolve has no present name to show, so its entry is passed
      // over.
      if (object == nullptr) continue;
      // Passing the present name as the earlier one keeps "(now ...)" out of the "made" list. For
      // a change, the name stored in the undo entry is compared with the present one.
      if (entry.kind == host::HOST_UNDO_NEW) AddName(made, *object, object->GetName());
      if (entry.kind == host::HOST_UNDO_CHANGE) AddName(modified, *object, entry.name);
    }
  }
  // An object that was made and then modified under its present name is told once, as made. This
  // has to wait until both lists are complete, as the entries may come in any order.
  std::erase_if(modified,
                [&made](const std::string& n) { return std::find(made.begin(), made.end(), n) != made.end(); });
  std::vector<std::string> parts;
  if (!made.empty()) parts.push_back("made " + Joined(made));
  if (!modified.empty()) parts.push_back("modified " + Joined(modified));
  const std::size_t materials = document.Materials().size();
  // Only the net count is known: 5 materials before and 9 after give "added 4 materials", and an
  // equal count adds nothing to the text.
  if (materials > before.materials)
    parts.push_back("added " + std::to_string(materials - before.materials) + " materials");
  if (materials < before.materials) {
    parts.push_back("removed " + std::to_string(before.materials - materials) + " materials");
  }
  const std::string dialogs = DialogsSince(before.dialogs);
  if (!dialogs.empty()) parts.push_back("showed the message: " + dialogs);
  std::string text;
  for (const std::string& p : parts) text += (text.empty() ? "" : "; ") + p;
  return text;
}

// The command as a user knows it: its registered name, and the gadget pressed.
std::string CommandLabel(const SceneAction& action, std::int32_t id) {
  const host::PluginRecord* record = host::FindPlugin(id, host::HOST_PLUGIN_TYPE_COMMAND);
  // The name from the scene stands in when the id has no record or the record has no name, so a
  // label can be built even for a command that did not resolve.
  std::string label = record != nullptr && !record->name.empty() ? record->name : action.commandName;
  if (action.pressGadget) label += ", press " + std::to_string(*action.pressGadget);
  if (!action.pressName.empty()) label += ", press " + QuotedInput(action.pressName);
  return label;
}

// What a press of a user preset command does with the file its dialog answers: "saved" or "loaded";
// nullptr for any other press.
const char* UserPresetVerb(std::int32_t pressed) {
  if (pressed == kSavePresetCommand) return "saved";
  if (pressed == kLoadPresetCommand) return "loaded";
  return nullptr;
}

// The open or save of `path` that failed since `before` files had failed, or none.
std::optional<host::FileFailure> FailureOf(const std::string& path, std::size_t before) {
  // The list covers earlier actions too; starting at `before` keeps an old failure of the same
  // path from being blamed on this press.
  const std::vector<host::FileFailure> failed = host::FailedFiles();
  for (std::size_t i = before; i < failed.size(); ++i) {
    if (failed[i].path == path) return failed[i];
  }
  return std::nullopt;
}

// Either executes the command or works its open dialog, never both. `r_pressed` is passed on only
// to `ResolvePress`, so it keeps the caller's 0 when the action has no press.
AppError RunCommand(const SceneAction& action, std::size_t dialogsBefore, std::int32_t& r_pressed) {
  std::int32_t id = 0;
  if (AppError e = ResolveCommand(action, id); e.Failed()) return e;
  // An action with nothing to set or press is the one that runs the command. Any gadget work skips
  // this, so the command is not executed a second time.
  if (action.gadgetValues.empty() && action.gadgetEntries.empty() && !action.pressGadget && action.pressName.empty()) {
    if (!host::ExecuteCommand(id)) {
      return Fail(kExitRuntime, WithStatus("command " + QuotedInput(action.commandName) + " failed", dialogsBefore));
    }
    return {};
  }
  host::GeDialog* dialog = host::FindOpenDialog(id);
  if (dialog == nullptr) {
    return Fail(kExitRuntime,
                "command " + QuotedInput(action.commandName) + " has no open dialog (run the command first)");
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> values = action.gadgetValues;
  // The texts of combo entries are turned into values before any gadget is set, so an unknown text
  // stops the action with the dialog still untouched.
  for (const auto& [gadget, text] : action.gadgetEntries) {
    std::int32_t value = 0;
    if (AppError e = FindComboEntry(*dialog, action.commandName, gadget, text, value); e.Failed()) return e;
    values.emplace_back(gadget, value);
  }
  for (const auto& [gadget, value] : values) {
    if (AppError e = CheckGadgetValue(*dialog, action.commandName, gadget, value); e.Failed()) return e;
    if (!dialog->SetGadgetValue(gadget, value)) {
      return Fail(kExitRuntime, "the dialog of " + QuotedInput(action.commandName) +
                                    " did not take the value of gadget " + std::to_string(gadget));
    }
  }
  // Values are set first and the press comes last, so the press acts on a dialog that has them. An
  // action that only sets values ends here.
  if (!action.pressGadget && action.pressName.empty()) return {};
  if (AppError e =
          ResolvePress(*dialog, action.commandName, action.pressGadget.value_or(0), action.pressName, r_pressed);
      e.Failed()) {
    return e;
  }
  if (!dialog->PressGadget(r_pressed)) {
    // The gadget is looked up again just for the message; its bare number is used when the dialog
    // does not find it.
    const host::DialogGadget* gadget = dialog->FindGadget(r_pressed);
    const std::string pressed = gadget != nullptr ? GadgetName(*dialog, *gadget) : std::to_string(r_pressed);
    return Fail(kExitRuntime,
                WithStatus("the dialog of " + QuotedInput(action.commandName) + " refused the press of " + pressed,
                           dialogsBefore));
  }
  return {};
}

// A scene installs the engines that have a stand-in: the host's own materials need none.
bool HasStandIn(const host::RenderEngineRecord& engine) { return engine.plugin != 0; }

// "\"Octane\", \"Arnold\", ...": the names a scene's "engines" takes.
std::string StandInNames() {
  std::string names;
  for (const host::RenderEngineRecord& engine : host::kRenderEngines) {
    if (!HasStandIn(engine)) continue;
    names += (names.empty() ? "\"" : ", \"") + std::string(engine.name) + "\"";
  }
  return names;
}

}  // namespace

AppError ReadCommandAction(const json& node, const std::string& where, SceneAction& action) {
  action.kind = SceneAction::Kind::kCommand;
  // The key must be present: indexing a const `json` by a missing key is not allowed, so the
  // caller checks for it first.
  const json& command = node["command"];
  if (command.is_string()) {
    action.commandName = command.get<std::string>();
  } else if (IsInt32(command) && command.get<std::int32_t>() > 0) {
    action.commandId = command.get<std::int32_t>();
    // Later messages quote `commandName`, so an action given by number gets its digits as a name.
    action.commandName = std::to_string(action.commandId);
  } else {
    return Fail(kExitScene, where + ".command: needs the command's name or id");
  }
  if (node.contains("set")) {
    const json& set = node["set"];
    if (!set.is_object()) return Fail(kExitScene, where + ".set: expected {\"GADGET ID\": VALUE, ...}");
    for (const auto& [key, value] : set.items()) {
      std::int32_t id = 0;
      if (!ReadGadgetId(key, id)) return Fail(kExitScene, where + ".set: " + QuotedInput(key) + " is not a gadget id");
      // Which value a text stands for is known only from the open dialog, so the text is kept and
      // `RunCommand` resolves it.
      if (value.is_string()) {
        action.gadgetEntries.emplace_back(id, value.get<std::string>());
        continue;
      }
      if (!IsInt32(value)) {
        return Fail(kExitScene, where + ".set." + ShownInput(key) + ": needs an integer value or a combo entry's text");
      }
      action.gadgetValues.emplace_back(id, value.get<std::int32_t>());
    }
  }
  if (node.contains("press")) {
    const json& press = node["press"];
    // An empty name is refused because the rest of the code takes an empty `pressName` to mean
    // that there is no press.
    if (press.is_string() && !press.get<std::string>().empty()) {
      action.pressName = press.get<std::string>();
    } else if (IsInt32(press)) {
      action.pressGadget = press.get<std::int32_t>();
    } else {
      return Fail(kExitScene, where + ".press: needs a gadget id, or the name of a preset or button");
    }
  }
  return {};
}

AppError ReadEngines(const json& node, const std::string& where, std::vector<host::RenderEngine>& engines) {
  const std::string usage = where + ": expected a list of " + StandInNames();
  if (!node.is_array()) return Fail(kExitScene, usage);
  for (const json& entry : node) {
    const host::RenderEngineRecord* found = nullptr;
    for (const host::RenderEngineRecord& engine : host::kRenderEngines) {
      // The string test guards `get`, which would throw on a number. The names are compared
      // exactly, so "octane" does not match "Octane".
      if (HasStandIn(engine) && entry.is_string() && entry.get<std::string>() == engine.name) found = &engine;
    }
    if (found == nullptr) return Fail(kExitScene, usage + ", not " + ShownInput(entry.dump()));
    engines.push_back(found->engine);
  }
  return {};
}

// The counts must be taken and the file dialog's answer scripted before the command runs, since
// the dialog may ask for its file during the press.
AppError RunCommandAction(const SceneAction& action, host::BaseDocument& document, std::vector<std::string>& changes) {
  const DocumentBefore before{document.Undo().Steps().size(), document.Materials().size(),
                              host::ShownMessageDialogs().size()};
  const std::size_t failedFilesBefore = host::FailedFiles().size();
  if (action.dialogFile) host::ScriptFileDialog(*action.dialogFile);
  std::int32_t pressed = 0;
  AppError error = RunCommand(action, before.dialogs, pressed);
  // Read before the reset below, and needed because an action may name a file although its press
  // never opened a file dialog; then no preset is reported.
  const bool dialogAsked = !host::FileDialogRequests().empty();
  // Stands ahead of every return, so it is reached whether the command succeeded or failed.
  host::ResetFileDialog();
  const char* presetVerb = UserPresetVerb(pressed);
  // A press can report success although its preset file could not be opened or written. A failure
  // recorded for that very path during this action turns the result into an error.
  if (!error.Failed() && presetVerb != nullptr && action.dialogFile && dialogAsked) {
    if (const std::optional<host::FileFailure> failed = FailureOf(*action.dialogFile, failedFilesBefore)) {
      error = Fail(kExitRuntime, std::string(pressed == kSavePresetCommand ? "cannot write" : "cannot open") +
                                     " the user preset file " + QuotedInput(failed->path) + ": " + failed->reason);
    }
  }
  if (error.Failed()) {
    if (!action.where.empty()) error.message = action.where + ": " + error.message;
    return error;
  }
  // Only presses are reported in `changes`; running a command or setting values succeeds silently.
  if (!action.pressGadget && action.pressName.empty()) return {};
  std::string changed = DescribeChanges(document, before);
  if (presetVerb != nullptr && action.dialogFile && dialogAsked) {
    changed = std::string(presetVerb) + " the user preset " + QuotedInput(*action.dialogFile) +
              (changed.empty() ? "" : "; " + changed);
  }
  std::int32_t id = 0;
  // The result can be ignored, as `RunCommand` has already resolved the same action on this path.
  ResolveCommand(action, id);
  changes.push_back(CommandLabel(action, id) + ": " + (changed.empty() ? "changed nothing" : changed));
  return {};
}

// Decided from the action alone, without a dialog or a run, so it can be asked before the scene
// starts.
bool SavesUserPreset(const SceneAction& action) {
  const bool presses = action.pressGadget || !action.pressName.empty();
  return presses && CommandWithoutGadget(action.pressGadget.value_or(0), action.pressName) == kSavePresetCommand;
}

std::string CommandActionLabel(const SceneAction& action) {
  std::int32_t id = 0;
  // A failure is ignored on purpose here: `CommandLabel` then falls back to the name given in the
  // scene.
  ResolveCommand(action, id);
  return CommandLabel(action, id);
}

}  // namespace vxhost
