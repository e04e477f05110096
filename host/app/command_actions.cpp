#include "command_actions.h"

#include <limits>

#include "host/command_data.h"
#include "host/dialog.h"
#include "host/status_bar.h"

namespace vxhost {
namespace {

using nlohmann::json;

bool ReadGadgetId(const std::string& text, std::int32_t& id) {
  try {
    std::size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used != text.size() || value < 0 || value > std::numeric_limits<std::int32_t>::max()) return false;
    id = static_cast<std::int32_t>(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool IsInt32(const json& value) {
  return value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
         value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
}

// The command's id: a number, or the id registered under a name.
AppError ResolveCommand(const SceneAction& action, std::int32_t& id) {
  id = action.commandId != 0 ? action.commandId : host::FindCommandId(action.commandName);
  if (host::FindCommand(id) == nullptr) {
    return Fail(kExitRuntime, "no command plug-in '" + action.commandName + "' is loaded");
  }
  return {};
}

std::string WithStatus(std::string message) {
  const std::string status = host::GetStatus().text;
  return status.empty() ? message : message + " (status: " + status + ")";
}

AppError RunCommand(const SceneAction& action) {
  std::int32_t id = 0;
  if (AppError e = ResolveCommand(action, id); e.Failed()) return e;
  if (action.gadgetValues.empty() && !action.pressGadget) {
    if (!host::ExecuteCommand(id)) return Fail(kExitRuntime, WithStatus("command '" + action.commandName + "' failed"));
    return {};
  }
  host::GeDialog* dialog = host::FindOpenDialog(id);
  if (dialog == nullptr) {
    return Fail(kExitRuntime, "command '" + action.commandName + "' has no open dialog (run the command first)");
  }
  for (const auto& [gadget, value] : action.gadgetValues) {
    if (!dialog->SetGadgetValue(gadget, value)) {
      return Fail(kExitRuntime, "the dialog of '" + action.commandName + "' has no gadget " + std::to_string(gadget));
    }
  }
  if (action.pressGadget && !dialog->PressGadget(*action.pressGadget)) {
    return Fail(kExitRuntime, WithStatus("the dialog of '" + action.commandName + "' refused the press of " +
                                         std::to_string(*action.pressGadget)));
  }
  return {};
}

}  // namespace

AppError ReadCommandAction(const json& node, const std::string& where, SceneAction& action) {
  action.kind = SceneAction::Kind::kCommand;
  const json& command = node["command"];
  if (command.is_string()) {
    action.commandName = command.get<std::string>();
  } else if (IsInt32(command) && command.get<std::int32_t>() > 0) {
    action.commandId = command.get<std::int32_t>();
    action.commandName = std::to_string(action.commandId);
  } else {
    return Fail(kExitScene, where + ".command: needs the command's name or id");
  }
  if (node.contains("set")) {
    const json& set = node["set"];
    if (!set.is_object()) return Fail(kExitScene, where + ".set: expected {\"GADGET ID\": VALUE, ...}");
    for (const auto& [key, value] : set.items()) {
      std::int32_t id = 0;
      if (!ReadGadgetId(key, id)) return Fail(kExitScene, where + ".set: '" + key + "' is not a gadget id");
      if (!IsInt32(value)) return Fail(kExitScene, where + ".set." + key + ": needs an integer value");
      action.gadgetValues.emplace_back(id, value.get<std::int32_t>());
    }
  }
  if (node.contains("press")) {
    if (!IsInt32(node["press"])) return Fail(kExitScene, where + ".press: needs a gadget id");
    action.pressGadget = node["press"].get<std::int32_t>();
  }
  return {};
}

AppError ReadEngines(const json& node, const std::string& where, std::vector<host::RenderEngine>& engines) {
  struct Named {
    const char* name;
    host::RenderEngine engine;
  };
  constexpr Named kEngines[] = {{"Octane", host::RenderEngine::kOctane},
                                {"Arnold", host::RenderEngine::kArnold},
                                {"Redshift", host::RenderEngine::kRedshift},
                                {"Corona", host::RenderEngine::kCorona},
                                {"VRay", host::RenderEngine::kVRay}};
  const std::string usage = where + ": expected a list of \"Octane\", \"Arnold\", \"Redshift\", \"Corona\", \"VRay\"";
  if (!node.is_array()) return Fail(kExitScene, usage);
  for (const json& entry : node) {
    const Named* found = nullptr;
    for (const Named& n : kEngines) {
      if (entry.is_string() && entry.get<std::string>() == n.name) found = &n;
    }
    if (found == nullptr) return Fail(kExitScene, usage + ", not " + entry.dump());
    engines.push_back(found->engine);
  }
  return {};
}

AppError RunCommandAction(const SceneAction& action) {
  AppError error = RunCommand(action);
  if (error.Failed() && !action.where.empty()) error.message = action.where + ": " + error.message;
  return error;
}

}  // namespace vxhost
