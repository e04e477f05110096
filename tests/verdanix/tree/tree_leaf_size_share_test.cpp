// The share of leaves a species preset grows without size. Every leaf takes its size from the leaf size
// profile at its place along an average branch, and the profile starts at 0 at the branch's base; keeping
// only every interval-th leaf must thin the leaves without changing that mix. Where the interval and the
// anchors of a branch share a factor the kept leaves once piled onto a few samples: the oak (interval 5, 5
// anchors) stood bare, the apple (3 and 9) lost a third of its leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/document.h"
#include "host/evaluation.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

struct LeafShare {
  std::int32_t leaves = 0;
  double sizeless = 0.0;  // share of the leaves whose every quad has no area
};

double QuadArea(const host::Vector* points, const host::Polygon& q) {
  return 0.5 * host::Length(host::Cross(points[q.c] - points[q.a], points[q.d] - points[q.b]));
}

const host::PolygonObject* LeavesOf(const host::BaseObject& trunk) {
  for (const auto& child : trunk.Children()) {
    if (child->GetName() == "Leaves") return static_cast<const host::PolygonObject*>(child.get());
  }
  return nullptr;
}

class LeafSizeShare : public TreeBuildFixture {
 protected:
  // Builds the preset of `species`, with its own leaf interval or with `interval` when that is above 0.
  LeafShare Build(const char* species, std::int32_t interval) {
    host::BaseDocument document;
    document.SetFps(30);
    host::BaseObject* tree = document.InsertObject(NewTree());
    Verdanix* instance = Instance(*tree);
    ApplySpecies(species, instance, *tree);
    if (interval > 0) tree->Data().SetInt32(TREE_LEAF_INTERVAL, interval);
    LeafShare share;
    if (!host::EvaluateDocument(document) || tree->GetCache() == nullptr) return share;
    const host::PolygonObject* leaves = LeavesOf(*tree->GetCache());
    if (leaves == nullptr || instance->lastBuild.leafPolygonCount < 1) return share;
    const std::int32_t perLeaf = instance->lastBuild.leafPolygonCount;
    share.leaves = leaves->GetPolygonCount() / perLeaf;
    const host::Vector* points = leaves->GetPointR();
    const host::Polygon* quads = leaves->GetPolygonR();
    std::int32_t sizeless = 0;
    for (std::int32_t leaf = 0; leaf < share.leaves; ++leaf) {
      double area = 0.0;
      for (std::int32_t q = 0; q < perLeaf; ++q) area += QuadArea(points, quads[leaf * perLeaf + q]);
      if (area == 0.0) ++sizeless;
    }
    share.sizeless = share.leaves > 0 ? static_cast<double>(sizeless) / share.leaves : 0.0;
    return share;
  }
};

TEST_F(LeafSizeShare, TheIntervalThinsLeavesWithoutChangingTheMixOfSizes) {
  struct Case {
    const char* species;
    std::int32_t leaves;  // the preset's kept leaves, which the sizes must not change
  };
  const Case cases[] = {{"Oak", 103635}, {"Apple", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species);
    const LeafShare kept = Build(c.species, 0);
    const LeafShare every = Build(c.species, 1);
    ASSERT_GT(kept.leaves, 0);
    ASSERT_GT(every.leaves, kept.leaves);
    if (c.leaves > 0) {
      EXPECT_EQ(kept.leaves, c.leaves);
    }
    // Some leaves sit at the base of a branch, where the profile gives size 0.
    EXPECT_GT(every.sizeless, 0.0);
    // The removal by reduction and trim is random, so the shares agree only closely.
    EXPECT_NEAR(kept.sizeless, every.sizeless, 0.02) << kept.leaves << " of " << every.leaves << " leaves";
  }
}

}  // namespace
}  // namespace verdanix
