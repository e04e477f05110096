// The rock's materials button.
#pragma once

#include <cstdint>
#include <string>

#include "host/objects.h"
#include "rock/rock.h"

namespace verdanix {

// The materials button picks one of this many rock images, numbered from 1.
inline constexpr std::int32_t kRockImageCount = 20;
// Rock image `number` relative to the module folder.
std::string RockImage(std::int32_t number);

// Inside one undo step: without a texture tag named "rock" on the object, makes the material "Vx_Rock"
// (grey, image "rock1.jpg") and a "rock" tag with UVW projection linking it; otherwise gives every
// material named "Mat" or "Mat." that a "rock" tag links the next of the twenty rock images. Counts the
// press either way.
void PressRockMaterialsButton(Rock& rock, host::BaseObject& op);

}  // namespace verdanix
