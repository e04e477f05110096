// The tree pack's command over the definition that makes the shared dialog the tree pack's.
#pragma once

#include "pack_command.h"
#include "pack_definition.h"

namespace sylvanset1 {

// Three pages of the species (adult, young, low-polygon), the season and leaf-count options, and presets
// for the tree generator.
const sylvanset::PackDefinition& TreePack();

class Verdanix1SylvanSet1Dialog : public sylvanset::PackCommandOf<TreePack> {};

}  // namespace sylvanset1
