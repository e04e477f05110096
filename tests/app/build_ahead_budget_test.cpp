// The memory a run lets objects build ahead in: what the user gives, or a default the memory left bounds.
#include "build_ahead_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace vxhost {
namespace {

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

TEST(BuildAheadBudget, GivenOrDefaultWithinTheMemoryLeft) {
  struct Case {
    const char* what;
    std::optional<std::uint64_t> givenMegabytes;
    std::uint64_t memoryLeft;
    std::uint64_t budget;
  };
  const Case cases[] = {
      {"default, plenty left", std::nullopt, 64 * kGiB, kDefaultBuildAheadBytes},
      {"default, a quarter of what is left", std::nullopt, 1 * kGiB, 256 * kMiB},
      {"default, exactly four times the default left", std::nullopt, 4 * kDefaultBuildAheadBytes,
       kDefaultBuildAheadBytes},
      {"default, nothing left", std::nullopt, 0, 0},
      {"default, a few bytes left", std::nullopt, 3, 0},
      {"0 given: one object at a time", 0, 64 * kGiB, 0},
      {"given, plenty left", 2000, 64 * kGiB, 2000 * kMiB},
      {"given, half of what is left", 2000, 1 * kGiB, 512 * kMiB},
      {"given, nothing left", 2000, 0, 0},
      {"the most that may be given", 1000000, UINT64_MAX, 1000000 * kMiB},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildAheadBudget(c.givenMegabytes, c.memoryLeft), c.budget) << c.what;
}

// A run with more memory never gives building ahead less, nor more than the extra memory's share: what
// the default takes grows slower than the room a larger memory limit gives.
TEST(BuildAheadBudget, GrowsWithTheMemoryLeftAndNeverFasterThanAQuarterOfIt) {
  std::uint64_t before = 0;
  for (std::uint64_t left = 0; left <= 4 * kGiB; left += 7 * kMiB + 3) {
    const std::uint64_t budget = BuildAheadBudget(std::nullopt, left);
    EXPECT_GE(budget, before) << left;
    EXPECT_LE(budget, left / 4) << left;
    EXPECT_LE(budget, kDefaultBuildAheadBytes) << left;
    before = budget;
  }
  EXPECT_EQ(before, kDefaultBuildAheadBytes);
}

}  // namespace
}  // namespace vxhost
