// Printing what the host knows about an object: its description and its container.
#pragma once

#include <cstdio>

#include "host/objects.h"

namespace vxhost {

// One line per description entry: id, name, type, parent group, default, limits, cycle entries, and
// "hidden" when hidden.
// False when the object gives no description.
bool PrintDescription(host::BaseObject& object, std::FILE* out);
// One line per container entry in id order: id, stored type and value.
void PrintContainer(const host::BaseObject& object, std::FILE* out);

}  // namespace vxhost
