// The host's current-state conversion of one object, used where a generator reads another object's mesh.
#pragma once

#include <memory>

#include "host/document.h"
#include "host/objects.h"

namespace verdanix {

// The first object the current-state command makes of `object` in `document`, or nullptr when the
// command fails or makes nothing.
std::unique_ptr<host::BaseObject> CurrentState(host::BaseObject& object, host::BaseDocument& document);

}  // namespace verdanix
