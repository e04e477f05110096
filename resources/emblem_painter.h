// Icons and title images: a plug-in's emblem (a tree, a flower, scattered stones, a rock, a stand of
// trees, a bush) on a coloured ground; a title image is a wide band of the emblem repeated.
#pragma once

#include <cstdint>

#include "image_files/image.h"

namespace resources {

enum class Emblem { kTree, kFlower, kScatter, kRock, kTreeStand, kBush };

inline constexpr int kIconSize = 64;
inline constexpr int kTitleWidth = 480;
inline constexpr int kTitleHeight = 72;

// RGBA, transparent around a rounded square.
image_files::Image PaintIcon(Emblem emblem);
// RGB, `channels` 3, or RGBA with an opaque alpha for a TIFF, `channels` 4.
image_files::Image PaintTitle(Emblem emblem, int channels);

}  // namespace resources
