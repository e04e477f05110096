// Every generator built through the real modules with one request of its build failing, the first, the
// last and many between: each build gives its object whole or gives its empty object with a line naming
// what could not be built, never a part of it, and the host learns of the failure (the evaluation ends
// with BuildOutOfMemory naming the object) whatever the generator made of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/allocator.h"
#include "host/console.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "modules/loaded_modules_fixture.h"
#include "modules/scatter_module_scene.h"
#include "shared/generator_ids.h"

namespace verdanix {
namespace {

// What a user would see of an output: every object's type, name and place in the hierarchy, and every
// polygon object's points (their bits) and polygons.
std::uint64_t Fingerprint(const host::BaseObject& object) {
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](const void* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) h = (h ^ static_cast<const unsigned char*>(bytes)[i]) * 1099511628211ull;
  };
  const std::int32_t type = object.GetType();
  mix(&type, sizeof type);
  mix(object.GetName().data(), object.GetName().size());
  if (type == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    mix(mesh.GetPointR(), sizeof(host::Vector) * static_cast<std::size_t>(mesh.GetPointCount()));
    mix(mesh.GetPolygonR(), sizeof(host::Polygon) * static_cast<std::size_t>(mesh.GetPolygonCount()));
  }
  const std::size_t children = object.Children().size();
  mix(&children, sizeof children);
  for (const auto& child : object.Children()) {
    const std::uint64_t sub = Fingerprint(*child);
    mix(&sub, sizeof sub);
  }
  return h;
}

bool IsEmptyObject(const host::BaseObject* object) {
  return object != nullptr && object->GetType() == host::HOST_NULL_OBJECT && object->Children().empty();
}

struct Generator {
  const char* what;
  // Puts the generator (named "Built") into the document and gives it.
  std::function<host::BaseObject*(host::BaseDocument&)> insert;
};

class BuildsShortOfMemory : public testing::LoadedModules<> {
 protected:
  void TearDown() override {
    host::FailAllocationNumber(0);
    testing::LoadedModules<>::TearDown();
  }

  // Builds `object` anew; true when the evaluation ended without running out of memory.
  bool Build(host::BaseObject& object) {
    object.MarkChanged(host::HOST_DIRTY_DATA);
    host::ClearConsole();
    try {
      EXPECT_TRUE(host::EvaluateDocument(*document_));
      return true;
    } catch (const host::BuildOutOfMemory& e) {
      EXPECT_EQ(std::string(e.ObjectName()), "Built");
      return false;
    }
  }
};

TEST_F(BuildsShortOfMemory, EveryGeneratorGivesItsObjectWholeOrEmptyWhicheverRequestFails) {
  const Generator generators[] = {
      {"tree", [](host::BaseDocument& d) { return d.InsertObject(host::AllocObject(ID_TREE_OBJECT)); }},
      {"flower", [](host::BaseDocument& d) { return d.InsertObject(host::AllocObject(ID_FLOWER_OBJECT)); }},
      {"rock", [](host::BaseDocument& d) { return d.InsertObject(host::AllocObject(ID_ROCK_OBJECT)); }},
      {"scatter",
       [](host::BaseDocument& d) {
         const testing::ScatterModuleScene scene(d, 2);
         return scene.scatter;
       }},
  };
  for (const Generator& generator : generators) {
    SCOPED_TRACE(generator.what);
    document_ = std::make_unique<host::BaseDocument>();
    host::BaseObject* object = generator.insert(*document_);
    ASSERT_NE(object, nullptr);
    object->SetName("Built");
    const std::int64_t before = host::GetAllocatorStats().allocations;
    ASSERT_TRUE(Build(*object));
    const std::int64_t requests = host::GetAllocatorStats().allocations - before;
    ASSERT_NE(object->GetCache(), nullptr);
    const std::uint64_t whole = Fingerprint(*object->GetCache());
    ASSERT_GT(requests, 0);

    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 1; n < requests; n += n / 8 + 1) numbers.push_back(n);
    numbers.push_back(requests);
    int emptied = 0;
    for (const std::int64_t n : numbers) {
      SCOPED_TRACE(::testing::Message() << "request " << n << " of " << requests << " fails");
      host::FailAllocationNumber(n);
      const bool completed = Build(*object);
      host::FailAllocationNumber(0);
      const host::BaseObject* output = object->GetCache();
      ASSERT_NE(output, nullptr);
      if (completed) {
        EXPECT_EQ(Fingerprint(*output), whole) << "a build that went on as if whole must be whole";
        continue;
      }
      ++emptied;
      EXPECT_TRUE(IsEmptyObject(output)) << "a build short of memory gives its empty object, not a part";
      const std::vector<std::string> named = testing::LinesWith("'Built'");
      ASSERT_EQ(named.size(), 1u);
      EXPECT_NE(named[0].find("out of memory"), std::string::npos) << named[0];
    }
    EXPECT_GT(emptied, 0) << "no failed request ended the build";
    ASSERT_TRUE(Build(*object));
    EXPECT_EQ(Fingerprint(*object->GetCache()), whole);
    EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace verdanix
