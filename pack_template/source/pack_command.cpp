/*
 * Ties the pack's dialog to the host's command system: opening the dialog and restoring it from a
 * saved layout both pass the pack's command id, the same id the command is registered under, so
 * the three must stay in step.
 */
#include "pack_command.h"

#include "host/bitmap.h"
#include "host/registry.h"
#include "module_state.h"
#include "pack_ids.h"
#include "pack_paths.h"

namespace sylvanset {

using namespace pack_ids;

bool PackCommand::Execute(host::BaseDocument*) {
  return dialog_.Open(host::HOST_DIALOG_NON_MODAL, pack_.commandId, -1, -1, kPackDialogWidth, kPackDialogHeight,
                      0);
}

std::int32_t PackCommand::GetState(host::BaseDocument*) { return host::HOST_CMD_ENABLED; }

bool PackCommand::RestoreLayout(void* layoutData) { return dialog_.RestoreLayout(pack_.commandId, 0, layoutData); }

bool RegisterPackCommand(PackCommand& command) {
  host::BaseBitmap icon;
  // The icon is loaded from the pack's res folder before registration, which receives the bitmap's
  // address.
  icon.Load((ResourceFolder() + command.Pack().iconFile).GetString());
  return host::RegisterCommandPlugin(command.Pack().commandId, sdk::ModuleString(PACK_STR_COMMAND_NAME), 0, &icon, "",
                                     &command);
}

}  // namespace sylvanset
