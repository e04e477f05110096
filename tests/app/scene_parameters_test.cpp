/*
 * Applies JSON parameters to a registered object and checks what lands in its container, or which
 * error comes back. The fixture describes one parameter of each tested type and passes a single
 * description object to every call, so entries left by one call are there when the next begins.
 * The last test relies on this by alternating between two objects with different descriptions.
 */
#include "scene_parameters.h"

#include <gtest/gtest.h>

#include <new>

#include "host/allocator.h"
#include "host/inexclude.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "support/host_instance.h"

namespace vxhost {
namespace {

constexpr std::int32_t kSettingsId = 990301;

class Settings : public host::ObjectData {
 public:
  static host::NodeData* Alloc() { return vxtest::AllocInHostMemory<Settings>(); }
};

// The limits are passed as text, as in "0" and "10" for HEIGHT.
host::DescEntry Entry(std::int32_t id, const char* name, host::DescType type, const char* min = "",
                      const char* max = "") {
  host::DescEntry e;
  e.id = {id};
  e.name = name;
  e.type = type;
  e.min = min;
  e.max = max;
  return e;
}

class SceneParameters : public ::testing::Test {
 protected:
  // The registry is cleared first so that nothing registered earlier can clash. The name oSettings
  // ties the description to the plugin, so it must be the same in both registrations.
  void SetUp() override {
    host::ResetRegistry();
    host::Description description("oSettings");
    description.AddEntry(Entry(1, "HEIGHT", host::DescType::Float, "0", "10"));
    description.AddEntry(Entry(2, "COUNT", host::DescType::Int32, "1", "5"));
    description.AddEntry(Entry(3, "ON", host::DescType::Bool));
    description.AddEntry(Entry(4, "OFFSET", host::DescType::Vector));
    description.AddEntry(Entry(5, "TARGET", host::DescType::Link));
    description.AddEntry(Entry(6, "TARGETS", host::DescType::InExclude));
    host::RegisterDescriptionResource(description);
    ASSERT_TRUE(host::RegisterObjectPlugin(kSettingsId, "Settings", 0, &Settings::Alloc, "oSettings", nullptr, 0));
    object_ = host::AllocObject(kSettingsId);
    ASSERT_NE(object_, nullptr);
    // The map only points at the fixture's own member, which lives as long as the map does.
    names_["Other"] = &other_;
  }
  // The object goes before the registrations it was made from.
  void TearDown() override {
    object_.reset();
    host::ResetRegistry();
    host::ResetDescriptionResources();
  }
  // The "s" is the path that error messages start with, as in s.parameters.HEIGHT.
  AppError Apply(const std::string& parameters) {
    return ApplySceneParameters(*object_, nlohmann::json::parse(parameters), names_, "s", description_);
  }

