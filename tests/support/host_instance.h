// Test plug-ins live in host memory as the modules' instances do: the host frees them through their
// deleting destructor.
#pragma once

#include <new>

#include "host/allocator.h"
#include "host/node_data.h"

namespace vxtest {

// A T constructed in zero-filled host storage; nullptr when the host has no memory.
template <typename T>
host::NodeData* AllocInHostMemory() {
  void* storage = host::Alloc(sizeof(T));
  return storage != nullptr ? new (storage) T() : nullptr;
}

}  // namespace vxtest
