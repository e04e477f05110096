// Printing what the host knows about an object: its description and its container.
#pragma once

#include <cstdio>

#include "host/objects.h"

namespace vxhost {

// One line per description entry: id, name, type, parent group, default, limits, cycle entries, the
// unit of a number that has one ("unit=cm", "unit=degrees", "unit=radians"), "reserved" for an id that
// does nothing, and "hidden" when hidden.
// False when the object gives no description.
bool PrintDescription(host::BaseObject& object, std::FILE* out);
// The container of `object` as a scene of that one object, which a run reads back to the same container:
// {"objects": [{"type": TYPE, "parameters": {NAME: VALUE, ...}}]}, in id order, each value in the form a
// scene sets it (splines as their whole knots). Entries a scene cannot set (links and lists, which a
// new object holds empty, and internal state the description does not declare) are left out.
void PrintContainer(host::BaseObject& object, const std::string& type, std::FILE* out);

}  // namespace vxhost
