// The tree's default materials and texture tags, and the species images put on the materials a user
// left with a placeholder name.
#pragma once

#include <string>

#include "host/objects.h"

namespace verdanix {

class Verdanix;

// Gives the object the materials "Trunk" and "Leaf" and texture tags for its "trunk", "branch" and
// "leaf1" selections, unless a texture tag already serves one of those selections.
void CreateTreeMaterials(Verdanix* tree, host::BaseObject* op);

// While TREE_PRESET_SETS_TEXTURES is on, puts the bark image on the materials of the "trunk" and
// "branch" tags and the leaf image on that of the "leaf1" tag, for materials still named "Mat", "Mat."
// or "Nuovo". The names are images in the module's res/textures folder.
// Texture image `image` of a preset relative to the module folder.
std::string TreeTextureImage(const std::string& image);
// The preset image a texture tag on `selection` shows: the leaf image on "leaf1", the bark image on
// "trunk" and "branch", none ("") elsewhere.
std::string TreePresetImageForSelection(const std::string& barkImage, const std::string& leafImage,
                                        const std::string& selection);
void ApplyTreePresetTextures(Verdanix* tree, host::BaseObject* op, std::string barkImage, std::string leafImage);

}  // namespace verdanix
