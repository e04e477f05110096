// Every image the generators module can name: the four generators' icons and title images, the preset
// button pictures of the tree and the flower, and the textures their presets and the rock's materials
// button put on materials.
#pragma once

#include "module_images.h"

namespace verdanix {

// Each file once, in the order the generators register.
sdk::ModuleImages VerdanixImages();

}  // namespace verdanix
