// The system calls behind the host allocator: blocks from the C heap, blocks of many huge pages, the
// bytes a block holds, and the process's resident memory. One implementation is built, chosen by the build for the target system.
#pragma once

#include <cstddef>
#include <cstdint>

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

// The process's anonymous resident memory in bytes (its touched heap, stacks and private mappings: what a
// memory control group charges it for besides file cache); 0 where the system does not tell (Windows).
std::uint64_t SystemAnonymousResidentBytes();
// Gives the freed memory the system heap keeps back to the system.
void SystemGiveBackFreed();

}  // namespace host
