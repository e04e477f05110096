// The new-seed buttons of the generators: a fresh seed from the host's clock, the current seed and the
// seeded generator, written inside one undo step.
#pragma once

#include <cstdint>

#include "host/objects.h"

namespace verdanix {

// Seeds a generator with clock + seed + 1 (the clock truncated toward zero, saturated to int32; the sum
// wraps), draws a Gaussian value g and writes trunc(g x 100000) remainder 9999 into `seedId`, inside one
// undo step with one change entry for the object; then marks the object changed. True.
bool DrawNewSeed(host::BaseObject& op, std::int32_t seedId);

}  // namespace verdanix
