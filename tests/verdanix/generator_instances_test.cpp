// Every generator of the module's list takes its instance from host memory: without that memory there is
// neither an instance nor an object, and an instance whose arrays never grew holds nothing else to free.
#include <gtest/gtest.h>

#include "generators.h"
#include "host/allocator.h"
#include "host/plugin_objects.h"
#include "verdanix/shared/registered_generator.h"

namespace verdanix {
namespace {

class GeneratorInstances : public ::testing::Test {
 protected:
  void TearDown() override {
    host::FailNextAllocations(0);
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }
  static void Register(const GeneratorRegistration& r) {
    testing::RegisterGenerator(r.pluginId, r.displayName, r.infoFlags, r.allocator, r.descriptionName);
  }
};

TEST_F(GeneratorInstances, WithoutHostMemoryThereIsNoInstanceAndNoObject) {
  for (const GeneratorRecord* generator : Generators()) {
    const GeneratorRegistration& r = generator->registration;
    SCOPED_TRACE(r.displayName);
    ASSERT_NO_FATAL_FAILURE(Register(r));
    host::FailNextAllocations(1);
    EXPECT_EQ(r.allocator(), nullptr);
    host::FailNextAllocations(1);
    EXPECT_EQ(host::AllocObject(r.pluginId), nullptr);
    host::FailNextAllocations(0);
    EXPECT_NE(host::AllocObject(r.pluginId), nullptr) << "with the memory back the object is made";
  }
}

TEST_F(GeneratorInstances, DestroyingAnInstanceWhoseArraysNeverGrewFreesOnlyItself) {
  for (const GeneratorRecord* generator : Generators()) {
    const GeneratorRegistration& r = generator->registration;
    SCOPED_TRACE(r.displayName);
    const host::AllocatorStats before = host::GetAllocatorStats();
    host::NodeData* instance = r.allocator();
    ASSERT_NE(instance, nullptr);
    instance->Destroy(host::HOST_DESTROY_FREE_MEMORY);
    EXPECT_EQ(host::GetAllocatorStats().frees - before.frees, 1);
    EXPECT_EQ(host::GetAllocatorStats().live, before.live);
  }
}

}  // namespace
}  // namespace verdanix
