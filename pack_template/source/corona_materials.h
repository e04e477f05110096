// The Corona material builder both packs share: per pass a material with bitmap shaders for colour, bump,
// a second input and alpha, tagged onto the part's selection. The packs differ only in the look below.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"
#include "material_parts.h"

namespace sylvanset {

struct CoronaLook {
  // Whether the second-input flag switches the second shader on (4102, 4401).
  bool secondInputUsed = true;
  // The values 4511 and 4502 with the weights flag.
  double weight4511 = 0.0;
  double weight4502 = 0.0;
  // An own bump image is read without the pass number. With no bump image the bump shader stays in the
  // material, unread and unlinked.
  BumpImage bump;
  double bumpStrength = 0.0;  // 4850
  // Each finished material goes through the host's material update (UpdateMaterial).
  bool updateMaterial = false;
};

// Builds `count` materials named "COR-" + image (+ "-" + pass for several; + "-" + timer stamp for a part
// that is no leaf part) in one undo step; a pass whose material, tag or shaders cannot be had is skipped.
// `outName` receives the name of the last material inserted.
void BuildCoronaMaterials(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                          const std::string& alphaName, const std::string& partName, bool weights, bool secondInput,
                          const CoronaLook& look, std::string& outName);

}  // namespace sylvanset
