#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "host/allocator.h"
#include "system_memory.h"

namespace host {

void SetSystemAllocatorPolicy() {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargeBlockBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kSystemHeapKeepBytes));
  // Each further heap the C library makes for a thread reserves 64 MB of address space at once, used or
  // not: under an address-space limit, threads would take address space that a run on one thread does
  // not need, and a run that fits on one thread would fail on several. There every thread shares one heap.
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) mallopt(M_ARENA_MAX, 1);
}

void* SystemAllocate(std::size_t bytes, bool zeroed) { return zeroed ? std::calloc(1, bytes) : std::malloc(bytes); }

// Aligned to a huge page, so that a system that backs such blocks with huge pages by itself can. Not marked
// for huge pages: where the system's memory is fragmented, a marked block makes the kernel compact memory
// on its first touch, which made a rock of 3 million triangles take 0.6 to 1.2 s instead of 0.6, and the
// largest example scene more than twice its time.
//
// The C heap aligns such a block within a mapping of one huge page more, starting at the mapping's first
// boundary, so the block holds what was asked for and whatever of that page lies beyond it: less than a
// huge page, but all of it where the system put the mapping one page below a boundary (one placement in
// 512). That block would count a huge page more in the reserve than its equals, which is what the reserve
// counts whole huge pages to avoid; it is swapped for one mapped beside it, which lies elsewhere.
void* SystemAllocateHuge(std::size_t bytes, bool zeroed) {
  const std::size_t wholePages = bytes + (kHugePageBytes - bytes % kHugePageBytes) % kHugePageBytes;
  const auto alignedBlock = [wholePages]() -> void* {
    void* block = nullptr;
    return posix_memalign(&block, kHugePageBytes, wholePages) == 0 ? block : nullptr;
  };
  void* block = alignedBlock();
  if (block != nullptr && malloc_usable_size(block) >= wholePages + kHugePageBytes) {
    void* other = alignedBlock();
    if (other != nullptr) {
      std::free(block);
      block = other;
    }
  }
  if (block != nullptr && zeroed) std::memset(block, 0, bytes);
  return block;
}

std::size_t SystemUsableBytes(void* p) { return malloc_usable_size(p); }

void SystemFree(void* p) { std::free(p); }

// Resident pages less those of files (the second and third numbers of statm). Read with the system calls
// themselves: the C library's streams allocate, and this is asked on the way to allocating.
std::uint64_t SystemAnonymousResidentBytes() {
  const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  char text[128];
  const ssize_t got = ::read(file, text, sizeof text);
  ::close(file);
  if (got <= 0) return 0;
  std::uint64_t pages[3] = {};  // size, resident, shared
  const char* at = text;
  const char* end = text + got;
  for (std::uint64_t& value : pages) {
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc{} || next == end) return 0;
    at = next + 1;
  }
  const std::uint64_t resident = pages[1];
  const std::uint64_t shared = pages[2];
  if (shared > resident) return 0;
  return (resident - shared) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

void SystemGiveBackFreed() { malloc_trim(0); }

}  // namespace host
