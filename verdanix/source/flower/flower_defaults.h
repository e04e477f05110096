// The defaults initialiser of a new flower object.
#pragma once

#include "host/objects.h"

namespace verdanix {

// Stamps the data version, remakes the phong tag (no angle limit, angle pi, the old tag's third switch
// carried over), writes every default setting from the parameter register and then the profile curves.
// False when the host cannot supply spline data: the curves from that one on are not written.
bool InitFlowerDefaults(host::BaseObject& op);

}  // namespace verdanix
