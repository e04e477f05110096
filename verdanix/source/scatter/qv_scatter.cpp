#include "scatter/qv_scatter.h"

#include "generator_registration.h"
#include "host_memory.h"

namespace verdanix {
namespace {

// A generator that takes its child objects as input; 1024 is a further host flag the scatter carries.
constexpr std::int32_t kScatterInfoFlags = host::HOST_OBJECT_GENERATOR + host::HOST_OBJECT_INPUT + 1024;

}  // namespace

host::NodeData* QvScatter::Alloc() {
  return AllocInHostMemory<QvScatter>();
}

bool RegisterQvScatter() {
  return RegisterGenerator(
      {ID_SCATTER_OBJECT, 10022, kScatterInfoFlags, &QvScatter::Alloc, "oQvScatter", "scatterlace.tif"});
}

}  // namespace verdanix
