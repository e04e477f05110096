// Shared set-up of the flower builder tests: the libraries installed (shared/library_fixture.h) and a
// reading of the built grids.
#pragma once

#include <gtest/gtest.h>

#include "flower/builder/part_block.h"
#include "host/array.h"
#include "verdanix/shared/library_fixture.h"

namespace verdanix::flower::testing {

class FlowerBuilderTest : public verdanix::testing::LibraryInstalledTest {};

// The mean of row `row` of instance `instance` of a block's grids in `points`.
inline host::Vector RowCentre(const host::PointList& points, const PartBlock& block, std::int64_t instance,
                              std::int32_t row) {
  host::Vector sum;
  const std::int64_t first = block.firstPoint + instance * block.PointsPerInstance() + row * block.columns;
  for (std::int32_t i = 0; i < block.columns; ++i) sum += points[first + i];
  return sum / static_cast<double>(block.columns);
}

}  // namespace verdanix::flower::testing