  std::unique_ptr<host::BaseObject> object_;
  host::BaseObject other_{host::HOST_NULL_OBJECT};
  std::map<std::string, host::BaseObject*> names_;
  host::Description description_;  // one for every call, as a scene's objects share one
};

TEST_F(SceneParameters, ValuesWithinTheirTypeAndLimitsAreWritten) {
  // HEIGHT and COUNT sit exactly on their upper limits, which shows that the limits are inclusive.
  // The key "2" reaches COUNT by its id instead of its name.
  ASSERT_FALSE(Apply(R"({"HEIGHT": 10, "2": 5, "ON": true, "OFFSET": [1, 2, 3], "TARGET": "Other",
                         "TARGETS": ["Other", "Other"]})")
                   .Failed());
  const host::BaseContainer& data = object_->Data();
  EXPECT_EQ(data.GetFloat(1), 10.0);
  EXPECT_EQ(data.GetInt32(2), 5);
  EXPECT_TRUE(data.GetBool(3));
  EXPECT_EQ(data.GetVector(4), (host::Vector{1, 2, 3}));
  EXPECT_EQ(data.GetLink(5), other_.AsLink());
  const auto* list = static_cast<const host::InExcludeData*>(data.GetCustomData(6, host::ID_HOST_INEXCLUDE_DATA));
  ASSERT_NE(list, nullptr);
  // The same object named twice stays in the list twice.
  EXPECT_EQ(list->Count(), 2);
}

TEST_F(SceneParameters, ValuesOutsideTheirTypeOrLimitsAreRefusedUnwritten) {
  // Each message is searched for as a part of the error, so most cases leave out the leading path.
  // The value 10.000000000000002 is the next double above 10: the limit has no tolerance, and the
  // message prints enough digits to tell the two apart.
  const struct {
    std::string parameters;
    std::string message;
  } cases[] = {
      {R"({"HEIGHT": 10.5})", "s.parameters.HEIGHT: 10.5 is outside the limits 0 .. 10 of HEIGHT"},
      {R"({"HEIGHT": -1})", ": -1 is outside the limits 0 .. 10 of HEIGHT"},
      {R"({"HEIGHT": 1e300})", ": 1e+300 is outside the limits 0 .. 10 of HEIGHT"},
      {R"({"HEIGHT": 10.000000000000002})", ": 10.000000000000002 is outside the limits 0 .. 10 of HEIGHT"},
      {R"({"COUNT": 0})", ": 0 is outside the limits 1 .. 5 of COUNT"},
      {R"({"COUNT": 2147483647})", ": 2147483647 is outside the limits 1 .. 5 of COUNT"},
      {R"({"COUNT": -2147483648})", ": -2147483648 is outside the limits 1 .. 5 of COUNT"},
      {R"({"COUNT": 2.5})", "COUNT is int32 and needs a whole number, not 2.5"},
      {R"({"ON": 1})", "ON is bool and needs true or false, not 1"},
      {R"({"OFFSET": [1, 2]})", "OFFSET is vector and needs three numbers [x, y, z]"},
      {R"({"TARGET": "Othr"})", "no object is named 'Othr' (nearest: 'Other')"},
      {R"({"TARGETS": ["Other", 3]})", "TARGETS is inexclude and needs a list of object names"},
      {R"(["HEIGHT"])", "\"parameters\" must be an object"},
  };
  for (const auto& c : cases) {
    // The whole container is compared with this copy, so a write to any other parameter would show
    // as well.
    const host::BaseContainer before = object_->Data();
    const AppError error = Apply(c.parameters);
    EXPECT_EQ(error.exitCode, kExitScene) << c.parameters;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    EXPECT_TRUE(object_->Data() == before) << c.parameters;
  }
}

// An object that builds its description itself, entry by entry, instead of loading a resource.
class SelfDescribed : public host::ObjectData {
 public:
  static host::NodeData* Alloc() { return vxtest::AllocInHostMemory<SelfDescribed>(); }
  // Adds to the description it is handed without clearing it, so entries already in there would
  // survive this call.
  bool GetDescription(host::BaseObject*, host::Description& description, std::int32_t& flags) override {
    flags |= host::HOST_DESC_FLAG_LOADED;
    return description.AddEntry(Entry(1, "HEIGHT", host::DescType::Float, "0", "10"));
  }
};

TEST_F(SceneParameters, ADescriptionHandedOnFromAnotherObjectNamesOnlyThisObjectsParameters) {
  constexpr std::int32_t kSelfDescribedId = 990302;
  ASSERT_TRUE(host::RegisterObjectPlugin(kSelfDescribedId, "SelfDescribed", 0, &SelfDescribed::Alloc, "", nullptr, 0));
  std::unique_ptr<host::BaseObject> self = host::AllocObject(kSelfDescribedId);
  ASSERT_NE(self, nullptr);
  // Both values are valid, so this call succeeds and fills the shared description with COUNT among
  // its entries.
  ASSERT_FALSE(Apply(R"({"HEIGHT": 4, "COUNT": 3})").Failed());  // leaves the settings' description behind

  // COUNT belongs to the settings object only. Had its entry stayed in the shared description, 2
  // would pass the limits 1 to 5 and be written here under id 2.
  const AppError stale = ApplySceneParameters(*self, nlohmann::json::parse(R"({"COUNT": 2})"), names_, "s", description_);
  EXPECT_EQ(stale.exitCode, kExitScene);
  EXPECT_NE(stale.message.find("unknown parameter 'COUNT'"), std::string::npos) << stale.message;
  EXPECT_FALSE(self->Data().Contains(2));
  // The object's own HEIGHT still works after the refusal, through the same description.
  ASSERT_FALSE(ApplySceneParameters(*self, nlohmann::json::parse(R"({"HEIGHT": 7})"), names_, "s", description_).Failed());
  EXPECT_EQ(self->Data().GetFloat(1), 7.0);

  // Back to the first object: COUNT has to be known again after a call whose object describes only
  // HEIGHT.
  ASSERT_FALSE(Apply(R"({"HEIGHT": 6, "COUNT": 5})").Failed());
  EXPECT_EQ(object_->Data().GetFloat(1), 6.0);
  EXPECT_EQ(object_->Data().GetInt32(2), 5);
}

}  // namespace
}  // namespace vxhost
