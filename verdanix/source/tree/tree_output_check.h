// The tree's line for the last check of its output (output_check.h): it names the numeric setting of the
// tree's tables furthest from its default, or the linked object whose own points are out of range.
#pragma once

#include <string>

#include "host/objects.h"

namespace verdanix {

// The console line that refuses the unsound output of the tree `op`: it names a linked object whose points
// are out of range, or else the numeric setting furthest from its default.
std::string UnsoundTreeOutputLine(const host::BaseObject& op);

}  // namespace verdanix
