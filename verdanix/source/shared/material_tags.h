// What the generators' texture-tag buttons and preset textures share: removing an object's texture tags,
// finding its own texture tags, recognising the names a user's fresh, untouched material carries, and putting an image on a material.
#pragma once

#include <string>

#include "host/material.h"
#include "host/objects.h"

namespace verdanix {

// Removes every texture tag of `op`, first to last; other tags stay.
void RemoveTextureTags(host::BaseObject& op);

// True when a texture tag of `op` is restricted to a selection for which `isOwnSelection` holds: the
// generator's own texture set-up is already there.
bool HasTextureTagOnOwnSelection(const host::BaseObject& op, bool (*isOwnSelection)(const std::string&));

// True for "Mat", "Mat." and "Nuovo", compared exactly: only such materials take a preset's images.
bool IsPlaceholderMaterialName(const std::string& name);

// Points the texture of the material's colour channel (when it has one) at `path`, resets the two
// texture settings 2009 and 2004 to 0, updates the material and tells it its channels changed.
void SetMaterialImage(host::BaseMaterial& material, const std::string& path);

}  // namespace verdanix
