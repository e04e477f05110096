// Every image the tree pack can name: its command's icon, its dialog's title and thumbnails, and the
// bark, leaf (by season and leaf-material count) and alpha images its material command builds from.
#pragma once

#include "module_images.h"

namespace sylvanset1 {

sdk::ModuleImages TreePackImages();

}  // namespace sylvanset1
