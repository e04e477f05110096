// The host's timer. Tests replace its source so that values drawn from it are reproducible.
#pragma once

#include <functional>

namespace host {

// The timer value in milliseconds since the host started, or the replaced source's value.
double GetTimer();
// Replaces the timer's source; an empty function restores the clock.
void SetTimerSource(std::function<double()> source);

}  // namespace host
