// A bitmap-button gadget that shows one image of the pack's thumbnail folder.
#pragma once

#include <cstdint>
#include <string>

#include "host/dialog.h"

namespace sylvanset {

// Adds bitmap button `id` (border drawn when `border` is not 0) and shows `imageFile` of the thumbnail
// folder on it when the image loads; `tooltip`, when not empty, is what the host shows while the pointer
// rests on it (a preset button names its preset file). True always: a missing image leaves the button
// without one.
bool AddThumbnailButton(host::GeDialog& dialog, std::int32_t id, const std::string& imageFile, std::int32_t border,
                        const std::string& tooltip = {});

}  // namespace sylvanset
