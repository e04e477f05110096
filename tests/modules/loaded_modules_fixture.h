// A test fixture with the modules loaded from the plug-in folder, as a user's host program loads them,
// and a document to build in. `Base` is ::testing::Test or a parameterised test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/document.h"
#include "host/modules.h"
#include "host/registry.h"

namespace verdanix::testing {

template <class Base = ::testing::Test>
class LoadedModules : public Base {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    ASSERT_TRUE(modules_.LoadFolder(VX_PLUGIN_DIR).empty());
  }
  void TearDown() override {
    document_.reset();
    modules_.UnloadAll();
    host::ResetRegistry();
  }

  host::ModuleSet modules_;
  std::unique_ptr<host::BaseDocument> document_ = std::make_unique<host::BaseDocument>();
};

}  // namespace verdanix::testing
