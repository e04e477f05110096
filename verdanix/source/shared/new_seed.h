// The new-seed button shared by the generators: draws a seed from the host clock and the current seed.
#pragma once

#include <cstdint>

#include "host/objects.h"

namespace verdanix {

// Seeds a generator with (clock truncated to int32) + current seed + 1, wrapping, and writes
// (Gaussian × 100000 truncated) remainder 9999 into `seedId` inside one undo step with one change entry.
// The clock saturates at the int32 limits instead of overflowing. True.
bool WriteNewSeed(host::BaseObject& op, std::int32_t seedId);

}  // namespace verdanix
