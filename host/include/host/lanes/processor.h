// The one place that asks the processor how wide its vectors are. Every vector path asks here before it
// runs, so one cap narrows them all alike: the environment variable VX_LANES_AT_MOST (read once, at the
// first question) or SetLanesAtMost in a test. With the cap at 1 every result comes from the plain code.
#pragma once

namespace host::lanes {

// The vector widths the code is written for, in doubles per vector.
constexpr int kPlain = 1;
constexpr int kFour = 4;
constexpr int kEight = 8;

// The widest of kPlain, kFour and kEight this processor runs, whatever the cap.
int ProcessorLanes();

// Whether vector code `width` doubles wide may run: the processor runs it and the cap allows it.
bool Runs(int width);

// Vector paths wider than `lanes` are not taken from now on; a cap of kEight or more takes them all.
void SetLanesAtMost(int lanes);

// The cap the environment sets (VX_LANES_AT_MOST, a whole number from 1), or kEight without a valid one.
int LanesAtMostFromEnvironment();

}  // namespace host::lanes
