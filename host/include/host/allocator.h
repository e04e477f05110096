// The host's memory allocator. Everything a module hands across the module boundary is allocated here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// Zero-filled storage of `bytes` bytes, or nullptr when the host has no memory (or a test forces failure).
void* Alloc(std::size_t bytes);
// Storage of `bytes` bytes with unspecified contents, for containers that initialise every element they
// expose; fails, and is counted, like Alloc.
void* AllocUninitialized(std::size_t bytes);
// Returns storage from Alloc or AllocUninitialized; nullptr is ignored.
void Free(void* p);

// Counters and failure injection, for tests.
struct AllocatorStats {
  std::int64_t allocations = 0;
  std::int64_t frees = 0;
  std::int64_t live = 0;
};
AllocatorStats GetAllocatorStats();
// The next `count` allocations fail (0 turns failure injection off).
void FailNextAllocations(int count);

}  // namespace host
