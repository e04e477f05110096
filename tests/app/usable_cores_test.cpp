// The default --jobs: the cores a control group's CPU limit allows, read from its files.
#include "usable_cores.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "system_io.h"

namespace vxhost {
namespace {

// A part of a core counts as a whole one: 150000 / 100000 is 1.5 and gives 2, and 50000 / 100000
// gives 1. The answer 0 covers both no limit ("max" or a negative quota) and text that makes no
// sense, such as a period of 0.
TEST(UsableCores, ACpuLimitAllowsItsQuotaOverItsPeriodRoundedUp) {
  struct Case {
    const char* cpuMax;
    unsigned cores;
  };
  const Case cases[] = {
      {"max 100000\n", 0},    {"200000 100000\n", 2}, {"150000 100000\n", 2}, {"50000 100000", 1},
      {"100000 100000\n", 1}, {"", 0},                {"garbage", 0},        {"100000 0\n", 0},
      {"-1 100000\n", 0},     {"12x 100000\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CoresOfCpuMax(c.cpuMax), c.cores) << '"' << c.cpuMax << '"';
  EXPECT_EQ(CoresOfCfsQuota(-1, 100000), 0u);
  EXPECT_EQ(CoresOfCfsQuota(250000, 100000), 3u);
  EXPECT_EQ(CoresOfCfsQuota(100000, 100000), 1u);
}

TEST(UsableCores, TheDefaultIsAtLeastOneAndNoMoreThanTheAffinityAllows) {
  const unsigned cores = UsableCores();
  EXPECT_GE(cores, 1u);
  // max keeps the upper bound at 1 or more, so it cannot contradict the check above if the
  // affinity count is 0.
  EXPECT_LE(cores, std::max(1u, CoresTheProcessMayRunOn()));
}

}  // namespace
}  // namespace vxhost
