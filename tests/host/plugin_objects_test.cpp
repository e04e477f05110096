/*
 * Puts plug-in objects through registration, allocation, copying, parameter access and
 * destruction, using two small plug-ins that differ in whether they accept their defaults. The
 * fixture registers both afresh before each test; a test then makes an object by id or name and
 * reaches the plug-in's own instance through GetNodeDataAs. Values live in the object's container,
 * while the instance holds only its private state, and the tests check which of the two answers,
 * changes or is copied. The registry and the allocator's counters outlast a test, so the fixture
 * resets the registry and memory tests compare with a reading taken at their start.
 */
#include "host/plugin_objects.h"

#include <gtest/gtest.h>

#include <new>

#include "host/allocator.h"
#include "host/registry.h"
#include "host/tags.h"
#include "support/host_instance.h"

namespace host {
namespace {

constexpr std::int32_t kProbeId = 990001;
constexpr std::int32_t kRefusingId = 990002;
constexpr std::int32_t kAnsweredId = 77;

// A plug-in instance that counts its defaults runs and keeps one piece of instance state.
class Probe : public ObjectData {
 public:
  static NodeData* Alloc() { return vxtest::AllocInHostMemory<Probe>(); }
  bool InitDefaults(BaseObject* op) override {
    ++initRuns;
    op->Data().SetInt32(1, 42);
    return true;
  }
  // Answers one id itself, then still hands the call to the base method, which has to respect the
  // answered flag and leave the value as it is.
  bool GetParameter(BaseObject* op, const DescId& id, ParamValue& value, std::int32_t& flags) override {
    if (id.id == kAnsweredId) {
      value.SetFloat(0.5);
      flags |= HOST_PARAM_FLAG_ANSWERED;
    }
    return ObjectData::GetParameter(op, id, value, flags);
  }
  int initRuns = 0;
  int buttonState = 0;
};

// Its refusal comes after the instance has been allocated, so the host must free that instance
// itself before it returns null.
class Refusing : public ObjectData {
 public:
  static NodeData* Alloc() { return vxtest::AllocInHostMemory<Refusing>(); }
  bool InitDefaults(BaseObject*) override { return false; }
};

class PluginObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRegistry();
    ASSERT_TRUE(
        RegisterObjectPlugin(kProbeId, "Probe", HOST_OBJECT_GENERATOR, &Probe::Alloc, "oProbe", nullptr, 0));
    ASSERT_TRUE(RegisterObjectPlugin(kRefusingId, "Refusing", 0, &Refusing::Alloc, "oRefusing", nullptr, 0));
  }
  void TearDown() override {
    ResetRegistry();
    // Clears a failure that a test armed but did not use up, which would otherwise hit the next
    // test's first allocation.
    FailNextAllocations(0);
  }
};

TEST_F(PluginObjects, AllocationRunsTheAllocatorAndTheInitialiser) {
  for (const auto& object : {AllocObject(kProbeId), AllocObjectByName("Probe")}) {
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetType(), kProbeId);
    EXPECT_EQ(object->GetName(), "Probe");  // named after its plug-in, as a new object in the host is
    EXPECT_EQ(object->Data().GetInt32(1), 42);
    ASSERT_NE(GetNodeDataAs<Probe>(*object), nullptr);
    EXPECT_EQ(GetNodeDataAs<Probe>(*object)->initRuns, 1);
  }
}

TEST_F(PluginObjects, NothingComesOfAnUnknownPluginAFailedAllocatorOrInitialiser) {
  EXPECT_EQ(AllocObject(12345), nullptr);
  EXPECT_EQ(AllocObjectByName("Nobody"), nullptr);
  EXPECT_EQ(AllocObject(kRefusingId), nullptr);
  FailNextAllocations(1);
  EXPECT_EQ(AllocObject(kProbeId), nullptr);
}

TEST_F(PluginObjects, AnObjectIsMadeByItsNameWhenAPlugInOfAnotherTypeSharesIt) {
  // Drops the fixture's registrations because order matters here: 990010 must come first to be
  // what a search of any type finds.
  ResetRegistry();
  ASSERT_TRUE(RegisterStandInPlugin(990010, "Probe"));
  ASSERT_TRUE(RegisterObjectPlugin(kProbeId, "Probe", HOST_OBJECT_GENERATOR, &Probe::Alloc, "oProbe", nullptr, 0));
  // Were this later record chosen for the name, its refusing initialiser would make the creation
  // below return null.
  ASSERT_TRUE(RegisterObjectPlugin(990011, "Probe", 0, &Refusing::Alloc, "oRefusing", nullptr, 0));
  EXPECT_EQ(FindPluginByName("Probe", HOST_PLUGIN_TYPE_ANY)->id, 990010);
  EXPECT_EQ(FindPluginByName("Probe", HOST_PLUGIN_TYPE_OBJECT)->id, kProbeId);
  EXPECT_EQ(FindPluginByName("probe", HOST_PLUGIN_TYPE_ANY), nullptr);
  const auto object = AllocObjectByName("Probe");
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetType(), kProbeId);
}

