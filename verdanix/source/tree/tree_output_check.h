// The tree's line for the last check of its output (output_check.h): it names the numeric setting of the
// tree's tables furthest from its default.
#pragma once

#include <string>

#include "host/container.h"

namespace verdanix {

// The console line that refuses an unsound tree; it names the numeric setting furthest from its default.
std::string UnsoundTreeOutputLine(const host::BaseContainer& data);

}  // namespace verdanix
