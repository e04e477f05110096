// ApplyPartMaterials: dresses a flower generator part by part. Each of the eleven plant parts with a
// texture either gets a new material from the engine's builder (which tags it onto the part itself) or,
// when it shares, a texture tag linking the material an earlier part got in the same run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/document.h"
#include "host/objects.h"
#include "part_sharing.h"
#include "shrub_part_materials.h"
#include "shrub_preset_table.h"

namespace sylvanset2 {

// The names of the materials built in one run, one per plant part, indexed like the part's texture.
inline constexpr std::size_t kPlantPartCount = kLeafAlphaTexture;
using MaterialNameSlots = std::array<std::string, kPlantPartCount>;

// The parts in the order they are treated: grass1, stem, branch, leaf, blade, stigma, sepal, petal,
// branchPetal, branchStigma, filament. The tags the applier makes go on `tagObject` (recorded in the open
// undo step); the builder gets `builderObject`. A part with an empty texture, or one that shares a
// material that is not in the document, gets nothing.
void ApplyPartMaterials(PartMaterialBuilder builder, host::BaseObject& tagObject, host::BaseObject* builderObject,
                        host::BaseDocument& document, ShrubTextureNames textures, MaterialNameSlots slots,
                        const SharingFlags& flags);

// The builder of engine 0 to 5 in the engine combo's order; nullptr for any other value.
PartMaterialBuilder PartBuilderOfEngine(std::int32_t engine);

}  // namespace sylvanset2
