// A leaf's colour image and its alpha image as one PNG whose alpha channel cuts the leaf out: every
// common reader honours an image's own alpha channel, where few read a separate greyscale mask.
#pragma once

#include <string>

#include "app_error.h"

namespace vxhost {

// Whether this build reads and writes image files (a build for a system without the image libraries
// names the colour and alpha images as they are instead).
bool CanMakeCutOutImages();

// The colour image (JPEG, TIFF or PNG; grey, RGB or RGBA, its own alpha dropped) as RGBA PNG bytes, the
// alpha channel taken from the alpha image's grey (white opaque, black cut out; an RGBA mask's grey
// times its alpha). An alpha image of another size is sampled at the nearest pixel. Each image is read
// once (see ReadImageFile). Fails naming an image: kExitInput when it cannot be read, kExitScene when it is
// no image the host takes, kExitRuntime when its pixels do not decode.
AppError MakeCutOutPng(const std::string& colourPath, const std::string& alphaPath, std::string& r_png);

}  // namespace vxhost
