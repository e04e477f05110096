/*
 * Creates tree instances for the host and fills in an object's default settings, failing on a null
 * object.
 */
#include "tree/verdanix.h"

#include "shared/host_memory.h"
#include "tree/tree_defaults.h"

namespace verdanix {

host::NodeData* Verdanix::Alloc() {
  return AllocInHostMemory<Verdanix>();
}

bool Verdanix::InitDefaults(host::BaseObject* op) {
  return op != nullptr && InitTreeDefaults(*this, *op);
}

}  // namespace verdanix