TEST_F(PluginObjects, InstanceMemoryReturnsToTheHost) {
  const AllocatorStats before = GetAllocatorStats();
  { auto object = AllocObject(kProbeId); }
  { auto object = AllocObject(kRefusingId); }
  EXPECT_EQ(GetAllocatorStats().live, before.live);
  // One allocation for each instance; the refused one counts too, since it existed before its
  // defaults were run.
  EXPECT_EQ(GetAllocatorStats().allocations - before.allocations, 2);
}

TEST_F(PluginObjects, ACopyGetsAFreshInstanceAndCopiesTheRest) {
  auto source = AllocObject(kProbeId);
  source->SetName("tree");
  source->Data().SetFloat(2, 1.5);
  GetNodeDataAs<Probe>(*source)->buttonState = 9;
  MakePhongTag(*source);
  source->InsertTag(std::make_unique<BaseTag>(5616));
  source->InsertUnderLast(std::make_unique<BaseObject>(HOST_NULL_OBJECT))->SetName("child");

  auto copy = CopyObject(*source);
  ASSERT_NE(copy, nullptr);
  Probe* instance = GetNodeDataAs<Probe>(*copy);
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, GetNodeDataAs<Probe>(*source));
  // The 9 set on the source stays behind, and zero runs show that a copy does not initialise its
  // defaults again: its 42 arrives with the copied container.
  EXPECT_EQ(instance->buttonState, 0);
  EXPECT_EQ(instance->initRuns, 0);
  EXPECT_EQ(copy->GetName(), "tree");
  EXPECT_EQ(copy->Data(), source->Data());
  ASSERT_EQ(copy->Tags().size(), 2u);
  // The phong tag was added first yet stands second: InsertTag puts a new tag in front, and the
  // copy keeps that order.
  EXPECT_EQ(copy->Tags()[0]->GetType(), 5616);
  EXPECT_EQ(copy->Tags()[1]->GetType(), HOST_PHONG_TAG);
  ASSERT_NE(copy->GetDown(), nullptr);
  EXPECT_EQ(copy->GetDown()->GetName(), "child");
  EXPECT_NE(copy->Serial(), source->Serial());
}

TEST_F(PluginObjects, DefaultGetParameterKeepsAnAnsweredValue) {
  auto object = AllocObject(kProbeId);
  // Stores a rival value under the answered id, so a base method that ignored the flag would
  // return 3 instead of 0.5.
  object->Data().SetInt32(kAnsweredId, 3);
  ParamValue value;
  ASSERT_TRUE(GetObjectParameter(*object, {kAnsweredId, 0, 0}, value));
  EXPECT_EQ(value.Type(), ValueType::Float);
  EXPECT_EQ(value.GetFloat(), 0.5);
  ASSERT_TRUE(GetObjectParameter(*object, {1, 0, 0}, value));
  EXPECT_EQ(value.Type(), ValueType::Int32);
  EXPECT_EQ(value.GetInt32(), 42);
  ASSERT_TRUE(GetObjectParameter(*object, {999, 0, 0}, value));
  // An id without an entry still succeeds, but the 42 left in value by the previous call must be
  // cleared.
  EXPECT_TRUE(value.Empty());
}

TEST_F(PluginObjects, DefaultSetParameterWritesTheContainerAndMarksAChange) {
  auto object = AllocObject(kProbeId);
  const std::uint32_t before = object->Data().ChangeCount();
  ParamValue value;
  value.SetInt32(1);
  ASSERT_TRUE(SetObjectParameter(*object, {5, 0, 0}, value));
  EXPECT_EQ(object->Data().GetInt32(5), 1);
  EXPECT_GT(object->Data().ChangeCount(), before);
  const std::uint32_t after = object->Data().ChangeCount();
  ASSERT_TRUE(SetObjectParameter(*object, {5, 0, 0}, value));
  // Writing an equal value again is no change, so the count stands still.
  EXPECT_EQ(object->Data().ChangeCount(), after);
  EXPECT_TRUE(IsObjectParameterEnabled(*object, {5, 0, 0}));
}

TEST_F(PluginObjects, TheDeletingDestructorFreesOnlyWhenAsked) {
  const AllocatorStats before = GetAllocatorStats();
  NodeData* kept = Probe::Alloc();
  // Takes the address of the whole object, which is what Free needs, while the object still lives:
  // the cast reads its run-time type and cannot follow Destroy.
  void* storage = dynamic_cast<void*>(kept);
  kept->Destroy(0);
  EXPECT_EQ(GetAllocatorStats().live, before.live + 1);
  Free(storage);
  Probe::Alloc()->Destroy(HOST_DESTROY_FREE_MEMORY);
  EXPECT_EQ(GetAllocatorStats().live, before.live);
}

}  // namespace
}  // namespace host
