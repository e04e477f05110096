// The flower's part materials and the preset images put on them and on the materials a user left with a
// placeholder name. Both act only while FLOWER_REPLACE_PART_TEXTURE_TAGS is on.
#pragma once

#include <optional>
#include <string>

#include "flower/flower_preset_buttons.h"
#include "host/objects.h"

namespace verdanix {

class Grass;

// Replaces every texture tag of the object by one UVW tag per part of the current build, each restricted
// to the part's selection and linking the part material of the document ("Qv_Grass", "Qv_Stem",
// "Qv_Blade", "Qv_Leaf", "Qv_Stigma", "Qv_Petal"). The six materials are made (mid grey) only when the
// object had no tag on a part selection and, unless FLOWER_IGNORE_EXISTING_MATERIALS is on, the document
// holds none of them. Evaluates the document first so that the parts are those of the current settings.
void CreateFlowerMaterials(Grass* flower, host::BaseObject* op);

// Part texture image `image` of a preset relative to the module folder.
std::string FlowerTexturePath(const std::string& image);
// Which of a preset's images a texture tag on `selection` shows; nothing for a selection of no part.
std::optional<FlowerTextureImage> FlowerPresetImageForSelection(const std::string& selection);
// For every texture tag on a part selection whose part material is known, puts the part's image (a file
// of the module's res/textures folder) on the tag's material when that is still named "Mat", "Mat." or
// "Nuovo", or is the part's own material ("Qv_Stem" for a stem tag, ...) showing no image or one of the
// module's textures. The images are for grass blades, stems (with branches and sepals), stem blades,
// leaves, stigma (with filaments and branch stigma) and petals (with branch petals). The part materials
// are the document's, so every flower linking them shows the images of the latest press.
void ApplyFlowerPresetTextures(Grass* flower, host::BaseObject* op, std::string grassImage, std::string stemImage,
                               std::string bladeImage, std::string leafImage, std::string stigmaImage,
                               std::string petalImage);

}  // namespace verdanix
