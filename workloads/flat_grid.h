// A flat ground for tests and benchmarks: `cells` x `cells` quads over size x size in the XZ plane,
// facing +Y and centred on the origin.
#pragma once

#include <cstdint>
#include <memory>

#include "host/objects.h"

namespace testing_support {

inline std::unique_ptr<host::PolygonObject> FlatGrid(std::int32_t cells, double size) {
  auto grid = host::PolygonObject::Alloc((cells + 1) * (cells + 1), cells * cells);
  for (std::int32_t r = 0; r <= cells; ++r) {
    for (std::int32_t c = 0; c <= cells; ++c) {
      grid->Points()[r * (cells + 1) + c] = {size * (double(c) / cells - 0.5), 0.0, size * (double(r) / cells - 0.5)};
    }
  }
  for (std::int32_t r = 0; r < cells; ++r) {
    for (std::int32_t c = 0; c < cells; ++c) {
      const std::int32_t a = r * (cells + 1) + c;
      grid->Polygons()[r * cells + c] = {a, a + cells + 1, a + cells + 2, a + 1};
    }
  }
  return grid;
}

}  // namespace testing_support
