// Shared set-up of the flower builder tests: the function table installed and the noise library present.
#pragma once

#include <gtest/gtest.h>

#include "grass/builder/part_block.h"
#include "host/array.h"
#include "host/noise.h"
#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"

namespace verdanix::flower::testing {

class FlowerBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
    shapeworks::InstallShapeworks();
    host::SetNoiseLibraryAvailable(true);
  }
  void TearDown() override {
    host::ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
  }
};

// The mean of row `row` of instance `instance` of a block's grids in `points`.
inline host::Vector RowCentre(const host::VectorArray& points, const PartBlock& block, std::int64_t instance,
                              std::int32_t row) {
  host::Vector sum;
  const std::int64_t first = block.firstPoint + instance * block.PointsPerInstance() + row * block.columns;
  for (std::int32_t i = 0; i < block.columns; ++i) sum += points[first + i];
  return sum / static_cast<double>(block.columns);
}

}  // namespace verdanix::flower::testing
