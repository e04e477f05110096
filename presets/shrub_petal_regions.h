// Some petal images serve plants whose flowers differ in colour. Such an image is painted in four
// quadrants, one for each plant's flowers, and each of those plants' petal texture coordinates take half
// the image's width and half its length, their signs choosing the quadrant: across, sign off the left half
// and on the right; along, sign off the lower half (the petal's base at the image's lower edge) and on the
// upper (its base at the upper edge).
#pragma once

#include <span>
#include <string_view>

#include "shrub_details.h"

namespace packpresets {

// Every shrub whose petals take a quadrant of a shared image, once.
std::span<const ShrubDetailRow> ShrubPetalRegionRows();
// The texture coordinate settings of the shrub whose preset file is `file`; none for a shrub whose petal
// images are its own.
std::span<const ShrubSetting> ShrubPetalRegion(std::string_view file);

}  // namespace packpresets
