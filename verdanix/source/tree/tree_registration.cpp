/*
 * Describes the tree generator in one constant record and hands that same record to the shared
 * registration call, whose result is passed back.
 */
#include "tree/tree_registration.h"

#include "shared/generator_registration.h"
#include "tree/verdanix.h"

namespace verdanix {

const GeneratorRegistration& VerdanixRegistration() {
  static constexpr GeneratorRegistration kRegistration{
      ID_TREE_OBJECT, 10000, host::HOST_OBJECT_GENERATOR, &Verdanix::Alloc, "oVerdanix", "verdanix.tif"};
  return kRegistration;
}

bool RegisterVerdanix() { return RegisterGenerator(VerdanixRegistration()); }

}  // namespace verdanix
