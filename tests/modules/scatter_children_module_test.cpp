// The scatter's children through the real modules: a child of any kind, a generator of this module
// included, is cloned with everything it builds. A tree child placed nothing while a tree built in a
// scatter's output found no document to build in.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/console.h"
#include "host/evaluation.h"
#include "host/instance.h"
#include "modules/loaded_modules_fixture.h"
#include "modules/scatter_module_scene.h"
#include "scatter/scatter_budget.h"
#include "shared/generator_ids.h"
#include "support/case_name.h"

namespace verdanix {
namespace {

using testing::ScatterModuleScene;
using testing::ShownClones;

struct ChildCase {
  const char* name;
  std::int32_t type;  // a generator's plug-in id, or 0 for a plain grid
  // The polygon objects a generator's build holds under its top polygon object.
  std::vector<std::string> builtUnderTop;
};

const ChildCase kChildren[] = {
    {"Tree", ID_TREE_OBJECT, {"Branches", "Leaves"}},
    {"Flower", ID_FLOWER_OBJECT, {}},
    {"Rock", ID_ROCK_OBJECT, {}},
    {"Grid", 0, {}},
};

void PrintTo(const ChildCase& c, std::ostream* os) { *os << c.name; }

// The names of the polygon objects below `object`, in order.
void CollectMeshNamesBelow(const host::BaseObject& object, std::vector<std::string>& r_names) {
  for (const auto& child : object.Children()) {
    if (child->GetType() == host::HOST_POLYGON_OBJECT) r_names.push_back(child->GetName());
    CollectMeshNamesBelow(*child, r_names);
  }
}

class ScatterChildren : public testing::LoadedModules<::testing::TestWithParam<ChildCase>> {};

TEST_P(ScatterChildren, EachCloneShowsTheWholeBuildOfItsChild) {
  const ChildCase& c = GetParam();
  ScatterModuleScene scene(*document_, 0);
  ASSERT_NE(scene.scatter, nullptr);
  std::unique_ptr<host::BaseObject> made =
      c.type != 0 ? host::AllocObject(c.type) : testing_support::FlatGrid(2, 20.0);
  ASSERT_NE(made, nullptr);
  made->SetName(c.name);
  host::BaseObject* child = scene.scatter->InsertUnderLast(std::move(made));
  scene.scatter->Data().SetInt32(SCATTER_COUNT, 3);
  host::ClearConsole();
  ASSERT_TRUE(host::EvaluateDocument(*document_));

  const host::BaseObject* output = scene.scatter->GetCache();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(ShownClones(output), 3);
  EXPECT_EQ(host::ConsoleLines(), std::vector<std::string>{});
  const host::BaseObject* shown = nullptr;
  for (const auto& part : output->Children()) {
    if (part->GetType() != host::HOST_INSTANCE_OBJECT) continue;
    shown = static_cast<const host::InstanceObject&>(*part).GetReferenceObject();
  }
  ASSERT_NE(shown, nullptr) << "no instance shows the child";
  // The copy the clones show builds what the child builds in the scene, point for point.
  EXPECT_GT(ScatterShownPoints(*shown), 0.0);
  EXPECT_EQ(ScatterShownPoints(*shown), ScatterShownPoints(*child));
  if (c.type != 0) {
    const host::BaseObject* built = shown->GetCache();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetType(), host::HOST_POLYGON_OBJECT);
    std::vector<std::string> names;
    CollectMeshNamesBelow(*built, names);
    EXPECT_EQ(names, c.builtUnderTop);
  }
}

// The point budget counts what a generator child builds: a hundred clones of the default tree (100,268
// points each) pass the 10 million points the clones may show together, and the scatter refuses them,
// naming the setting, before any clone is built.
class ScatterChildBudget : public testing::LoadedModules<::testing::Test> {};

TEST_F(ScatterChildBudget, ClonesOfAGeneratorBeyondThePointBudgetAreRefused) {
  ScatterModuleScene scene(*document_, 0);
  ASSERT_NE(scene.scatter, nullptr);
  host::BaseObject* tree = scene.scatter->InsertUnderLast(host::AllocObject(ID_TREE_OBJECT));
  ASSERT_NE(tree, nullptr);
  scene.scatter->Data().SetInt32(SCATTER_COUNT, 100);
  host::ClearConsole();
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  ASSERT_NE(tree->GetCache(), nullptr);
  const double points = ScatterShownPoints(*tree);
  ASSERT_GT(points * 100, 1e7) << "the default tree has become too small for this case";
  const host::BaseObject* output = scene.scatter->GetCache();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(ShownClones(output), 0);
  const std::vector<std::string> lines = host::ConsoleLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("would place 100 clones of children with up to"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("beyond the budget of 10000000"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("(SCATTER_COUNT is 100)"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScatterChildren, ::testing::ValuesIn(kChildren), vxtest::CaseName());

}  // namespace
}  // namespace verdanix
