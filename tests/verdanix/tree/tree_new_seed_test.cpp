/*
 * Checks the button that draws a new tree seed. Each test replaces the timer source before the
 * press, because the timer and the old seed together decide the result. The expected value is
 * computed here with the same random class, and further tests check that equal inputs repeat the
 * seed and that one undo brings the old one back.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/undo.h"
#include "seeded_random.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_buttons_fixture.h"

namespace verdanix {
namespace {

struct NewSeedCase {
  double timer;
  std::int32_t seed;
};

// The seed the button must give: the first Gaussian draw of a generator seeded with the truncated timer
// plus the old seed plus one (wrapping), scaled, truncated and reduced modulo 9999.
std::int32_t ExpectedSeed(const NewSeedCase& c) {
  // Truncation goes towards zero: 1234.9 becomes 1234 and -7.8 becomes -7.
  const auto t = static_cast<std::int32_t>(std::trunc(c.timer));
  // The sum is taken unsigned because signed overflow is undefined. Timer 3 with the largest seed
  // wraps to -2147483645.
  const auto start = static_cast<std::int32_t>(static_cast<std::uint32_t>(t) + static_cast<std::uint32_t>(c.seed) + 1u);
  shapeworks::SeededRandom random;
  random.Seed(start);
  // A draw of 0.5 gives 50000 % 9999 = 5. The remainder keeps the sign of the draw, so a seed from
  // 0 to 9998 needs a draw that is not negative.
  return static_cast<std::int32_t>(std::trunc(random.Gaussian() * 100000.0)) % 9999;
}

class TreeNewSeed : public TreeButtons, public ::testing::WithParamInterface<NewSeedCase> {};

TEST_P(TreeNewSeed, DrawsTheSeedFromTimerAndOldSeed) {
  const NewSeedCase c = GetParam();
  host::SetTimerSource([&] { return c.timer; });
  tree->Data().SetInt32(TREE_SEED, c.seed);
  EXPECT_TRUE(Press(*tree, TREE_NEW_SEED));
  const std::int32_t seed = tree->Data().GetInt32(TREE_SEED);
  EXPECT_EQ(seed, ExpectedSeed(c));
  EXPECT_GE(seed, 0);
  EXPECT_LE(seed, 9998);
}

INSTANTIATE_TEST_SUITE_P(Cases, TreeNewSeed,
                         ::testing::Values(NewSeedCase{0.0, 0}, NewSeedCase{0.0, 12345}, NewSeedCase{1234.9, 77},
                                           NewSeedCase{-7.8, 5},
                                           NewSeedCase{3.0, std::numeric_limits<std::int32_t>::max()}));

TEST_F(TreeButtons, NewSeedRepeatsForTheSameTimerAndSeed) {
  host::SetTimerSource([] { return 0.0; });
  tree->Data().SetInt32(TREE_SEED, 42);
  Press(*tree, TREE_NEW_SEED);
  const std::int32_t first = tree->Data().GetInt32(TREE_SEED);
  // The press replaced the seed, so 42 has to be put back before the second draw can match.
  tree->Data().SetInt32(TREE_SEED, 42);
  Press(*tree, TREE_NEW_SEED);
  EXPECT_EQ(tree->Data().GetInt32(TREE_SEED), first);
  EXPECT_NE(first, 42);
}

TEST_F(TreeButtons, OneUndoRestoresThePreviousSeed) {
  host::SetTimerSource([] { return 0.0; });
  tree->Data().SetInt32(TREE_SEED, 42);
  const std::size_t stepsBefore = document->Undo().Steps().size();
  Press(*tree, TREE_NEW_SEED);
  ASSERT_NE(tree->Data().GetInt32(TREE_SEED), 42);
  // One step with a single change entry for this tree means that one undo is enough.
  ASSERT_EQ(document->Undo().Steps().size(), stepsBefore + 1);
  const host::UndoStep& step = document->Undo().Steps().back();
  ASSERT_EQ(step.entries.size(), 1u);
  EXPECT_EQ(step.entries[0].kind, host::HOST_UNDO_CHANGE);
  EXPECT_EQ(step.entries[0].object, tree->Serial());

  EXPECT_TRUE(host::DoUndo(*document));
  EXPECT_EQ(tree->Data().GetInt32(TREE_SEED), 42);
}

}  // namespace
}  // namespace verdanix
