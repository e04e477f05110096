// A host with the flower generator registered and its description resource loaded, without the module.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flower/grass.h"
#include "host/data_types.h"
#include "host/description.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "verdanix/shared/registered_generator.h"

namespace verdanix {

// The registry and the description resources outlive a single test, so SetUp fills them and
// TearDown empties them.
class FlowerFixture : public ::testing::Test {
 protected:
  // A fatal failure in the registration returns from here, and the test body is then not run.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(testing::RegisterGenerator(ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR,
                                                       &Grass::Alloc, "ograss"));
  }
  // Clears any allocation failure a test ordered but did not use up, so the next test does not
  // inherit it.
  void TearDown() override {
    host::FailNextCustomDataAllocations(0);
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }

  // The caller owns the object until it hands it to a document.
  static std::unique_ptr<host::BaseObject> NewFlower() { return host::AllocObject(ID_FLOWER_OBJECT); }
  // Points into the flower's own node data, so it is valid no longer than the flower.
  static Grass* Instance(const host::BaseObject& flower) { return host::GetNodeDataAs<Grass>(flower); }
};

}  // namespace verdanix
