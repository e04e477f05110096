// The shrub pack's command and the definition that makes the shared dialog the shrub pack's.
#pragma once

#include "pack_command.h"
#include "pack_definition.h"

namespace sylvanset2 {

// One page of 51 flowering-bush presets for the flower generator, no season or leaf-count options, and
// "Update Materials".
const sylvanset::PackDefinition& ShrubPack();

class Verdanix1SylvanSet2Dialog : public sylvanset::PackCommand {
 public:
  Verdanix1SylvanSet2Dialog() : PackCommand(ShrubPack()) {}
};

// Makes the command in host memory and registers it with its name, icon and id. False when the allocation
// or the registration fails.
bool RegisterShrubPackCommand();

}  // namespace sylvanset2
