// The shrub pack's command over the definition that makes the shared dialog the shrub pack's.
#pragma once

#include "pack_command.h"
#include "pack_definition.h"

namespace sylvanset2 {

// One page of flowering-bush presets for the flower generator, no season or leaf-count options, and
// "Update Materials".
const sylvanset::PackDefinition& ShrubPack();

class Verdanix1SylvanSet2Dialog : public sylvanset::PackCommandOf<ShrubPack> {};

}  // namespace sylvanset2
