// Storage a thread keeps from one call to the next (working arrays, a table remembered from the last
// call), given back when the thread ends. Where memory may be short, a thread_local object is no fit:
// the C++ runtime registers its destructor on the thread's first use by allocating, and a module loaded
// at run time gets its thread_local storage by allocating too, and either ends the process when that
// allocation fails. This storage comes from the host allocator on first use, is found again through the
// host's own per-thread list (which allocates nothing) and is given back by the host's thread-end call:
// when it cannot be made, the caller learns of it (nullptr, a failed request) and goes on without it.
// Stand-in extension (docs/host.md).
#pragma once

#include <cstddef>
#include <new>

namespace host {

// One kind of kept storage; its address tells the kinds apart, so each is a constant of its own.
struct ThreadKeptKind {
  std::size_t bytes;
  void (*construct)(void* storage);  // makes the value; never throws
  void (*destroy)(void* storage);
};

// The calling thread's storage of `kind`, made on its first use by this thread; nullptr when the host has
// no memory for it.
void* ThreadKept(const ThreadKeptKind& kind);

// Gives back every kept storage of the calling thread (the host calls it before it unloads modules, whose
// kinds would be gone).
void ReleaseThreadKept();

// This thread's T, value-initialised on first use; nullptr when the host has no memory for it. T's
// default constructor must not throw.
template <typename T>
T* ThreadKeptOf() {
  static_assert(alignof(T) <= alignof(std::max_align_t));
  static constexpr ThreadKeptKind kKind{sizeof(T), [](void* storage) { ::new (storage) T(); },
                                        [](void* storage) { static_cast<T*>(storage)->~T(); }};
  return static_cast<T*>(ThreadKept(kKind));
}

}  // namespace host
