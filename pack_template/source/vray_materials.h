// The V-Ray material builder both packs share: per pass a material with bitmap shaders for the colour,
// the bump and the alpha image and, with the second-input flag, a two-sided material around it that the
// tag then carries. The packs differ only in the look below.
#pragma once

#include <cstdint>
#include <string>

#include "host/math.h"
#include "host/objects.h"
#include "material_parts.h"

namespace sylvanset {

struct VRayLook {
  // The material's 451657623 and 2035585782 with the weights flag.
  double weight = 0.0;
  host::Vector weightColour;
  // What the third bitmap shader (linked at 1668198367) reads: the colour image again, or a bump image of
  // its own (read without the pass number, and switched on with 2004 and linked at 4109 as well); with no
  // bump image the shader is dropped.
  BumpImage bump;
  double bumpAmount = 0.0;  // 959928724, written with the third shader
};

// Builds `count` materials named "VA-" + image (+ "-" + pass for several; + "-" + timer stamp for a part
// that is no leaf part), and with the second-input flag two-sided ones named "V2S-" + image (+ "-" +
// pass), in one undo step; a pass whose materials, tag or shaders cannot be had is skipped. `outName`
// receives the name of the last "VA-" material inserted.
void BuildVRayMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                        const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                        const VRayLook& look, std::string& outName);

}  // namespace sylvanset
