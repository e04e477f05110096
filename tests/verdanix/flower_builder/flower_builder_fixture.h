// Shared set-up of the flower builder tests: the function table installed and the noise library present.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace verdanix::flower::testing
