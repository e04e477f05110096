// Command plug-ins: a module derives its command from CommandData and registers it with
// RegisterCommandPlugin (host/registry.h). The host runs a command by its id or name, and runs its own
// commands (removing unused materials) through the same command-call service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/node_data.h"

namespace host {

class BaseDocument;

// The state value of an enabled command.
constexpr std::int32_t HOST_CMD_ENABLED = 0x40000000;
// The host's own command that deletes every material of the active document that no tag links.
constexpr std::int32_t ID_HOST_REMOVE_UNUSED_MATERIALS = 12168;

class CommandData : public BaseData {
 public:
  // The user invoked the command. Default: false.
  virtual bool Execute(BaseDocument* document);
  // The command's state for the host's menus. Default: HOST_CMD_ENABLED.
  virtual std::int32_t GetState(BaseDocument* document);
  // The host rebuilds a saved window layout that holds the command's dialog. Default: false.
  virtual bool RestoreLayout(void* layoutData);
};

// The command object registered under `id`, or nullptr.
CommandData* FindCommand(std::int32_t id);
// The id of the command registered under the display name `name`, or 0.
std::int32_t FindCommandId(const std::string& name);
// Runs a registered command's Execute on the active document; false when there is no such command.
bool ExecuteCommand(std::int32_t id);

// The host's command-call service: runs a host command (ID_HOST_REMOVE_UNUSED_MATERIALS) or a registered
// command plug-in. Every call is logged. False when the id names neither.
bool CallCommand(std::int32_t id, std::int32_t subId);
struct CommandCall {
  std::int32_t id = 0;
  std::int32_t subId = 0;
};
std::vector<CommandCall> CommandCalls();
void ClearCommandCalls();

// Deletes the materials of `document` that no texture tag of any of its objects links, directly or through
// a used material whose parameters or shaders link it; answers how many.
std::int32_t RemoveUnusedMaterials(BaseDocument& document);

}  // namespace host
