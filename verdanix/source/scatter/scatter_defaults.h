// The values a new scatter object starts with: those of its parameter rows the initialiser writes.
#pragma once

#include "host/objects.h"

namespace verdanix {

// Writes the default of every row the initialiser writes (scatter_param_table.h) into the object's
// container, in table order: 88 values, the version stamp first.
void WriteScatterDefaults(host::BaseObject& op);

}  // namespace verdanix
