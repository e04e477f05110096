#include "host/allocator.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace host {
namespace {

std::atomic<std::int64_t> gAllocations{0};
std::atomic<std::int64_t> gFrees{0};
std::atomic<int> gFailuresLeft{0};

// Blocks from this size on are laid out on huge pages.
constexpr std::size_t HUGE_PAGE_BYTES = std::size_t{2} << 20;
constexpr std::size_t HUGE_BLOCK_BYTES = HUGE_PAGE_BYTES;

// A freed large block waiting in the reserve, with the bytes it can hold.
struct ReserveBlock {
  void* block;
  std::size_t capacity;
};

// The reserve of freed large blocks. One lock guards it; only large blocks pass through it, a few hundred
// per tree build, so threads allocating at once rarely meet there.
class LargeBlockReserve {
 public:
  // The smallest kept block that holds `bytes` without wasting more than a quarter of itself or one huge
  // page, taken out of the reserve; nullptr when none fits. (A block aligned to a huge page can hold up to
  // one huge page more than was asked for, depending on where the system placed it: that slack alone must
  // not keep a block of the same request from being reused.)
  // When none fits, kept blocks of at least `bytes` in all (the oldest first) go back to the system, so
  // that the memory a new block takes is not held twice; but the last `LARGE_BLOCK_RESERVE_FLOOR_BYTES`
  // of the reserve stay.
  void* Take(std::size_t bytes) {
    std::vector<void*> released;
    void* block = nullptr;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      auto best = blocks_.end();
      for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (it->capacity < bytes || it->capacity - bytes > std::max(it->capacity / 4, HUGE_PAGE_BYTES)) continue;
        if (best == blocks_.end() || it->capacity < best->capacity) best = it;
      }
      if (best != blocks_.end()) {
        block = best->block;
        reserved_ -= best->capacity;
        blocks_.erase(best);
      } else {
        std::size_t freed = 0;
        while (freed < bytes && reserved_ > LARGE_BLOCK_RESERVE_FLOOR_BYTES && !blocks_.empty()) {
          released.push_back(blocks_.front().block);
          freed += blocks_.front().capacity;
          reserved_ -= blocks_.front().capacity;
          blocks_.erase(blocks_.begin());
        }
      }
    }
    for (void* r : released) std::free(r);
    return block;
  }

  // Keeps `block` for reuse, giving the oldest kept blocks back to the system while the reserve would
  // exceed its bound; a block larger than the whole bound is given back at once.
  void Keep(void* block, std::size_t capacity) {
    std::vector<void*> released;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (capacity > LARGE_BLOCK_RESERVE_BYTES) {
        released.push_back(block);
      } else {
        while (reserved_ + capacity > LARGE_BLOCK_RESERVE_BYTES && !blocks_.empty()) {
          released.push_back(blocks_.front().block);
          reserved_ -= blocks_.front().capacity;
          blocks_.erase(blocks_.begin());
        }
        blocks_.push_back({block, capacity});
        reserved_ += capacity;
      }
    }
    for (void* r : released) std::free(r);
  }

  void ReleaseAll() {
    std::vector<ReserveBlock> released;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      released.swap(blocks_);
      reserved_ = 0;
    }
    for (const ReserveBlock& r : released) std::free(r.block);
  }

  std::size_t ReservedBytes() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return reserved_;
  }

 private:
  std::mutex mutex_;
  std::vector<ReserveBlock> blocks_;  // oldest first
  std::size_t reserved_ = 0;
};

// Never destroyed: modules may free host memory while the process exits.
LargeBlockReserve& Reserve() {
  static auto* reserve = new LargeBlockReserve;
  return *reserve;
}

bool ForcedFailure() {
  int left = gFailuresLeft.load();
  while (left > 0) {
    if (gFailuresLeft.compare_exchange_weak(left, left - 1)) return true;
  }
  return false;
}

void* Counted(void* p) {
  if (p != nullptr) ++gAllocations;
  return p;
}

// A new block of many huge pages: aligned to one and marked for huge pages, so that filling it faults in
// one page per huge page instead of one per small page.
void* FreshHuge(std::size_t bytes, bool zeroed) {
  void* block = nullptr;
  if (posix_memalign(&block, HUGE_PAGE_BYTES, bytes) != 0) return nullptr;
  madvise(block, bytes - bytes % HUGE_PAGE_BYTES, MADV_HUGEPAGE);
  if (zeroed) std::memset(block, 0, bytes);
  return block;
}

void* Fresh(std::size_t bytes, bool zeroed) {
  if (bytes >= LARGE_BLOCK_BYTES) {
    if (void* kept = Reserve().Take(bytes)) {
      if (zeroed) std::memset(kept, 0, bytes);
      return kept;
    }
    if (bytes >= HUGE_BLOCK_BYTES) return FreshHuge(bytes, zeroed);
  }
  return zeroed ? std::calloc(1, bytes) : std::malloc(bytes);
}

}  // namespace

void* Alloc(std::size_t bytes) {
  if (ForcedFailure()) return nullptr;
  return Counted(Fresh(bytes == 0 ? 1 : bytes, true));
}

void* AllocUninitialized(std::size_t bytes) {
  if (ForcedFailure()) return nullptr;
  return Counted(Fresh(bytes == 0 ? 1 : bytes, false));
}

void Free(void* p) {
  if (p == nullptr) return;
  ++gFrees;
  const std::size_t capacity = malloc_usable_size(p);
  if (capacity >= LARGE_BLOCK_BYTES) {
    Reserve().Keep(p, capacity);
  } else {
    std::free(p);
  }
}

AllocatorStats GetAllocatorStats() {
  AllocatorStats s;
  s.allocations = gAllocations.load();
  s.frees = gFrees.load();
  s.live = s.allocations - s.frees;
  s.reservedBytes = static_cast<std::int64_t>(Reserve().ReservedBytes());
  return s;
}

void ReleaseReserve() { Reserve().ReleaseAll(); }

void FailNextAllocations(int count) { gFailuresLeft.store(count < 0 ? 0 : count); }

}  // namespace host
