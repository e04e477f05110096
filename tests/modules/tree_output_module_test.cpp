// The tree built end to end through the real modules: the default tree's output, evaluated by the host.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/button_press.h"
#include "host/evaluation.h"
#include "host/metaball.h"
#include "host/plugin_objects.h"
#include "host/selection_tag.h"
#include "host/uvw_tag.h"
#include "modules/loaded_modules_fixture.h"
#include "support/object_probes.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

using vxtest::ChildNamed;
using vxtest::SelectionNamed;
using vxtest::UvwOf;

// Evaluates a document with one default tree and reads the result from the tree's cache, whose
// root is the trunk mesh with the branches and leaves below it. The mesh helper wants finite
// points, corners inside the point list and as many UVW entries as polygons. Its fatal assertions
// end only the helper, so the calling test runs on after a failure. The other tests check that an
// unchanged tree keeps its cache, and follow the snow button from the press through a second
// evaluation to the finished surface.
void ExpectSoundMesh(const host::BaseObject& object) {
  ASSERT_EQ(object.GetType(), host::HOST_POLYGON_OBJECT) << object.GetName();
  const auto& mesh = static_cast<const host::PolygonObject&>(object);
  for (const host::Vector& p : mesh.Points()) {
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << object.GetName();
  }
  const std::int32_t points = mesh.GetPointCount();
  for (const host::Polygon& q : mesh.Polygons()) {
    for (std::int32_t index : {q.a, q.b, q.c, q.d}) {
      ASSERT_TRUE(index >= 0 && index < points) << object.GetName() << " " << index;
    }
  }
  const host::UVWTag* uvw = UvwOf(object);
  ASSERT_NE(uvw, nullptr) << object.GetName();
  EXPECT_EQ(uvw->GetPolygonCount(), mesh.GetPolygonCount()) << object.GetName();
}

using TreeOutputModule = testing::LoadedModules<>;

TEST_F(TreeOutputModule, TheDefaultTreeHasTrunkBranchesAndLeavesWithTheirSelections) {
  host::BaseObject* tree = document_->InsertObject(host::AllocObject(ID_TREE_OBJECT));
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  const host::BaseObject* trunk = tree->GetCache();
  ASSERT_NE(trunk, nullptr);
  ExpectSoundMesh(*trunk);
  EXPECT_EQ(trunk->GetFirstTag()->GetType(), host::HOST_PHONG_TAG);
  const host::BaseObject* branches = ChildNamed(*trunk, "Branches");
  const host::BaseObject* leaves = ChildNamed(*trunk, "Leaves");
  ASSERT_NE(branches, nullptr);
  ASSERT_NE(leaves, nullptr);
  ExpectSoundMesh(*branches);
  ExpectSoundMesh(*leaves);

  // The cast is unchecked; it relies on ExpectSoundMesh having looked at the type of each object
  // passed here.
  const auto polygonsOf = [](const host::BaseObject* o) {
    return static_cast<const host::PolygonObject*>(o)->GetPolygonCount();
  };
  const host::SelectionTag* trunkSelection = SelectionNamed(*trunk, "trunk");
  ASSERT_NE(trunkSelection, nullptr);
  // The default tree has no cap selection, so the trunk selection alone has to account for the
  // whole mesh.
  EXPECT_EQ(trunkSelection->SelectedCount(), polygonsOf(trunk));
  EXPECT_EQ(SelectionNamed(*trunk, "cap"), nullptr);
  const host::SelectionTag* branchSelection = SelectionNamed(*branches, "branch");
  ASSERT_NE(branchSelection, nullptr);
  EXPECT_EQ(branchSelection->SelectedCount(), polygonsOf(branches));
  EXPECT_GT(polygonsOf(branches), 0);
  EXPECT_GT(polygonsOf(leaves), 0);

  // A group without a tag counts as zero, and the sum decides: 100 leaf polygons may split as 60,
  // 40 and no third tag, but a sum of 99 fails.
  std::int32_t grouped = 0;
  for (const char* name : {"leaf1", "leaf2", "leaf3"}) {
    const host::SelectionTag* group = SelectionNamed(*leaves, name);
    if (group != nullptr) grouped += group->SelectedCount();
  }
  EXPECT_EQ(grouped, polygonsOf(leaves));
}

TEST_F(TreeOutputModule, ASecondEvaluationWithoutChangeKeepsTheCache) {
  host::BaseObject* tree = document_->InsertObject(host::AllocObject(ID_TREE_OBJECT));
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  // Kept for its address only and never read through, since a rebuild could free the object. A new
  // cache might land on the same address, which is why the rebuilt flag is checked as well.
  const host::BaseObject* first = tree->GetCache();
  std::vector<host::OutputTiming> timings;
  ASSERT_TRUE(host::EvaluateDocument(*document_, &timings));
  EXPECT_EQ(tree->GetCache(), first);
  ASSERT_EQ(timings.size(), 1u);
  EXPECT_FALSE(timings[0].rebuilt);
}

// The snow button's metaball becomes a surface around the snow spline's points, which run along the
// branches: every surface point lies within the reach of a spline point's field plus one grid cell.
TEST_F(TreeOutputModule, TheSnowButtonCoversTheBranchesWithASurface) {
  host::BaseObject* tree = document_->InsertObject(host::AllocObject(ID_TREE_OBJECT));
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  ASSERT_TRUE(host::PressButton(*tree, TREE_CREATE_SNOW));
  // The press only adds the metaball; its surface is read from the cache after this evaluation.
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  const host::BaseObject* snow = document_->GetFirstObject();
  ASSERT_EQ(snow->GetType(), host::HOST_METABALL_OBJECT);
  const auto* spline = static_cast<const host::SplineObject*>(snow->GetDown());
  ASSERT_NE(spline, nullptr);
  const auto* surface = static_cast<const host::PolygonObject*>(snow->GetCache());
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->GetType(), host::HOST_POLYGON_OBJECT);
  // The distance loop below would pass on an empty mesh, so a minimum size is required first.
  EXPECT_GT(surface->GetPolygonCount(), 1000);
  // With a hull of 10 and a subdivision of 5, a surface point may lie up to 2 * 10 + 5 = 25 from
  // its nearest spline point.
  const double reach = 2.0 * snow->Data().GetFloat(host::HOST_METABALL_HULL) +
                       snow->Data().GetFloat(host::HOST_METABALL_RENDER_SUBDIVISION);
  const host::PointList& points = surface->Points();
  for (std::size_t k = 0; k < points.size(); k += 5) {  // every fifth point keeps the search quick
    const host::Vector& p = points[k];
    // Starts far above any real distance, so a spline without points leaves it there and the
    // assertion fails.
    double nearest = 1e300;
    for (const host::Vector& q : spline->Points()) nearest = std::min(nearest, host::Length(p - q));
    ASSERT_LE(nearest, reach) << p.x << " " << p.y << " " << p.z;
  }
}

}  // namespace
}  // namespace verdanix
