// Registering the tree generator with the host.
#pragma once

namespace verdanix {

bool RegisterVerdanix();

}  // namespace verdanix
