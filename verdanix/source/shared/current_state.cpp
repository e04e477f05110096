/*
 * Runs the host's current-state command on one object and moves the first result out to the
 * caller, who then owns it.
 */
#include "shared/current_state.h"

#include <utility>

#include "host/mesh_command.h"

namespace verdanix {

std::unique_ptr<host::BaseObject> CurrentState(host::BaseObject& object, host::BaseDocument& document) {
  host::ModelingCommandData command;
  command.document = &document;
  command.object = &object;
  if (!host::SendModelingCommand(host::HOST_CURRENT_STATE_COMMAND, command) || command.result.empty()) return nullptr;
  return std::move(command.result.front());
}

}  // namespace verdanix
