/*
 * Creates flower objects for the host, allocating the instance first and refusing to initialise a
 * null object.
 */
#include "flower/grass.h"

#include "flower/flower_defaults.h"
#include "shared/host_memory.h"

namespace verdanix {

host::NodeData* Grass::Alloc() { return AllocInHostMemory<Grass>(); }

bool Grass::InitDefaults(host::BaseObject* op) { return op != nullptr && InitFlowerDefaults(*op); }

}  // namespace verdanix
