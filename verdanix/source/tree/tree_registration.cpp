#include "tree/tree_registration.h"

#include "shared/generator_registration.h"
#include "tree/verdanix.h"

namespace verdanix {

bool RegisterVerdanix() {
  return RegisterGenerator(
      {ID_TREE_OBJECT, 10000, host::HOST_OBJECT_GENERATOR, &Verdanix::Alloc, "oVerdanix", "verdanix.tif"});
}

}  // namespace verdanix
