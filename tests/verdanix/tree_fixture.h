// A host with the tree generator registered and its description resource loaded, without the module.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/description.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "tree/verdanix.h"

namespace verdanix {

class TreeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetRegistry();
    host::ResetDescriptionResources();
    ASSERT_TRUE(host::RegisterObjectPlugin(ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR,
                                           &Verdanix::Alloc, "oVerdanix", nullptr, 0));
    host::Description resource;
    std::string error;
    ASSERT_TRUE(host::ReadDescriptionFile(
        std::string(VX_PLUGIN_DIR) + "/verdanix/res/description/oVerdanix.res", resource, error))
        << error;
    host::RegisterDescriptionResource(resource);
  }
  void TearDown() override {
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }

  static std::unique_ptr<host::BaseObject> NewTree() { return host::AllocObject(ID_TREE_OBJECT); }
  static Verdanix* Instance(const host::BaseObject& tree) { return host::GetNodeDataAs<Verdanix>(tree); }
};

}  // namespace verdanix
