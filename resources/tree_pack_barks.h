// The tree pack's own copies of its bark images, each painted as the bark of the species the pack's table
// gives it to: a grey net of ridges for the ash, blocky furrows for the oaks, flaking scales for the
// pines and horse chestnuts, smooth grey for the fig and hornbeam, stringy strips for the cypress. Where
// the table gives one image to several species, the image is the bark they share best. The generator's
// and the shrub pack's images of the same numbers keep theirs.
#pragma once

#include <optional>

#include "colour.h"

namespace resources {

// The tree pack's bark of image `number` at (u, v) (u around the stem, v along it); nothing where the
// image keeps the painter's bark of its number.
std::optional<Rgb> TreePackBarkColour(int number, double u, double v);

}  // namespace resources
