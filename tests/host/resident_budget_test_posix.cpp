// The resident memory budget of the host allocator: a request that would take the process's anonymous
// resident memory past the budget less its margin fails, whoever asks and from how many threads at once,
// and what the allocator keeps freed is given back before a request is refused.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "host/allocator.h"
#include "support/anonymous_bytes_posix.h"

namespace host {
namespace {

constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
// Room left below the budget's line in each test: the tests' requests are measured against it.
constexpr std::uint64_t kRoom = 64 * kMegabyte;

class ResidentBudget : public ::testing::Test {
 protected:
  // A budget whose line, after its margin, lies kRoom above what the process holds now.
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's runtime keeps freed memory resident (its quarantine) and takes its own beside it";
#endif
    ReleaseReserve();
    const std::uint64_t line = vxtest::AnonymousResidentBytes() + kRoom;
    budget_ = (line + kResidentMarginBaseBytes) * 16 / 15 + 1;
    SetResidentMemoryBudget(budget_);
    ASSERT_GE(budget_ - ResidentMarginBytes(budget_), line);
  }
  void TearDown() override {
    SetResidentMemoryBudget(0);
    ReleaseReserve();
  }
  std::uint64_t Line() const { return budget_ - ResidentMarginBytes(budget_); }

 private:
  std::uint64_t budget_ = 0;
};

TEST_F(ResidentBudget, RequestsFailOnceTheyWouldPassTheBudgetLessItsMargin) {
  for (const bool runtime : {false, true}) {
    SCOPED_TRACE(runtime ? "AllocForTheRuntime" : "Alloc");
    const std::int64_t failuresBefore = AllocationFailuresOnThisThread();
    std::vector<void*> blocks;
    for (;;) {
      void* block = runtime ? AllocForTheRuntime(8 * kMegabyte) : Alloc(8 * kMegabyte);
      if (block == nullptr) break;
      blocks.push_back(block);
      ASSERT_LE(blocks.size(), 8u) << "more than the room was given";
    }
    // Each block given is resident from the start: the process never holds more than the line.
    EXPECT_LE(vxtest::AnonymousResidentBytes(), Line());
    EXPECT_GE(blocks.size(), 6u);
    EXPECT_EQ(AllocationFailuresOnThisThread() - failuresBefore, runtime ? 0 : 1);
    for (void* block : blocks) runtime ? FreeForTheRuntime(block) : Free(block);
    ReleaseReserve();
  }
}

TEST_F(ResidentBudget, SmallRequestsAreMeasuredAsTheyAddUp) {
  std::vector<void*> blocks;
  for (;;) {
    void* block = AllocUninitialized(4096);
    if (block == nullptr) break;
    std::memset(block, 1, 4096);
    blocks.push_back(block);
    ASSERT_LE(blocks.size() * 4096, kRoom + 4 * kMegabyte) << "small requests passed the budget unmeasured";
  }
  EXPECT_GE(blocks.size() * 4096, kRoom / 2);
  for (void* block : blocks) Free(block);
}

// A block granted to one thread counts at once: two threads asking for most of the room together cannot
// both be given it, as they could if each only measured what the other had touched so far.
TEST_F(ResidentBudget, TwoThreadsCannotBothTakeTheSameRoom) {
  std::atomic<int> ready{0};
  std::atomic<int> given{0};
  std::vector<void*> blocks(2, nullptr);
  std::vector<std::thread> threads;
  for (int k = 0; k < 2; ++k) {
    threads.emplace_back([&, k] {
      ready.fetch_add(1);
      while (ready.load() < 2) {
      }
      blocks[k] = AllocUninitialized(40 * kMegabyte);
      if (blocks[k] != nullptr) given.fetch_add(1);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(given.load(), 1);
  for (void* block : blocks) Free(block);
}

// A freed block waits in the reserve, still resident; a request that no kept block fits gets the room
// the reserve holds instead of failing.
TEST_F(ResidentBudget, TheReserveIsGivenBackToMakeRoom) {
  void* first = AllocUninitialized(40 * kMegabyte);
  ASSERT_NE(first, nullptr);
  Free(first);
  ASSERT_GE(GetAllocatorStats().reservedBytes, static_cast<std::int64_t>(40 * kMegabyte));
  void* larger = AllocUninitialized(50 * kMegabyte);
  EXPECT_NE(larger, nullptr);
  EXPECT_EQ(GetAllocatorStats().reservedBytes, 0);
  Free(larger);
}

TEST_F(ResidentBudget, NoBudgetRefusesNothing) {
  SetResidentMemoryBudget(0);
  void* block = AllocUninitialized(2 * kRoom);
  EXPECT_NE(block, nullptr);
  Free(block);
}

}  // namespace
}  // namespace host
