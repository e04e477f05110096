// Materials a scene makes, and the texture tags that give them to its objects: a generator's preset press
// puts its images on the materials its texture tags link when they carry a placeholder name ("Mat",
// "Mat.", "Nuovo"), so a scene that gives a tree such materials gets the preset's textures.
//
//   "materials": [
//     {"name": "Mat"},                                       a placeholder the preset press fills
//     {"name": "Bark", "image": "textures/bark.jpg"}         an image of its own, relative to the scene file
//   ],
//   "objects": [
//     {"type": "Verdanix", "name": "Oak",
//      "textures": [{"material": "Bark", "selection": "trunk"}, {"material": {"name": "Mat"}, "selection": "leaf1"}]}
//   ]
//
// The names of the "materials" list are unique in the scene; a texture tag names one of them, or makes a
// material of its own in the same form (several trees can then each have their own placeholders). A tag
// with a "selection" gives its material to the faces of that polygon selection (by name), one without it
// to the rest of the object.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app_error.h"
#include "host/document.h"
#include "host/material.h"

namespace vxhost {

using SceneMaterials = std::map<std::string, host::BaseMaterial*>;

// Makes the standard materials of the "materials" list in `document`, in the list's order; an image
// path is taken relative to `folder`, the scene file's.
AppError ReadSceneMaterials(const nlohmann::json& materials, const std::string& folder, host::BaseDocument& document,
                            const std::string& where, SceneMaterials& r_byName);

// Puts the texture tags of a scene object's "textures" list on `object`, in the list's order; the
// materials they make go into `document`.
AppError ReadSceneTextureTags(const nlohmann::json& textures, const SceneMaterials& materials, const std::string& folder,
                              host::BaseDocument& document, host::BaseObject& object, const std::string& where);

}  // namespace vxhost
