// The set of numbers kept as runs: numbers added in any order, runs joined and split as a set would be.
#include "number_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace vxhost {
namespace {

// The least number from `from` on that `held` lacks.
std::uint64_t FirstFree(const std::set<std::uint64_t>& held, std::uint64_t from) {
  while (held.contains(from)) ++from;
  return from;
}

// Each sequence is added in order; after every step the runs answer as a plain set of the same numbers.
TEST(NumberRuns, AnswersAsASetOfTheNumbersAddedInAnyOrder) {
  const std::vector<std::vector<std::uint64_t>> sequences = {
      {1, 2, 3, 4, 5},                 // one run lengthened
      {5, 4, 3, 2, 1},                 // lengthened at its start
      {1, 3, 5, 2, 4},                 // gaps filled, runs joined on both sides
      {10, 2, 7, 3, 8, 9, 1, 2, 10},   // numbers held already
      {4, 6, 5, 1, 100, 99, 98, 101},  // a run between two others
      {11, 9, 7, 5, 3, 1, 2, 6, 10, 4, 8, 12},  // every other number downwards, then the gaps out of order
      {18446744073709551614u, 1, 18446744073709551613u},
  };
  for (const std::vector<std::uint64_t>& sequence : sequences) {
    NumberRuns runs;
    std::set<std::uint64_t> held;
    for (const std::uint64_t number : sequence) {
      EXPECT_EQ(runs.Add(number), held.insert(number).second) << number;
      for (std::uint64_t from = 0; from <= 12; ++from) ASSERT_EQ(runs.FirstFreeFrom(from), FirstFree(held, from));
      for (const std::uint64_t h : held) ASSERT_EQ(runs.FirstFreeFrom(h), FirstFree(held, h)) << h;
    }
  }
}

}  // namespace
}  // namespace vxhost
