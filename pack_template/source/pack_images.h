// The images of a pack's command and dialog, and where its textures lie, relative to the module folder.
#pragma once

#include <string>

#include "module_images.h"
#include "pack_definition.h"

namespace sylvanset {

// The command's icon, the dialog's title image and every page's thumbnails.
sdk::ModuleImages PackDialogImages(const PackDefinition& pack);
// The file of texture image `name` (no extension) relative to the module folder.
std::string PackTextureImage(const std::string& name);

}  // namespace sylvanset
