#include <windows.h>

#include <cstdint>

#include "system_memory.h"

namespace host {

namespace {

// Where VirtualAlloc places a block: its first byte is on this boundary, which the process heap's blocks
// never start on as the first byte of a region of their own (a heap block follows its header).
constexpr std::uintptr_t kAllocationGranularity = 64 << 10;

HANDLE Heap() {
  static const HANDLE heap = GetProcessHeap();
  return heap;
}

// True for a block of SystemAllocateHuge: the base of a region VirtualAlloc reserved.
bool IsHugeBlock(void* p) {
  if (reinterpret_cast<std::uintptr_t>(p) % kAllocationGranularity != 0) return false;
  MEMORY_BASIC_INFORMATION info{};
  return VirtualQuery(p, &info, sizeof info) == sizeof info && info.AllocationBase == p;
}

}  // namespace

// The process heap keeps freed small blocks itself and hands blocks above its own threshold to
// VirtualAlloc, which matches the policy asked of the C heap elsewhere; nothing to set.
void SetSystemAllocatorPolicy() {}

void* SystemAllocate(std::size_t bytes, bool zeroed) {
  return HeapAlloc(Heap(), zeroed ? HEAP_ZERO_MEMORY : 0, bytes);
}

// Reserved and committed in whole huge pages straight from the system, which hands them out zero-filled.
// (Large pages proper need a privilege that a user's process seldom has.)
void* SystemAllocateHuge(std::size_t bytes, bool) {
  const std::size_t wholePages = bytes + (kHugePageBytes - bytes % kHugePageBytes) % kHugePageBytes;
  return VirtualAlloc(nullptr, wholePages, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

std::size_t SystemUsableBytes(void* p) {
  if (IsHugeBlock(p)) {
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(p, &info, sizeof info);
    return info.RegionSize;
  }
  return HeapSize(Heap(), 0, p);
}

void SystemFree(void* p) {
  if (IsHugeBlock(p)) {
    VirtualFree(p, 0, MEM_RELEASE);
  } else {
    HeapFree(Heap(), 0, p);
  }
}

// A job object's memory limit makes the request itself fail on Windows, so no budget needs the measure.
std::uint64_t SystemAnonymousResidentBytes() { return 0; }

void SystemGiveBackFreed() { HeapCompact(Heap(), 0); }

}  // namespace host
