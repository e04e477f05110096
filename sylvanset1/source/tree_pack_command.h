// The tree pack's command and the definition that makes the shared dialog the tree pack's.
#pragma once

#include "pack_command.h"
#include "pack_definition.h"

namespace sylvanset1 {

// Three pages of the species (adult, young, low-polygon), the season and leaf-count options, and presets
// for the tree generator.
const sylvanset::PackDefinition& TreePack();

class Verdanix1SylvanSet1Dialog : public sylvanset::PackCommand {
 public:
  Verdanix1SylvanSet1Dialog() : PackCommand(TreePack()) {}
};

// Makes the command in host memory and registers it with its name, icon and id. False when the allocation
// or the registration fails.
bool RegisterTreePackCommand();

}  // namespace sylvanset1
