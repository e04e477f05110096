#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

#include "host/allocator.h"
#include "system_memory.h"

namespace host {

void SetSystemAllocatorPolicy() {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BLOCK_BYTES));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(SYSTEM_HEAP_KEEP_BYTES));
}

void* SystemAllocate(std::size_t bytes, bool zeroed) { return zeroed ? std::calloc(1, bytes) : std::malloc(bytes); }

// Aligned to a huge page and marked for huge pages, so that filling it faults in one page per huge page
// instead of one per small page; only the pages the request fills are marked.
void* SystemAllocateHuge(std::size_t bytes, bool zeroed) {
  void* block = nullptr;
  const std::size_t wholePages = bytes + (HUGE_PAGE_BYTES - bytes % HUGE_PAGE_BYTES) % HUGE_PAGE_BYTES;
  if (posix_memalign(&block, HUGE_PAGE_BYTES, wholePages) != 0) return nullptr;
  madvise(block, bytes - bytes % HUGE_PAGE_BYTES, MADV_HUGEPAGE);
  if (zeroed) std::memset(block, 0, bytes);
  return block;
}

std::size_t SystemUsableBytes(void* p) { return malloc_usable_size(p); }

void SystemFree(void* p) { std::free(p); }

}  // namespace host
