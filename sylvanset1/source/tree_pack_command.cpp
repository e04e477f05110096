/*
 * Registers the pack's command with the host and forwards its opening and layout calls to dialog_,
 * under one plug-in id.
 */
#include "tree_pack_command.h"

#include <new>

#include "host/allocator.h"
#include "host/bitmap.h"
#include "host/registry.h"
#include "module_state.h"
#include "pack_paths.h"
#include "tree_pack_ids.h"

namespace sylvanset1 {

bool Verdanix1SylvanSet1Dialog::Execute(host::BaseDocument*) {
  return dialog_.Open(host::HOST_DIALOG_NON_MODAL, ID_TREE_PACK_COMMAND, -1, -1, PACK_DIALOG_WIDTH, PACK_DIALOG_HEIGHT,
                      0);
}

std::int32_t Verdanix1SylvanSet1Dialog::GetState(host::BaseDocument*) { return host::HOST_CMD_ENABLED; }

bool Verdanix1SylvanSet1Dialog::RestoreLayout(void* layoutData) {
  // The id has to equal the one Execute opens with, so that the host can pair a saved layout with
  // this dialog.
  return dialog_.RestoreLayout(ID_TREE_PACK_COMMAND, 0, layoutData);
}

bool RegisterTreePackCommand() {
  void* memory = host::Alloc(sizeof(Verdanix1SylvanSet1Dialog));
  // Placement new below must not be given null, so a failed allocation ends the registration.
  if (memory == nullptr) return false;
  auto* command = new (memory) Verdanix1SylvanSet1Dialog();
  host::BaseBitmap icon;
  // Registration goes ahead whether or not the icon loads.
  icon.Load((sylvanset::ResourceFolder() + PACK_ICON_FILE).GetString());
  return host::RegisterCommandPlugin(ID_TREE_PACK_COMMAND, sdk::ModuleString(PACK_STR_COMMAND_NAME), 0, &icon, "",
                                     command);
}

}  // namespace sylvanset1
