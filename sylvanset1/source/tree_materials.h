// The tree pack's material builders, one per render engine, all with the arguments of
// sylvanset::MaterialBuilder.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace sylvanset1 {

// The host's own materials (engine "Cinema 4D"): per pass a standard material showing the image in its
// colour and bump channels (and the alpha image in its alpha channel), tagged onto the part's selection.
void BuildStandardMaterial(host::BaseObject* object, std::int32_t count, std::string imageName, std::string alphaName,
                           std::string partName, bool weights, bool secondInput, std::string& outName);

}  // namespace sylvanset1
