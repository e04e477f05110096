// The host's update event: posted after a change so that the editor redraws. The stand-in counts posts.
#pragma once

#include <cstdint>

namespace host {

void PostUpdateEvent();
std::int32_t UpdateEventCount();
void ResetUpdateEventCount();

}  // namespace host
