/*
 * Checks the phrase of quoted names suggested for a mistyped one, nearest first.
 */
#include "nearest_names.h"

#include <gtest/gtest.h>

namespace vxhost {
namespace {

TEST(NearestNames, ClosestFirstAndNamesCutShortBeforeAll) {
  const std::vector<std::string> known = {"TREE_SEED", "TREE_SCALE", "TREE_BAKE_WIND", "Verdanix", "Null"};
  // TREE_BAKE is three edits from TREE_SCALE and five from TREE_BAKE_WIND, yet the name it begins
  // wins.
  const struct {
    std::string typed;
    std::size_t count;
    std::string expected;
  } cases[] = {
      {"TREE_SEEED", 1, "'TREE_SEED'"},
      {"verdanx", 1, "'Verdanix'"},
      {"TREE_BAKE", 2, "'TREE_BAKE_WIND' or 'TREE_SCALE'"},
      {"TREE_SEED", 3, "'TREE_SEED', 'TREE_SCALE' or 'TREE_BAKE_WIND'"},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestNames(c.typed, known, c.count), c.expected) << c.typed;
  // No known names, no suggestion.
  EXPECT_EQ(NearestNames("x", {}), "");
}

}  // namespace
}  // namespace vxhost
