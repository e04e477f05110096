#include "host/storage_vector.h"

#include "host/math.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace host {
namespace {

// A list shrunk to nothing keeps its storage, so what a regrowth writes (or leaves) is seen in it.
StorageVector<Vector> ShrunkListThatHeld(const Vector& value, std::size_t count) {
  StorageVector<Vector> list(count, value);
  list.resize(0);
  return list;
}

TEST(StorageVector, ResizeForOverwriteLeavesTheNewElementsUnwrittenAndKeepsTheOldOnes) {
  StorageVector<Vector> list = ShrunkListThatHeld({1, 2, 3}, 6);
  list.push_back({7, 8, 9});
  const Vector* storage = list.data();
  ResizeForOverwrite(list, 6);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list.data(), storage);
  EXPECT_EQ(list[0], (Vector{7, 8, 9}));
  for (std::size_t i = 1; i < 6; ++i) EXPECT_EQ(list[i], (Vector{1, 2, 3})) << i;  // not zeroed
}

TEST(StorageVector, ResizeForOverwriteMovesTheOldElementsWhenItGrowsTheStorage) {
  StorageVector<Vector> list{{1, 2, 3}, {4, 5, 6}};
  ResizeForOverwrite(list, 1000);
  ASSERT_EQ(list.size(), 1000u);
  EXPECT_EQ(list[0], (Vector{1, 2, 3}));
  EXPECT_EQ(list[1], (Vector{4, 5, 6}));
}

// Every other growth value-initialises as before: after a ResizeForOverwrite, and after one that threw.
TEST(StorageVector, OtherGrowthStillZeroesTheNewElements) {
  StorageVector<Vector> list = ShrunkListThatHeld({1, 2, 3}, 8);
  ResizeForOverwrite(list, 2);
  list.resize(4);
  EXPECT_EQ(list[2], Vector{});
  EXPECT_EQ(list[3], Vector{});

  StorageVector<Vector> other = ShrunkListThatHeld({1, 2, 3}, 8);
  EXPECT_THROW(ResizeForOverwrite(other, other.max_size() + 1), std::length_error);
  other.resize(8);
  for (const Vector& v : other) EXPECT_EQ(v, Vector{});
}

}  // namespace
}  // namespace host
