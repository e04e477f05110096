// Plug-in instances live in host memory: the host frees them through their deleting destructor.
#pragma once

#include <new>

#include "host/allocator.h"
#include "host/node_data.h"

namespace verdanix {

// Asks the host allocator for zero-filled storage and constructs a T in it; nullptr when the host has
// no memory.
template <typename T>
host::NodeData* AllocInHostMemory() {
  void* storage = host::Alloc(sizeof(T));
  if (storage == nullptr) return nullptr;
  return new (storage) T();
}

}  // namespace verdanix
