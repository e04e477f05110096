// The threads a run gives itself under an address-space limit: one per 128 MB, never fewer for a larger
// limit, never more than asked for.
#include "address_space_threads.h"

#include <gtest/gtest.h>

namespace vxhost {
namespace {

constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;

TEST(AddressSpaceThreads, OneThreadPer128MegabytesOfTheLimitUpToTheJobsAskedFor) {
  struct Case {
    unsigned jobs;
    std::uint64_t limit;
    unsigned threads;
  };
  const Case cases[] = {
      {16, 0, 16},  {1, 0, 1}, {0, 0, 1},  {16, 40 * kMegabyte, 1}, {16, 255 * kMegabyte, 1},
      {16, 256 * kMegabyte, 2}, {16, 1024 * kMegabyte, 8}, {16, 8192 * kMegabyte, 16}, {4, 8192 * kMegabyte, 4},
      {16, UINT64_MAX, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThreadsThatFit(c.jobs, c.limit), c.threads) << c.jobs << " jobs, " << c.limit / kMegabyte << " MB";
  }
}

TEST(AddressSpaceThreads, ALargerLimitNeverGivesFewerThreads) {
  unsigned before = 1;
  for (std::uint64_t megabytes = 1; megabytes <= 4096; megabytes += 7) {
    const unsigned threads = ThreadsThatFit(16, megabytes * kMegabyte);
    EXPECT_GE(threads, before) << megabytes << " MB";
    before = threads;
  }
}

}  // namespace
}  // namespace vxhost
