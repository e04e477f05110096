// The Arnold material builder both packs share: per pass a node material whose graph holds a surface fed
// by the part's image, a bump and an alpha image node, tagged onto the part's selection. The packs differ
// only in the look below.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"
#include "material_parts.h"

namespace sylvanset {

struct ArnoldLook {
  // With the second-input flag: the surface input the image feeds a second time, the weight written with
  // it, and whether the surface's colour 276268506 is set to white as well.
  std::int32_t secondInput = 0;
  std::int32_t secondWeightParameter = 0;
  double secondWeight = 0.0;
  bool secondInputWhite = false;
  // The surface's weights 1046994997 and 1876347704 with the weights flag (both 0.0 without it).
  double weightA = 0.0;
  double weightB = 0.0;
  // An own bump image is read with the pass number, like the colour image.
  BumpImage bump;
  double bumpHeight = 0.0;
  // The image and bump nodes get their output port before their shader type (after it otherwise).
  bool portBeforeType = false;
  // Each finished material goes through the host's material update (UpdateMaterial).
  bool updateMaterial = false;
};

// Builds `count` materials named "ARN-" + image (+ "-" + pass for several; + "-" + timer stamp for a part
// that is no leaf part) in one undo step; a graph that cannot be built ends the call, keeping the passes
// made before. `outName` receives the name of the last material inserted.
void BuildArnoldMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                          const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                          const ArnoldLook& look, std::string& outName);

}  // namespace sylvanset
