// Octane materials as both packs build them: per pass a diffuse ("OctD-") material and, with the weights
// flag, a glossy ("OctG-") material and a mix material that combines them, their image slots fed by
// Octane image textures. What the packs choose differently comes in as a look.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace sylvanset {

struct OctaneMaterialLook {
  // The image of the bump slots, numbered per pass like the colour image; empty leaves both bump slots
  // unlinked.
  std::string bumpName;
  // Slot 2555 of the diffuse material shows the colour image a second time.
  bool linkSecondInput = false;
  // The glossy material's values 2523 and 2532.
  double glossy2523 = 0.0;
  double glossy2532 = 0.0;
  // Each pass's materials get the host's material update and the update message, and the host refreshes
  // once more after the last pass.
  bool refreshMaterials = false;
};

void BuildOctanePasses(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                       const std::string& alphaName, const std::string& partName, bool weights,
                       const OctaneMaterialLook& look, std::string& outName);

}  // namespace sylvanset
