/*
 * Gives the host what it needs to create the generator: the registration record carries Alloc as a
 * function pointer, and RegisterGrass hands that record to RegisterGenerator.
 */
#include "grass/grass.h"

#include "grass/flower_defaults.h"
#include "shared/generator_registration.h"
#include "shared/host_memory.h"

namespace verdanix {

host::NodeData* Grass::Alloc() { return AllocInHostMemory<Grass>(); }

// A null object gives false without reaching InitFlowerDefaults.
bool Grass::InitDefaults(host::BaseObject* op) { return op != nullptr && InitFlowerDefaults(*op); }

const GeneratorRegistration& GrassRegistration() {
  // Static storage keeps the returned reference valid after the call.
  static constexpr GeneratorRegistration kRegistration{
      ID_FLOWER_OBJECT, 10021, host::HOST_OBJECT_GENERATOR, &Grass::Alloc, "ograss", "bloomweave.tif"};
  return kRegistration;
}

bool RegisterGrass() { return RegisterGenerator(GrassRegistration()); }

}  // namespace verdanix
