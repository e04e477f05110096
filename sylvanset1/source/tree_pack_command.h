// The tree pack's command: it owns the dialog for the module's lifetime and opens it non-modal.
#pragma once

#include "host/command_data.h"
#include "main_dialog.h"

namespace sylvanset1 {

class Verdanix1SylvanSet1Dialog : public host::CommandData {
 public:
  // Opens the dialog (non-modal, under the command's id, at the host's position, 400 x 200).
  bool Execute(host::BaseDocument* document) override;
  // The enabled state, always.
  std::int32_t GetState(host::BaseDocument* document) override;
  bool RestoreLayout(void* layoutData) override;

  MainDialog& Dialog() { return dialog_; }

 private:
  MainDialog dialog_;
};

// Allocates the command in host memory and registers it with its name, icon and id. False when the
// allocation or the registration fails.
bool RegisterTreePackCommand();

}  // namespace sylvanset1
