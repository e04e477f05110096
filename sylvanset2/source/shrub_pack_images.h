// Every image the shrub pack can name: its command's icon, its dialog's title and thumbnails, and the
// part, leaf alpha and bump images its material command builds from.
#pragma once

#include "module_images.h"

namespace sylvanset2 {

sdk::ModuleImages ShrubPackImages();

}  // namespace sylvanset2
