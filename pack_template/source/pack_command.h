// A pack's command: it owns the pack's dialog for the module's lifetime and opens it non-modal.
#pragma once

#include <new>

#include "host/allocator.h"
#include "host/command_data.h"
#include "main_dialog.h"
#include "pack_definition.h"

namespace sylvanset {

class PackCommand : public host::CommandData {
 public:
  explicit PackCommand(const PackDefinition& pack) : pack_(pack), dialog_(pack) {}

  // Opens the dialog (non-modal, under the command's id, at the host's position, 400 x 200).
  bool Execute(host::BaseDocument* document) override;
  // The enabled state, always.
  std::int32_t GetState(host::BaseDocument* document) override;
  bool RestoreLayout(void* layoutData) override;

  MainDialog& Dialog() { return dialog_; }
  const PackDefinition& Pack() const { return pack_; }

 private:
  const PackDefinition& pack_;
  MainDialog dialog_;
};

// A pack's command class over its definition, as the host makes it: the pack names its class after it
// (class Verdanix1SylvanSet1Dialog : public PackCommandOf<TreePack> {}).
template <const PackDefinition& (*kDefinition)()>
class PackCommandOf : public PackCommand {
 public:
  PackCommandOf() : PackCommand(kDefinition()) {}
};

// Registers the command, already made in host memory, with the module's name string, the pack's icon and
// its id. False when the registration fails.
bool RegisterPackCommand(PackCommand& command);

// Makes the pack's command class `Command` in host memory and registers it. False when the allocation or
// the registration fails.
template <class Command>
bool RegisterPackCommand() {
  void* memory = host::Alloc(sizeof(Command));
  if (memory == nullptr) return false;
  return RegisterPackCommand(*new (memory) Command());
}

}  // namespace sylvanset
