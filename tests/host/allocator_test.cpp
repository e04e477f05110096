#include "host/allocator.h"

#include "host/objects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace host {
namespace {

class Allocator : public ::testing::Test {
 protected:
  void SetUp() override { ReleaseReserve(); }
  void TearDown() override { ReleaseReserve(); }
};

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

TEST_F(Allocator, AFreedLargeBlockIsReusedForAFittingRequest) {
  void* first = AllocUninitialized(4 * kMegabyte);
  ASSERT_NE(first, nullptr);
  Free(first);
  EXPECT_GE(GetAllocatorStats().reservedBytes, static_cast<std::int64_t>(4 * kMegabyte));
  void* second = AllocUninitialized(4 * kMegabyte - 1000);
  EXPECT_EQ(second, first);
  EXPECT_EQ(GetAllocatorStats().reservedBytes, 0);
  Free(second);
}

// Blocks of huge pages count in whole huge pages wherever the system placed them, so that the blocks of
// equal requests are interchangeable and each finds one of them again.
TEST_F(Allocator, BlocksOfEqualHugeRequestsCountEquallyInTheReserve) {
  const std::size_t bytes = 3 * kMegabyte + 300000;  // not a whole number of huge pages
  void* first = AllocUninitialized(bytes);
  void* second = AllocUninitialized(bytes);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Free(first);
  Free(second);
  EXPECT_EQ(GetAllocatorStats().reservedBytes, static_cast<std::int64_t>(2 * 4 * kMegabyte));
  void* again = AllocUninitialized(bytes);
  EXPECT_TRUE(again == first || again == second);
  Free(again);
}

TEST_F(Allocator, AReusedBlockIsZeroFilledWhenAskedForZeroes) {
  auto* dirty = static_cast<unsigned char*>(AllocUninitialized(kMegabyte));
  ASSERT_NE(dirty, nullptr);
  std::memset(dirty, 0xAB, kMegabyte);
  Free(dirty);
  auto* clean = static_cast<unsigned char*>(Alloc(kMegabyte));
  ASSERT_EQ(clean, dirty);
  for (std::size_t i = 0; i < kMegabyte; i += 4093) ASSERT_EQ(clean[i], 0u) << i;
  EXPECT_EQ(clean[kMegabyte - 1], 0u);
  Free(clean);
}

TEST_F(Allocator, AMissAboveTheFloorGivesBackKeptBlocksOfItsSizeOldestFirst) {
  const std::size_t floor = kLargeBlockReserveFloorBytes;
  void* older = AllocUninitialized(floor);
  void* newer = AllocUninitialized(4 * floor);
  Free(older);
  Free(newer);
  void* small = AllocUninitialized(floor / 4);  // fits neither without wasting most of it
  EXPECT_NE(small, newer);
  const std::int64_t reserved = GetAllocatorStats().reservedBytes;
  EXPECT_GE(reserved, static_cast<std::int64_t>(4 * floor));
  EXPECT_LT(reserved, static_cast<std::int64_t>(5 * floor));
  Free(small);
  // Had the small request taken the older block, freeing it would keep that block's whole size again.
  // (Its address tells nothing: the system may place a new block where it just took one back, and the
  // Windows heap does.)
  EXPECT_LT(GetAllocatorStats().reservedBytes, static_cast<std::int64_t>(4 * floor + floor / 2));
}

TEST_F(Allocator, AMissKeepsAReserveWithinTheFloor) {
  void* older = AllocUninitialized(4 * kMegabyte);
  void* newer = AllocUninitialized(16 * kMegabyte);
  Free(older);
  Free(newer);
  void* small = AllocUninitialized(kMegabyte);  // fits neither, as a build's working array
  EXPECT_NE(small, older);
  EXPECT_NE(small, newer);
  EXPECT_GE(GetAllocatorStats().reservedBytes, static_cast<std::int64_t>(20 * kMegabyte));
  // The later request finds its block still kept.
  void* later = AllocUninitialized(4 * kMegabyte);
  EXPECT_EQ(later, older);
  Free(later);
  Free(small);
}

TEST_F(Allocator, TheReserveNeverHoldsMoreThanItsBound) {
  std::vector<void*> blocks;
  const std::size_t blockBytes = 64 * kMegabyte;
  for (std::size_t held = 0; held <= kLargeBlockReserveBytes + blockBytes; held += blockBytes) {
    blocks.push_back(AllocUninitialized(blockBytes));
    ASSERT_NE(blocks.back(), nullptr);
  }
  for (void* block : blocks) Free(block);
  EXPECT_LE(GetAllocatorStats().reservedBytes, static_cast<std::int64_t>(kLargeBlockReserveBytes));
  EXPECT_GT(GetAllocatorStats().reservedBytes, 0);
}

TEST_F(Allocator, SmallBlocksBypassTheReserve) {
  Free(AllocUninitialized(1000));
  EXPECT_EQ(GetAllocatorStats().reservedBytes, 0);
}

// The lists of a rebuilt object come back to the reserve and are found there by the next object of the
// same size, and the failure injection aimed at other allocations never reaches their growth.
TEST_F(Allocator, ObjectListsPassThroughTheReserveAndEscapeFailureInjection) {
  constexpr std::int32_t kPoints = 100000;  // 2.4 MB of points, 1.6 MB of polygons
  const Vector* firstPoints = nullptr;
  {
    auto first = PolygonObject::Alloc(kPoints, kPoints);
    ASSERT_NE(first, nullptr);
    firstPoints = first->GetPointR();
  }
  EXPECT_GE(GetAllocatorStats().reservedBytes, static_cast<std::int64_t>(kPoints * (sizeof(Vector) + sizeof(Polygon))));
  const AllocatorStats before = GetAllocatorStats();
  FailNextAllocations(1);
  {
    auto second = PolygonObject::AllocReserved(kPoints, kPoints);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Points().capacity(), static_cast<std::size_t>(kPoints));
    EXPECT_EQ(second->GetPointR(), firstPoints) << "the freed point list's block is reused";
    second->Points().resize(kPoints + 1);  // grows past its room
    EXPECT_EQ(GetAllocatorStats().allocations - before.allocations, 3) << "the lists and their growth are counted";
  }
  EXPECT_EQ(AllocUninitialized(16), nullptr) << "the forced failure is still waiting for its target";
  FailNextAllocations(0);
  EXPECT_EQ(GetAllocatorStats().live, before.live);
}

