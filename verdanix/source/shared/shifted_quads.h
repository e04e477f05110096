// The quads of one instance repeated for a later instance of the same grid: every corner raised by the
// number of points laid before it. The tree's tubes and leaves and the flower's part instances append
// their quads this way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/objects.h"
#include "shared/staged_append.h"

namespace verdanix {

// The quad with every corner raised by `base`.
inline host::Polygon ShiftedQuad(const host::Polygon& quad, std::int32_t base) {
  return {quad.a + base, quad.b + base, quad.c + base, quad.d + base};
}

// Appends `quads` to `r_polygons` through `r_stage`, every one raised by `base`.
inline void AppendShiftedQuads(std::span<const host::Polygon> quads, std::int32_t base,
                               StagedAppend<host::Polygon>& r_stage, host::PolygonList& r_polygons) {
  constexpr std::size_t kPiece = StagedAppend<host::Polygon>::kCapacity;
  for (std::size_t first = 0; first < quads.size(); first += kPiece) {
    const std::size_t count = std::min(kPiece, quads.size() - first);
    host::Polygon* out = r_stage.Room(count, r_polygons);
    for (std::size_t q = 0; q < count; ++q) out[q] = ShiftedQuad(quads[first + q], base);
  }
}

}  // namespace verdanix
