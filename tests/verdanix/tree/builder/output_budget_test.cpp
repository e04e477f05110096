#include "tree/builder/output_budget.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tree/tree_params.h"

namespace verdanix {
namespace {

// A refusal whose leaves pass the budget names the leaf or branch setting raised furthest above its
// default: leaves grow with the branches they sit on, so a level count raised without bound is the cause
// even while a leaf count is raised a little.
TEST(TreeOutputBudget, ARefusalForLeavesNamesTheSettingRaisedFurthest) {
  OutputEstimate leafy;
  leafy.trunk = {1e3, 1e3};
  leafy.branches = {1e6, 1e6};
  leafy.leaves = {1.4e8, 7.5e7};
  leafy.leafAnchors = 1e7;
  const struct {
    std::vector<std::pair<std::int32_t, std::int32_t>> settings;
    const char* named;
  } cases[] = {
      {{{TREE_LEAF_PER_SEGMENT, 9}, {TREE_LEVEL_COUNT, 2147483647}}, "TREE_LEVEL_COUNT is 2147483647"},
      {{{TREE_LEAF_PER_SEGMENT, 9}, {TREE_LEVEL_COUNT, 3}}, "TREE_LEAF_PER_SEGMENT is 9"},
      {{{TREE_LEAF_PER_SEGMENT, 1}, {TREE_TRUNK_CHILD_COUNT, 4500}}, "TREE_TRUNK_CHILD_COUNT is 4500"},
  };
  for (const auto& c : cases) {
    host::BaseContainer data;
    for (const auto& [id, value] : c.settings) data.SetInt32(id, value);
    const std::string refusal = OutputBudgetRefusal(leafy, data);
    EXPECT_NE(refusal.find(std::string("nothing is built (") + c.named + ")"), std::string::npos) << refusal;
  }
}

}  // namespace
}  // namespace verdanix
