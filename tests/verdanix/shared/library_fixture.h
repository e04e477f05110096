// The set-up every generator's builder tests share: the geometry library's function table installed
// afresh and the noise library present, and the table forgotten again afterwards, so that a test that
// removes either leaves no trace in the next.
#pragma once

#include <gtest/gtest.h>

#include "host/noise.h"
#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"

namespace verdanix::testing {

// The geometry library's function table installed afresh and the noise library present. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE to stop when the table cannot be installed.
inline void InstallLibraries() {
  shapeworks::testing::ForgetShapeworksTable();
  ASSERT_TRUE(shapeworks::InstallShapeworks());
  host::SetNoiseLibraryAvailable(true);
}

class LibraryInstalledTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    ASSERT_NO_FATAL_FAILURE(InstallLibraries());
  }
  void TearDown() override {
    host::ResetRegistry();
    shapeworks::testing::ForgetShapeworksTable();
    host::SetNoiseLibraryAvailable(true);
  }
};

}  // namespace verdanix::testing
