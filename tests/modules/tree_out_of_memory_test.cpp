// A tree built through the real modules by a host short of memory (every request above a size fails, so
// the largest lists fail first): each part the host had no memory for is named on the console, and a part
// that is named is the one that is missing or cut short, never one that was built whole.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/allocator.h"
#include "host/console.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "modules/console_lines.h"
#include "modules/loaded_modules_fixture.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

using testing::LinesWith;

// The polygons of each part of a tree's output: the trunk is the root, the branches and leaves its
// children of those names.
struct TreeParts {
  std::int32_t trunk = 0;
  std::int32_t branches = 0;
  std::int32_t leaves = 0;
};

std::int32_t PolygonsOf(const host::BaseObject* object) {
  return object != nullptr && object->GetType() == host::HOST_POLYGON_OBJECT
             ? static_cast<const host::PolygonObject&>(*object).GetPolygonCount()
             : 0;
}

TreeParts PartsOf(const host::BaseObject& output) {
  TreeParts parts;
  parts.trunk = PolygonsOf(&output);
  for (const auto& child : output.Children()) {
    if (child->GetName() == "Branches") parts.branches = PolygonsOf(child.get());
    if (child->GetName() == "Leaves") parts.leaves = PolygonsOf(child.get());
  }
  return parts;
}

class TreeOutOfMemory : public testing::LoadedModules<> {
 protected:
  void TearDown() override {
    host::FailAllocationsLargerThan(0);
    testing::LoadedModules<>::TearDown();
  }

  // Builds the tree anew and gives the polygons of its parts.
  TreeParts Build() {
    tree_->MarkChanged(host::HOST_DIRTY_DATA);
    host::ClearConsole();
    EXPECT_TRUE(host::EvaluateDocument(*document_));
    EXPECT_NE(tree_->GetCache(), nullptr);
    return tree_->GetCache() != nullptr ? PartsOf(*tree_->GetCache()) : TreeParts{};
  }

  host::BaseObject* tree_ = nullptr;
};

TEST_F(TreeOutOfMemory, EveryPartTheHostHadNoMemoryForIsNamedAndOnlyThose) {
  tree_ = document_->InsertObject(host::AllocObject(ID_TREE_OBJECT));
  ASSERT_NE(tree_, nullptr);
  tree_->SetName("Tree");
  const TreeParts unlimited = Build();
  ASSERT_GT(unlimited.trunk, 0);
  ASSERT_GT(unlimited.branches, 0);
  ASSERT_GT(unlimited.leaves, 0);
  EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});

  // Each part, and the part it grows on: leaves on fewer branches are fewer, without a line of their own.
  struct Part {
    const char* name;
    std::int32_t TreeParts::*polygons;
    const char* growsOn;
  };
  constexpr std::array<Part, 3> kParts = {Part{"trunk", &TreeParts::trunk, nullptr},
                                          Part{"branches", &TreeParts::branches, nullptr},
                                          Part{"leaves", &TreeParts::leaves, "branches"}};
  const auto named = [](const char* part) {
    return LinesWith("Verdanix: the " + std::string(part) + " of 'Tree' could not be built (out of memory)").size();
  };
  bool somePartWithoutTheRest = false;
  for (std::size_t limit = std::size_t{1} << 10; limit <= std::size_t{64} << 20; limit *= 4) {
    SCOPED_TRACE(::testing::Message() << "requests above " << limit << " bytes fail");
    host::FailAllocationsLargerThan(limit);
    const TreeParts built = Build();
    host::FailAllocationsLargerThan(0);
    int cutShort = 0;
    for (const Part& part : kParts) {
      SCOPED_TRACE(part.name);
      const bool whole = built.*part.polygons == unlimited.*part.polygons;
      cutShort += whole ? 0 : 1;
      EXPECT_LE(named(part.name), 1u);
      if (whole) {
        EXPECT_EQ(named(part.name), 0u);
      }
      const bool explained = named(part.name) == 1 || (part.growsOn != nullptr && named(part.growsOn) == 1);
      if (!whole) {
        EXPECT_TRUE(explained);
      }
    }
    somePartWithoutTheRest = somePartWithoutTheRest || (cutShort > 0 && cutShort < 3);
  }
  EXPECT_TRUE(somePartWithoutTheRest) << "no limit left one part of the tree unbuilt and another built";
  EXPECT_EQ(Build().leaves, unlimited.leaves);
  EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace verdanix
