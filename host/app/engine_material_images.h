// The images of a render engine's material, as the MTL names them: its colour, alpha and bump images and
// the bump's strength, read from where each engine keeps them (the image shaders its parameters link, or
// the nodes of its graph), so that a tree dressed for another renderer exports textured.
#pragma once

#include <optional>
#include <string>

#include "host/document.h"
#include "host/material.h"

namespace vxhost {

struct MaterialImages {
  std::string colour;
  std::string alpha;
  std::string bump;
  std::optional<double> bumpStrength;
};

// The images of `material` when it is a material of V-Ray (a two-sided one through its front material),
// Corona, Octane (a mix through its first material) or Redshift; nothing for other materials.
MaterialImages EngineMaterialImages(const host::BaseMaterial& material, const host::BaseDocument& document);

}  // namespace vxhost