// The size limit stands for a host short of memory: every request above it fails, the object lists'
// included, and nothing below it does, until it is lifted.
TEST_F(Allocator, TheSizeLimitFailsEveryLargerRequestUntilItIsLifted) {
  const AllocatorStats before = GetAllocatorStats();
  FailAllocationsLargerThan(1024);
  EXPECT_EQ(Alloc(1025), nullptr);
  EXPECT_EQ(AllocUninitialized(4096), nullptr);
  EXPECT_EQ(AllocStorage(1025), nullptr);
  EXPECT_EQ(PolygonObject::Alloc(1000, 0), nullptr);
  void* small = Alloc(1024);
  EXPECT_NE(small, nullptr);
  Free(small);
  FailAllocationsLargerThan(0);
  void* large = Alloc(kMegabyte);
  EXPECT_NE(large, nullptr);
  Free(large);
  EXPECT_EQ(GetAllocatorStats().live, before.live);
}

TEST_F(Allocator, ThreadsAllocatingAndFreeingAtOnceLoseNothing) {
  const AllocatorStats before = GetAllocatorStats();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) {
        const std::size_t bytes = (i % 3 == 0 ? kMegabyte : 512) + static_cast<std::size_t>(t) * 64;
        auto* block = static_cast<unsigned char*>(Alloc(bytes));
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block[bytes - 1], 0u);
        block[0] = static_cast<unsigned char>(t);
        Free(block);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  const AllocatorStats after = GetAllocatorStats();
  EXPECT_EQ(after.allocations - before.allocations, 8 * 200);
  EXPECT_EQ(after.live, before.live);
}

}  // namespace
}  // namespace host
