// The plant parts of a bush follow the pack's texture table: a part with a texture name is grown, a part
// without one is not, so that every material the pack builds has polygons to go on and no polygons are left
// without a material.
#pragma once

#include "host/container.h"
#include "shrub_preset_table.h"
#include "shrub_recipes.h"

namespace packpresets {

// Switches the parts of a flower preset's settings on and off after the bush's texture names, and gives a
// part that is switched on a count and size where the preset had none. Leaves and filaments have a stem
// and a branch form sharing one texture: the preset's form is kept, else the branch form on a branched bush.
void SetBushParts(host::BaseContainer& data, const sylvanset2::ShrubTextureNames& textures);

// The recipe's habit, then its size, stems and branches, and its leaf and flower sizes.
void ShapeBush(host::BaseContainer& data, const ShrubRecipe& recipe);

}  // namespace packpresets
