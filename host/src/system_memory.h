// The system calls behind the host allocator: blocks from the C heap, blocks of many huge pages, and the
// bytes a block holds. One implementation is built, chosen by the build for the target system.
#pragma once

#include <cstddef>

namespace host {

// Blocks from this size on are laid out on huge pages.
inline constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

// Fixes the system allocator's policy described in host/allocator.h; called once, when the host loads.
void SetSystemAllocatorPolicy();

// A block of `bytes` bytes from the system heap (zero-filled when `zeroed`), or nullptr.
void* SystemAllocate(std::size_t bytes, bool zeroed);
// A block of `bytes` (at least one huge page) asked for in whole huge pages, so that it counts for the
// same capacity in the reserve wherever the system places it; nullptr when there is no memory.
void* SystemAllocateHuge(std::size_t bytes, bool zeroed);
// The bytes the block `p` from either call above can hold.
std::size_t SystemUsableBytes(void* p);
// Gives a block from either call above back to the system.
void SystemFree(void* p);

}  // namespace host
