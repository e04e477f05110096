// Icons and title images: a plug-in's emblem (its figure, a tree, a flower, scattered stones, a rock, a
// stand of trees or a bush, in its colour) on its coloured ground; a title image is a wide band of the
// emblem repeated. The modules name their plug-ins' emblems (`sdk::Emblem`).
#pragma once

#include <cstdint>

#include "image_files/image.h"
#include "module_emblem.h"

namespace resources {

inline constexpr int kIconSize = 64;
inline constexpr int kTitleWidth = 480;
inline constexpr int kTitleHeight = 72;

// RGBA, transparent around a rounded square.
image_files::Image PaintIcon(const sdk::Emblem& emblem);
// RGB, `channels` 3, or RGBA with an opaque alpha for a TIFF, `channels` 4.
image_files::Image PaintTitle(const sdk::Emblem& emblem, int channels);

}  // namespace resources
