#include "host/allocator.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "failure_countdown.h"
#include "resident_budget.h"
#include "system_memory.h"
#include "thread_end.h"

namespace host {
namespace {

FailureCountdown gFailuresLeft;
// Requests still to be made before the one that FailAllocationNumber fails; 0 when none is to fail.
std::atomic<std::int64_t> gRequestsBeforeFailure{0};
// Requests larger than this many bytes fail; 0 for no limit (FailAllocationsLargerThan).
std::atomic<std::size_t> gSizeLimit{0};

// Allocations and frees are counted by each thread in counters of its own: one shared counter would take
// a locked increment per allocation, which waits for all of the thread's pending stores and costs more
// than a small allocation itself. Only the owning thread writes its counters (a plain load and store);
// the totals add up the counters of every thread that counted, and a thread's counts are kept when it
// ends.
struct ThreadCounts {
  std::atomic<std::int64_t> allocations{0};
  std::atomic<std::int64_t> frees{0};
  bool ended = false;  // counts that come later go to the totals of ended threads directly
};

class CountRegistry {
 public:
  void Add(ThreadCounts* counts) {
    const std::lock_guard<std::mutex> lock(mutex_);
    counts_.push_back(counts);
  }

  // Keeps the counts of a thread that ends and forgets its counters.
  void Retire(ThreadCounts* counts) {
    const std::lock_guard<std::mutex> lock(mutex_);
    endedAllocations_ += counts->allocations.load(std::memory_order_relaxed);
    endedFrees_ += counts->frees.load(std::memory_order_relaxed);
    counts_.erase(std::find(counts_.begin(), counts_.end(), counts));
  }

  // A count that comes after its thread's counters were retired.
  void AddEnded(bool allocation) {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++(allocation ? endedAllocations_ : endedFrees_);
  }

  void Totals(std::int64_t& r_allocations, std::int64_t& r_frees) {
    const std::lock_guard<std::mutex> lock(mutex_);
    r_allocations = endedAllocations_;
    r_frees = endedFrees_;
    for (const ThreadCounts* counts : counts_) {
      r_allocations += counts->allocations.load(std::memory_order_relaxed);
      r_frees += counts->frees.load(std::memory_order_relaxed);
    }
  }

