// The shrub pack's material builders, one per render engine. Each makes the material of one plant part
// (inserted first in the object's document) and the texture tag that puts it on the part's selection,
// and writes the material's final name to `outName`. They take the tree pack's builder arguments with
// the bump image's name inserted after the alpha image's.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace sylvanset2 {

using PartMaterialBuilderFunction = void(host::BaseObject* object, std::int32_t count, std::string imageName,
                                         std::string alphaName, std::string bumpName, std::string partName,
                                         bool weights, bool secondInput, std::string& outName);
using PartMaterialBuilder = PartMaterialBuilderFunction*;

// Declared with the builders' type, so that none can drift from it.
PartMaterialBuilderFunction BuildStandardMaterial;
PartMaterialBuilderFunction BuildOctaneMaterial;
PartMaterialBuilderFunction BuildArnoldMaterial;
PartMaterialBuilderFunction BuildCoronaMaterial;
PartMaterialBuilderFunction BuildRedshiftMaterial;
PartMaterialBuilderFunction BuildVRayMaterial;

}  // namespace sylvanset2
