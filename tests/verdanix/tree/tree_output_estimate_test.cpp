// A tree tells the size of its next build when asked: what the build then makes (the estimate bounds it
// within a hundredth), nothing for a build its budget refuses, and no answer outside a document.
#include "tree/tree_output_estimate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "host/document.h"
#include "host/messages.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

// Keeps one tree in a document, which owns it; the tests ask it for an estimate and compare that
// with a real build.
class TreeOutputEstimate : public TreeBuildFixture {
 protected:
  void SetUp() override {
    TreeBuildFixture::SetUp();
    tree_ = document_.InsertObject(NewTree());
  }
  // Sending succeeds even when the tree gives no estimate, so callers must look at `answered`
  // before they use the numbers.
  host::EstimateOutputMessage Ask(host::BaseObject& tree) {
    host::EstimateOutputMessage estimate;
    EXPECT_TRUE(host::SendObjectMessage(tree, host::HOST_MSG_ESTIMATE_OUTPUT, &estimate));
    return estimate;
  }
  // Adds to the totals over the whole subtree, so the caller has to start them at 0.
  static void Count(const host::BaseObject& o, double& r_points, double& r_polygons) {
    if (o.GetType() == host::HOST_POLYGON_OBJECT) {
      r_points += static_cast<const host::PolygonObject&>(o).GetPointCount();
      r_polygons += static_cast<const host::PolygonObject&>(o).GetPolygonCount();
    }
    for (const auto& child : o.Children()) Count(*child, r_points, r_polygons);
  }

  host::BaseDocument document_;
  host::BaseObject* tree_ = nullptr;
};

TEST_F(TreeOutputEstimate, TellsWhatTheNextBuildMakes) {
  for (const char* species : {"", "Oak", "Birch"}) {
    // The empty name leaves the new tree at its defaults; the species are then applied to that
    // same tree in turn.
    if (*species != '\0') ApplySpecies(species, Instance(*tree_), *tree_);
    // Asked before the evaluation, while the last result is still missing or belongs to the
    // previous species.
    const host::EstimateOutputMessage told = Ask(*tree_);
    ASSERT_TRUE(host::EvaluateDocument(document_));
    ASSERT_NE(tree_->GetCache(), nullptr) << species;
    double points = 0.0;
    double polygons = 0.0;
    Count(*tree_->GetCache(), points, polygons);
    ASSERT_TRUE(told.answered) << species;
    EXPECT_GT(points, 0.0) << species;
    EXPECT_GE(told.points, points) << species;
    // The estimate may only err upwards: for 100000 points it may say at most 101000.
    EXPECT_LE(told.points, points * 1.01) << species;
    EXPECT_GE(told.polygons, polygons) << species;
    EXPECT_LE(told.polygons, polygons * 1.01) << species;
  }
}

TEST_F(TreeOutputEstimate, ARefusedBuildTellsNothingAndATreeOutsideADocumentDoesNotAnswer) {
  tree_->Data().SetInt32(TREE_LEAF_PER_SEGMENT, 2147483647);
  const host::EstimateOutputMessage refused = Ask(*tree_);
  // A refused build is still an answer, of size 0, which differs from the loose tree below that
  // does not answer at all.
  EXPECT_TRUE(refused.answered);
  EXPECT_EQ(refused.points, 0.0);
  EXPECT_EQ(refused.polygons, 0.0);

  const std::unique_ptr<host::BaseObject> loose = NewTree();
  EXPECT_FALSE(Ask(*loose).answered);
}

}  // namespace
}  // namespace verdanix
