// The Redshift material builder both packs share: per pass a node material whose graph holds a material
// node fed by a texture sampler, a bump map and, for an alpha image, a sprite in front of the output,
// tagged onto the part's selection. The packs differ only in the look below.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/objects.h"
#include "material_parts.h"

namespace sylvanset {

struct RedshiftLook {
  // The material node's 10002, written when set.
  std::optional<double> baseWeight;
  // The material node's 10004 with the second-input flag.
  double secondWeight = 0.0;
  // The material node's 10006 and 10007 with the weights flag (both 0.0 without it).
  double weightA = 0.0;
  double weightB = 0.0;
  // The colour image feeds the bump map, or a texture sampler of the bump's own image does (read without
  // the pass number); with no bump image there is no bump map.
  BumpImage bump;
  double bumpScale = 0.0;  // the bump map's 10005
  // Each finished material goes through the host's material update (UpdateMaterial).
  bool updateMaterial = false;
};

// Builds `count` materials named "RS-" + image (+ "-" + pass for several; + "-" + timer stamp for a part
// that is no leaf part) in one undo step. A material whose graph cannot be found is still inserted and
// tagged. `outName` receives the name of the last material made.
void BuildRedshiftMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                            const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                            const RedshiftLook& look, std::string& outName);

}  // namespace sylvanset
