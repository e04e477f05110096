// The host's own materials (engine "Cinema 4D") as both packs build them: per pass one standard material
// showing the colour image (and the alpha image), tagged onto the part's selection. What the packs choose
// differently comes in as a look.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"

namespace sylvanset {

struct StandardMaterialLook {
  // The bump channel's image; empty leaves the bump channel and its strength as the new material has them.
  std::string bumpName;
  // With several passes the bump image is numbered per pass like the colour image; otherwise one file
  // serves every pass.
  bool bumpPerPass = false;
  double bumpStrength = 0.0;
  // The reflection the weights flag switches on.
  double reflection = 0.0;
  // Each material gets the host's material update and the update message once it is inserted.
  bool refreshMaterials = false;
};

void BuildStandardPasses(host::BaseObject* object, std::int32_t count, const std::string& imageName,
                         const std::string& alphaName, const std::string& partName, bool weights,
                         const StandardMaterialLook& look, std::string& outName);

}  // namespace sylvanset
