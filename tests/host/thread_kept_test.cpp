/*
 * Checks storage that a thread gets once per type and finds again on later calls. Several tests
 * run in a thread of their own, so that nothing kept by an earlier test is found and the
 * allocator's counts start from a known state.
 */
#include "host/thread_kept.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "host/allocator.h"
#include "host/array.h"

namespace host {
namespace {

struct Counter {
  std::int64_t calls = 0;
};
struct Scratch {
  VectorArray points;
};

TEST(ThreadKept, EachThreadFindsItsOwnStorageOfEachKindAgain) {
  Counter* first = ThreadKeptOf<Counter>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->calls, 0) << "made value-initialised";
  ++first->calls;
  EXPECT_EQ(ThreadKeptOf<Counter>(), first);
  EXPECT_NE(static_cast<void*>(ThreadKeptOf<Scratch>()), static_cast<void*>(first));
  const Counter* other = nullptr;
  // Joining first makes the pointer readable here. It is compared but not followed, since its
  // storage ended with the thread.
  std::thread([&other] { other = ThreadKeptOf<Counter>(); }).join();
  EXPECT_NE(other, first);
  EXPECT_EQ(ThreadKeptOf<Counter>()->calls, 1);
}

TEST(ThreadKept, AThreadsStorageAndWhatItHoldsGoBackWhenTheThreadEnds) {
  const std::int64_t live = GetAllocatorStats().live;
  std::thread([] {
    Scratch* scratch = ThreadKeptOf<Scratch>();
    ASSERT_NE(scratch, nullptr);
    // Gives the kept object memory of its own, so the live count also shows whether its contents
    // were released.
    ASSERT_TRUE(scratch->points.Resize(1000));
    ASSERT_NE(ThreadKeptOf<Counter>(), nullptr);
  }).join();
  EXPECT_EQ(GetAllocatorStats().live, live);
}

TEST(ThreadKept, WithoutMemoryTheCallerIsToldAndTheFailureCounted) {
  std::thread([] {
    const std::int64_t failures = AllocationFailuresOnThisThread();
    FailAllocationNumber(1);
    EXPECT_EQ(ThreadKeptOf<Counter>(), nullptr);
    // Ends the forced failure before the retry below.
    FailAllocationNumber(0);
    EXPECT_EQ(AllocationFailuresOnThisThread(), failures + 1);
    EXPECT_NE(ThreadKeptOf<Counter>(), nullptr) << "made on the next call that finds memory";
  }).join();
}

TEST(ThreadKept, ReleasingGivesBackThisThreadsStorageAndLaterCallsMakeItAnew) {
  std::thread([] {
    const std::int64_t live = GetAllocatorStats().live;
    ThreadKeptOf<Counter>()->calls = 5;
    // Pointers handed out earlier on this thread are no longer valid after this.
    ReleaseThreadKept();
    EXPECT_EQ(GetAllocatorStats().live, live);
    EXPECT_EQ(ThreadKeptOf<Counter>()->calls, 0);
  }).join();
}

}  // namespace
}  // namespace host
