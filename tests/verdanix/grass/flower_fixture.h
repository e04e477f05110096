// A host with the flower generator registered and its description resource loaded, without the module.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grass/grass.h"
#include "host/data_types.h"
#include "host/description.h"
#include "host/plugin_objects.h"
#include "host/registry.h"

namespace verdanix {

// Registers the flower generator and its description afresh for each test, clearing both
// registries before and after so that nothing carries over. Tests create objects through the host,
// then reach the generator's data behind them. The caller owns the object; the instance pointer is
// borrowed from it and must not outlive it.
class FlowerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    host::ResetDescriptionResources();
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR, &Grass::Alloc,
                                           "ograss", nullptr, 0));
    host::Description resource;
    std::string error;
    ASSERT_TRUE(
        host::ReadDescriptionFile(std::string(VX_PLUGIN_DIR) + "/verdanix/res/description/ograss.res", resource, error))
        << error;
    host::RegisterDescriptionResource(resource);
  }
  void TearDown() override {
    // Cancels allocation failures a test requested but did not use up, which would otherwise
    // strike the next test.
    host::FailNextCustomDataAllocations(0);
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }

  static std::unique_ptr<host::BaseObject> NewFlower() { return host::AllocObject(ID_FLOWER_OBJECT); }
  static Grass* Instance(const host::BaseObject& flower) { return host::GetNodeDataAs<Grass>(flower); }
};

}  // namespace verdanix
