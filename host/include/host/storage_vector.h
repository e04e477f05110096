// Standard vectors whose storage comes from the host allocator (AllocStorage / Free), for the large lists
// an object holds: a rebuilt object finds its freed lists' memory in the allocator's large-block reserve,
// already mapped, instead of faulting fresh pages in. When memory fails, growth throws std::bad_alloc as
// with the default allocator.
#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <vector>

#include "host/allocator.h"

namespace host {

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

  // Every instance frees what any other allocated.
  template <typename U>
  bool operator==(const StorageAllocator<U>&) const noexcept {
    return true;
  }
};

template <typename T>
using StorageVector = std::vector<T, StorageAllocator<T>>;

}  // namespace host
