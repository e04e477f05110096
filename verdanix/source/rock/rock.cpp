#include "rock/rock.h"

#include "generator_registration.h"
#include "host_memory.h"

namespace verdanix {

host::NodeData* Rock::Alloc() {
  return AllocInHostMemory<Rock>();
}

bool RegisterRock() {
  return RegisterGenerator(
      {ID_ROCK_OBJECT, 10023, host::HOST_OBJECT_GENERATOR, &Rock::Alloc, "orock", "rocks.tif"});
}

}  // namespace verdanix
