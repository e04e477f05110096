#pragma once

#include "host/noise.h"
#include "install.h"
#include "shapeworks_client.h"
#include "verdanix/flower/flower_fixture.h"
#include "verdanix/shared/library_fixture.h"

namespace verdanix {

// A flower fixture with the geometry library's function table installed and the host's batched noise on,
// as every flower digest was pinned.
class FlowerDigestFixture : public FlowerFixture {
 protected:
  void SetUp() override {
    FlowerFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::InstallLibraries());
  }
  void TearDown() override {
    shapeworks::testing::ForgetShapeworksTable();
    FlowerFixture::TearDown();
  }
};

}  // namespace verdanix
