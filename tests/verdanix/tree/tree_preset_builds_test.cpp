// Every preset button's preset applied to a fresh tree, then built: finite geometry, polygon indices
// inside their objects and a branch count within the builder's ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/document.h"
#include "host/evaluation.h"
#include "tree/builder/build_start.h"
#include "tree/tree_default_preset.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

// Walks the object and its descendants. A failed ASSERT leaves only the current call, so the
// siblings of a bad object are still checked.
void ExpectSoundObjects(const host::BaseObject& object, const std::string& species) {
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    const auto& mesh = static_cast<const host::PolygonObject&>(object);
    for (const host::Vector& p : mesh.Points()) {
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << species << " " << object.GetName();
    }
    const std::int32_t points = mesh.GetPointCount();
    for (const host::Polygon& q : mesh.Polygons()) {
      // All four corners are tested, including d when the polygon is a triangle. With 10 points
      // the valid indices are 0 to 9, and an object without points may have no polygons.
      for (std::int32_t index : {q.a, q.b, q.c, q.d}) {
        ASSERT_TRUE(index >= 0 && index < points) << species << " " << object.GetName();
      }
    }
  }
  for (const auto& child : object.Children()) ExpectSoundObjects(*child, species);
}

// The parameter is an index into AllTreePresets(), while the range at the end of the file is taken
// from TreePresetRows(). The two tables must therefore have the same length.
class PresetBuild : public TreeBuildFixture, public ::testing::WithParamInterface<int> {};

TEST(PresetTable, HoldsTheSeventyTwoButtons) { EXPECT_EQ(AllTreePresets().size(), 72u); }

TEST_P(PresetBuild, GivesFiniteGeometryWithinTheBranchCeiling) {
  const TreePresetCase preset = AllTreePresets()[static_cast<std::size_t>(GetParam())];
  host::BaseDocument document;
  host::BaseObject* tree = document.InsertObject(NewTree());
  Verdanix* instance = Instance(*tree);
  preset.apply(instance, *tree);
  ASSERT_TRUE(host::EvaluateDocument(document));
  const host::BaseObject* result = tree->GetCache();
  // The cache is dereferenced below, so a missing result has to end the test.
  ASSERT_NE(result, nullptr) << preset.species;
  EXPECT_EQ(result->GetType(), host::HOST_POLYGON_OBJECT) << preset.species;
  ExpectSoundObjects(*result, preset.species);
  // This count is the divisor in the next check, so zero must stop the test first.
  ASSERT_GE(instance->lastBuild.storedBranchPoints, 1);
  // The points are stored with the same number for each branch, so the division gives the number
  // of branches: 1200 points at 12 per branch would be 100 branches. The total number of points
  // has its own ceiling, checked after this.
  EXPECT_LE(instance->lastBuild.snowPoints.Count() / instance->lastBuild.storedBranchPoints, kMaxTreeBranches)
      << preset.species;
  EXPECT_LE(instance->lastBuild.snowPoints.Count(), kMaxTreeBranchPoints) << preset.species;
  for (double v : {instance->lastBuild.extentsMin.x, instance->lastBuild.extentsMin.y, instance->lastBuild.extentsMax.x,
                   instance->lastBuild.extentsMax.y}) {
    EXPECT_TRUE(std::isfinite(v)) << preset.species;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPresetButton, PresetBuild, ::testing::Range(0, static_cast<int>(TreePresetRows().size())),
                         [](const ::testing::TestParamInfo<int>& info) { return TreePresetTestName(info.param); });

}  // namespace
}  // namespace verdanix