 private:
  std::mutex mutex_;
  std::vector<ThreadCounts*> counts_;
  std::int64_t endedAllocations_ = 0;
  std::int64_t endedFrees_ = 0;
};

// Never destroyed: threads may count while the process exits.
CountRegistry& Registry() {
  static auto* registry = new CountRegistry;
  return *registry;
}

// Where a thread counts once its own counters are retired: every count goes to the ended totals.
constinit ThreadCounts gEndedCounts{.ended = true};

// This thread's counters, made on its first count. They live on the heap, not in the thread's own
// storage, and the thread-end call is handed them: where thread_local storage is emulated it is freed
// before the thread's last calls, and a thread_local destructor would find a fresh, empty pointer.
[[gnu::tls_model("initial-exec")]] constinit thread_local ThreadCounts* tCounts = nullptr;

void RetireCounts(void* value) {
  auto* counts = static_cast<ThreadCounts*>(value);
  Registry().Retire(counts);
  tCounts = &gEndedCounts;
  delete counts;
}

const ThreadEndCall& CountsEnd() {
  static const auto* end = new ThreadEndCall(RetireCounts);
  return *end;
}

// A thread that finds no memory for counters of its own counts in the ended totals from then on: the
// allocation it is counting must not fail, nor a free throw, because of the counting.
[[gnu::noinline]] ThreadCounts* RegisterThread() {
  auto* counts = new (std::nothrow) ThreadCounts;
  if (counts != nullptr) {
    try {
      Registry().Add(counts);
    } catch (const std::bad_alloc&) {
      delete counts;
      counts = nullptr;
    }
  }
  if (counts == nullptr) {
    tCounts = &gEndedCounts;
    return tCounts;
  }
  CountsEnd().Watch(counts);
  tCounts = counts;
  return counts;
}

void Count(bool allocation) {
  ThreadCounts* counts = tCounts;
  if (counts == nullptr) [[unlikely]] counts = RegisterThread();
  if (counts->ended) [[unlikely]] {
    Registry().AddEnded(allocation);
    return;
  }
  std::atomic<std::int64_t>& counter = allocation ? counts->allocations : counts->frees;
  counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

constexpr std::size_t kHugeBlockBytes = kHugePageBytes;

// A freed large block waiting in the reserve, with the bytes it can hold.
struct ReserveBlock {
  void* block;
  std::size_t capacity;
};

// Whether this thread holds the reserve's lock: the reserve's own bookkeeping may allocate, and a request
// that the resident budget has no room for must not then wait for the lock to give the reserve back.
[[gnu::tls_model("initial-exec")]] constinit thread_local bool tInsideReserve = false;

// The reserve's lock, marked as held by this thread while it is.
class ReserveLock {
 public:
  explicit ReserveLock(std::mutex& mutex) : lock_(mutex) { tInsideReserve = true; }
  ~ReserveLock() { tInsideReserve = false; }
  ReserveLock(const ReserveLock&) = delete;
  ReserveLock& operator=(const ReserveLock&) = delete;

 private:
  std::lock_guard<std::mutex> lock_;
};

// The reserve of freed large blocks. One lock guards it; only large blocks pass through it, a few hundred
// per tree build, so threads allocating at once rarely meet there.
class LargeBlockReserve {
 public:
  // The smallest kept block that holds `bytes` without wasting more than half of itself or one huge
  // page, taken out of the reserve; nullptr when none fits. (Blocks of huge pages count in whole huge pages:
  // the rounding alone must not keep a block of the same request from being reused.)
  // When none fits, kept blocks of at least `bytes` in all (the oldest first) go back to the system, so
  // that the memory a new block takes is not held twice; but the last `kLargeBlockReserveFloorBytes`
  // of the reserve stay.
  void* Take(std::size_t bytes) {
    std::vector<void*> released;
    void* block = nullptr;
    {
      const ReserveLock lock(mutex_);
      auto best = blocks_.end();
      for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        if (it->capacity < bytes || it->capacity - bytes > std::max(it->capacity / 2, kHugePageBytes)) continue;
        if (best == blocks_.end() || it->capacity < best->capacity) best = it;
      }
      if (best != blocks_.end()) {
        block = best->block;
        reserved_ -= best->capacity;
        blocks_.erase(best);
      } else {
        std::size_t freed = 0;
        while (freed < bytes && reserved_ > kLargeBlockReserveFloorBytes && !blocks_.empty()) {
          released.push_back(blocks_.front().block);
          freed += blocks_.front().capacity;
          reserved_ -= blocks_.front().capacity;
          blocks_.erase(blocks_.begin());
        }
      }
    }
    for (void* r : released) SystemFree(r);
    return block;
  }

  // Keeps `block` for reuse, giving the oldest kept blocks back to the system while the reserve would
  // exceed its bound; a block larger than the whole bound is given back at once.
  void Keep(void* block, std::size_t capacity) {
    std::vector<void*> released;
    {
      const ReserveLock lock(mutex_);
      if (capacity > kLargeBlockReserveBytes) {
        released.push_back(block);
      } else {
        while (reserved_ + capacity > kLargeBlockReserveBytes && !blocks_.empty()) {
          released.push_back(blocks_.front().block);
          reserved_ -= blocks_.front().capacity;
          blocks_.erase(blocks_.begin());
        }
        blocks_.push_back({block, capacity});
        reserved_ += capacity;
      }
    }
    for (void* r : released) SystemFree(r);
  }

  void ReleaseAll() {
    std::vector<ReserveBlock> released;
    {
      const ReserveLock lock(mutex_);
      released.swap(blocks_);
      reserved_ = 0;
    }
    for (const ReserveBlock& r : released) SystemFree(r.block);
  }

  std::size_t ReservedBytes() {
    const ReserveLock lock(mutex_);
    return reserved_;
  }

 private:
  std::mutex mutex_;
  std::vector<ReserveBlock> blocks_;  // oldest first
  std::size_t reserved_ = 0;
};

// Fixes the system allocator's policy (see the header) once, when the host is loaded.
const bool gSystemAllocatorPolicySet = [] {
  SetSystemAllocatorPolicy();
  return true;
}();

// Never destroyed: modules may free host memory while the process exits.
LargeBlockReserve& Reserve() {
  static auto* reserve = new LargeBlockReserve;
  return *reserve;
}

// Whether a request of `bytes` bytes lies beyond the test's size limit.
bool BeyondSizeLimit(std::size_t bytes) {
  const std::size_t limit = gSizeLimit.load();
  return limit != 0 && bytes > limit;
}

// Whether this request is the one FailAllocationNumber aims at.
bool IsTheNumberedFailure() {
  std::int64_t left = gRequestsBeforeFailure.load(std::memory_order_relaxed);
  while (left > 0) {
    if (gRequestsBeforeFailure.compare_exchange_weak(left, left - 1)) return left == 1;
  }
  return false;
}

// Failed requests of this thread. A plain integer: a thread_local with a destructor would be registered
// by an allocation on the thread's first use, which fails, and ends the process, when memory is short.
[[gnu::tls_model("initial-exec")]] constinit thread_local std::int64_t tFailures = 0;

void* Counted(void* p) {
  if (p != nullptr) {
    Count(true);
  } else {
    ++tFailures;
  }
  return p;
}

// Whether a request fails before it reaches the system; a request that fails is counted as failed.
bool RefusedBeforeTheSystem(std::size_t bytes, bool injectable) {
  const bool refused = BeyondSizeLimit(bytes) || IsTheNumberedFailure() || (injectable && gFailuresLeft.TakeOne());
  if (refused) ++tFailures;
  return refused;
}

// The bytes a freed block of `usable` bytes counts for in the reserve. A block aligned to huge pages holds
// up to one huge page more than it was asked for, depending on where the system placed it; counting its
// whole huge pages only makes the blocks of equal requests equal. With uneven capacities a request could
// take the block that a larger request of the same build found the build before, and the miss that
// follows gives kept blocks back, which makes more misses in every later build.
std::size_t ReserveCapacity(std::size_t usable) {
  return usable >= kHugeBlockBytes ? usable - usable % kHugePageBytes : usable;
}

void* Fresh(std::size_t bytes, bool zeroed) {
  if (bytes >= kLargeBlockBytes) {
    if (void* kept = Reserve().Take(bytes)) {
      if (zeroed) std::memset(kept, 0, bytes);
      return kept;
    }
    if (bytes >= kHugeBlockBytes) {
      return AllocateWithinBudget(bytes, [bytes, zeroed] { return SystemAllocateHuge(bytes, zeroed); });
    }
  }
  return AllocateWithinBudget(bytes, [bytes, zeroed] { return SystemAllocate(bytes, zeroed); });
}

}  // namespace

void* Alloc(std::size_t bytes) {
  if (RefusedBeforeTheSystem(bytes, true)) return nullptr;
  return Counted(Fresh(bytes == 0 ? 1 : bytes, true));
}

void* AllocUninitialized(std::size_t bytes) {
  if (RefusedBeforeTheSystem(bytes, true)) return nullptr;
  return Counted(Fresh(bytes == 0 ? 1 : bytes, false));
}

void* AllocStorage(std::size_t bytes) {
  if (RefusedBeforeTheSystem(bytes, false)) return nullptr;
  return Counted(Fresh(bytes == 0 ? 1 : bytes, false));
}

void Free(void* p) {
  if (p == nullptr) return;
  Count(false);
  const std::size_t capacity = ReserveCapacity(SystemUsableBytes(p));
  if (capacity >= kLargeBlockBytes) {
    Reserve().Keep(p, capacity);
  } else {
    SystemFree(p);
  }
}

AllocatorStats GetAllocatorStats() {
  AllocatorStats s;
  Registry().Totals(s.allocations, s.frees);
  s.live = s.allocations - s.frees;
  s.reservedBytes = static_cast<std::int64_t>(Reserve().ReservedBytes());
  return s;
}

void ReleaseReserve() { Reserve().ReleaseAll(); }

void GiveBackKeptMemory() {
  if (!tInsideReserve) ReleaseReserve();
  SystemGiveBackFreed();
}

void FailNextAllocations(int count) { gFailuresLeft.Set(count); }

void FailAllocationNumber(std::int64_t n) { gRequestsBeforeFailure.store(n > 0 ? n : 0); }

std::int64_t AllocationFailuresOnThisThread() { return tFailures; }

void ReportAllocationFailure() { ++tFailures; }

void FailAllocationsLargerThan(std::size_t bytes) { gSizeLimit.store(bytes); }

}  // namespace host
