// The host's memory allocator. Everything a module hands across the module boundary is allocated here.
//
// Reuse policy: a freed block of at least `kLargeBlockBytes` is not given back to the system at once but
// kept in a reserve of at most `kLargeBlockReserveBytes`; a later request that a kept block holds without
// wasting more than half of it, or more than one huge page (2 MiB), takes that block (the smallest such;
// its pages are mapped already, so a larger block costs a rebuild of another size nothing). Rebuilding a
// generator's output therefore finds its megabyte-sized arrays already mapped instead of faulting fresh
// pages in on every build. A request that no kept block fits first gives back kept blocks of at least its
// size (the oldest first) while the reserve holds more than `kLargeBlockReserveFloorBytes`, so the
// reserve makes a process hold at most that much more than it did before. Below that floor nothing is
// given back on a miss: a build asks for its working arrays, which no kept block fits, before its output
// arrays, and would otherwise give back the very blocks the output arrays fit. When a freed block would
// push the reserve past its bound, the oldest kept blocks go back to the system too. New blocks of 2 MiB
// and more are aligned to huge pages (but not marked for them: see system_memory_posix.cpp). Smaller blocks go straight back to the system
// allocator, whose policy the host fixes when it loads: blocks from `kLargeBlockBytes` on are mapped on
// their own, smaller ones come from its heap, which keeps up to `kSystemHeapKeepBytes` of freed memory
// instead of giving it back at once, so that a rebuild finds its small arrays' pages mapped too. (Left to
// itself the system allocator keeps that much only after it has seen large blocks freed, which the
// reserve keeps.)
// Every function here may be called from several threads at once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// Blocks from this size on pass through the reserve.
inline constexpr std::size_t kLargeBlockBytes = std::size_t{256} << 10;
// The most freed memory the reserve keeps.
inline constexpr std::size_t kLargeBlockReserveBytes = std::size_t{512} << 20;
// What the reserve keeps when a request fits none of its blocks.
inline constexpr std::size_t kLargeBlockReserveFloorBytes = std::size_t{64} << 20;
// The freed memory the system allocator's heap of smaller blocks keeps.
inline constexpr std::size_t kSystemHeapKeepBytes = std::size_t{64} << 20;

// Zero-filled storage of `bytes` bytes, or nullptr when the host has no memory (or a test forces failure).
void* Alloc(std::size_t bytes);
// Stand-in extensions (docs/host.md), called by the host's own containers (`host/array.h`,
// `host/storage_vector.h`) and never by module code: the real host's allocator offers zero-filled
// storage only, which serves the same containers more slowly.
// Storage of `bytes` bytes with unspecified contents, for containers that initialise every element they
// expose; fails, and is counted, like Alloc.
void* AllocUninitialized(std::size_t bytes);
// Storage for the host's own containers (the point and polygon lists of objects, the storage threads keep,
// host/thread_kept.h): like AllocUninitialized, counted and returned with Free, but the failure injection of
// FailNextAllocations does not reach it, so that a test failing the next allocations fails what it aims at
// and not a list's growth (those containers have failure injection of their own). The size limit of
// FailAllocationsLargerThan and FailAllocationNumber do.
void* AllocStorage(std::size_t bytes);
// Returns storage from Alloc, AllocUninitialized or AllocStorage; nullptr is ignored.
void Free(void* p);
// Gives every block kept in the reserve back to the system.
void ReleaseReserve();

// How many requests have failed on the calling thread since it started: those of Alloc, AllocUninitialized
// and AllocStorage that gave nullptr (for any reason, test injection included) and those reported through
// ReportAllocationFailure. The evaluation reads it before and after an output pass, which runs on one
// thread: a pass during which it moved ran out of memory, whatever its generator made of that.
std::int64_t AllocationFailuresOnThisThread();
// Stand-in extension (docs/host.md): code that catches std::bad_alloc from storage the host allocator
// does not give (standard containers) and goes on reports it here, so that it counts as a failed request.
void ReportAllocationFailure();

// Stand-in extension (docs/host.md): a budget of resident memory, for a host program under a limit that
// counts resident memory (a memory control group's), which the system enforces by killing the process, not
// by failing a request. While a budget is set, a request of Alloc, AllocUninitialized, AllocStorage or
// AllocForTheRuntime that would take the process's anonymous resident memory past the budget less
// ResidentMarginBytes fails as if memory had run out (after the reserve and the freed memory the system
// heap keeps are given back, and still there is no room). A new block of `kLargeBlockBytes` or more is
// touched before it is handed out, so that it counts from the start and two threads cannot both be given
// the same room; smaller requests are measured after every MiB a thread has asked for. 0 (the default) sets
// none.
void SetResidentMemoryBudget(std::uint64_t bytes);
std::uint64_t ResidentMemoryBudget();
// What a budget keeps free for the memory that no request is checked against: the kernel's own for the
// process (its page tables), the file cache of output written but not yet dropped, and what each thread
// takes between measurements.
inline constexpr std::uint64_t kResidentMarginBaseBytes = std::uint64_t{4} << 20;
constexpr std::uint64_t ResidentMarginBytes(std::uint64_t budget) { return kResidentMarginBaseBytes + budget / 16; }
// Stand-in extension: storage for the C++ runtime's operator new, which the host program replaces so that
// the runtime's requests keep to the budget too: `bytes` bytes from the system heap (uninitialised), or
// nullptr when the budget or the system has no room. Not counted in GetAllocatorStats and never failed by
// the test injections; given back with FreeForTheRuntime.
void* AllocForTheRuntime(std::size_t bytes);
void FreeForTheRuntime(void* p);

// Counters and failure injection, for tests.
struct AllocatorStats {
  std::int64_t allocations = 0;
  std::int64_t frees = 0;
  std::int64_t live = 0;
  std::int64_t reservedBytes = 0;  // freed large blocks kept for reuse
};
AllocatorStats GetAllocatorStats();
// The next `count` allocations fail (0 turns failure injection off).
void FailNextAllocations(int count);
// The `n`-th request from now on (1 for the next) through Alloc, AllocUninitialized or AllocStorage fails,
// once, and every other succeeds: the harshest case for code that goes on after a failure (0 turns it off).
void FailAllocationNumber(std::int64_t n);
// Every request of more than `bytes` bytes fails, through Alloc, AllocUninitialized and AllocStorage alike,
// until the limit is lifted with 0: a host short of memory, where the largest arrays are the first to fail.
void FailAllocationsLargerThan(std::size_t bytes);

}  // namespace host
