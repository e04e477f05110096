/*
 * Keeps one process-wide atomic count of posted update events, which callers read and reset.
 */
#include "host/events.h"

#include <atomic>

namespace host {
namespace {

std::atomic<std::int32_t> gUpdateEvents{0};

}  // namespace

void PostUpdateEvent() { ++gUpdateEvents; }

std::int32_t UpdateEventCount() { return gUpdateEvents; }

void ResetUpdateEventCount() { gUpdateEvents = 0; }

}  // namespace host
