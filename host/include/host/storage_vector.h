// Standard vectors whose storage comes from the host allocator (AllocStorage / Free), for the large lists
// an object holds: a rebuilt object finds its freed lists' memory in the allocator's large-block reserve,
// already mapped, instead of faulting fresh pages in. When memory fails, growth throws std::bad_alloc as
// with the default allocator.
#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>
#include <vector>

#include "host/allocator.h"

namespace host {

namespace detail {
// Set while ResizeForOverwrite grows a list on this thread: the new elements are then left unwritten.
// Defined once, in the host runtime, whose thread storage the system sets up with each thread: a module
// loaded at run time would get storage of its own by allocating on each thread's first use, which ends
// the process when memory is short.
[[gnu::tls_model("initial-exec")]] extern constinit thread_local bool tLeaveNewElementsUnwritten;
}  // namespace detail

template <typename T>
class StorageAllocator {
 public:
  using value_type = T;

  StorageAllocator() = default;
  template <typename U>
  StorageAllocator(const StorageAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    void* storage = AllocStorage(count * sizeof(T));
    if (storage == nullptr) throw std::bad_alloc();
    return static_cast<T*>(storage);
  }
  void deallocate(T* storage, std::size_t) noexcept { Free(storage); }

  // A new element is value-initialised (as by the default allocator), unless ResizeForOverwrite is
  // growing the list. Copies and moves are constructed as by the default allocator.
  template <typename U>
  void construct(U* element) noexcept(std::is_nothrow_default_constructible_v<U>) {
    if (detail::tLeaveNewElementsUnwritten) return;
    ::new (static_cast<void*>(element)) U();
  }

  // Every instance frees what any other allocated.
  template <typename U>
  bool operator==(const StorageAllocator<U>&) const noexcept {
    return true;
  }
};

template <typename T>
using StorageVector = std::vector<T, StorageAllocator<T>>;

// Resizes `list` to `count` elements, leaving the new ones unwritten for a caller that writes every one
// of them before anything reads them: a large list grown by resize() is written twice, zeros first.
// For element types that are plain bits only (trivially copied and destroyed). Throws std::bad_alloc as
// resize() does.
template <typename T>
void ResizeForOverwrite(StorageVector<T>& list, std::size_t count) {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
  struct LeaveUnwritten {
    LeaveUnwritten() { detail::tLeaveNewElementsUnwritten = true; }
    ~LeaveUnwritten() { detail::tLeaveNewElementsUnwritten = false; }
  } leave;
  list.resize(count);
}

}  // namespace host
