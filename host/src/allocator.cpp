#include "host/allocator.h"

#include <atomic>
#include <cstdlib>

namespace host {
namespace {

std::atomic<std::int64_t> gAllocations{0};
std::atomic<std::int64_t> gFrees{0};
std::atomic<int> gFailuresLeft{0};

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

}  // namespace

void* Alloc(std::size_t bytes) {
  if (ForcedFailure()) return nullptr;
  return Counted(std::calloc(1, bytes == 0 ? 1 : bytes));
}

void* AllocUninitialized(std::size_t bytes) {
  if (ForcedFailure()) return nullptr;
  return Counted(std::malloc(bytes == 0 ? 1 : bytes));
}

void Free(void* p) {
  if (p == nullptr) return;
  ++gFrees;
  std::free(p);
}

AllocatorStats GetAllocatorStats() {
  AllocatorStats s;
  s.allocations = gAllocations.load();
  s.frees = gFrees.load();
  s.live = s.allocations - s.frees;
  return s;
}

void FailNextAllocations(int count) { gFailuresLeft.store(count < 0 ? 0 : count); }

}  // namespace host
