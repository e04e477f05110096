// The host's timer. The real host's is a clock; values drawn from it (new seeds, names of materials) then
// differ from run to run. Tests and the host program replace its source so that they are reproducible.
#pragma once

#include <functional>

namespace host {

// The timer value in milliseconds since the host started, or the replaced source's value.
double GetTimer();
// Replaces the timer's source; an empty function restores the clock.
void SetTimerSource(std::function<double()> source);

// Replaces the timer's source by one that answers `start` at its first call and `step` more at every call
// after it. Calls from several threads at once get distinct values, in an order the threads decide.
void UseSteppingTimer(double start, double step);

}  // namespace host
