// The leaf colours of the shrub pack's plants whose leaves are not green: for a leaf number only the
// shrub pack names, the colour its plant's leaves show (the painter's veins and mottle go over it).
#pragma once

#include <optional>

#include "colour.h"

namespace resources {

// The leaf colour of `number`, or nothing where the leaf takes the painter's green.
std::optional<Rgb> ShrubLeafColour(int number);

}  // namespace resources
