// Registering the tree generator with the host.
#pragma once

#include "shared/generator_registration.h"

namespace verdanix {

const GeneratorRegistration& VerdanixRegistration();
bool RegisterVerdanix();

}  // namespace verdanix
