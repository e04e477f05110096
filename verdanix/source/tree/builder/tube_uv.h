// Texture coordinates of one quad of a tube (trunk or branch): U around the tube from 1 downwards, V
// along it scaled by a growth value, with the flips and the U/V swap of the tube's settings.
#pragma once

#include <cstdint>

#include "host/uvw_tag.h"
#include "tree/builder/mesh_settings.h"

namespace verdanix {

// The quad of row `row` (of `rowCount` rows) and side `side` (of `sides`), corners in polygon order.
host::UVWPolygon TubeQuadUv(const TubeUvSettings& uv, std::int32_t row, std::int32_t rowCount, std::int32_t side,
                            std::int32_t sides, double growth);

}  // namespace verdanix
