// Every image the generators module can name: the generators' icons and title images, the preset button
// pictures of the tree and the flower, and the textures their presets and the rock's materials button
// put on materials; and the emblem each generator's icon and title image show.
#pragma once

#include <vector>

#include "module_emblem.h"
#include "module_images.h"

namespace verdanix {

// Each file once, in the order the generators register.
sdk::ModuleImages VerdanixImages();
// One for each generator, in the order they register.
std::vector<sdk::ModuleEmblem> VerdanixEmblems();

}  // namespace verdanix
