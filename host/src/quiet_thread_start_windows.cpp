#include "quiet_thread_start.h"

namespace host {

// The system's console events reach a thread of their own; no thread takes them in another's place.
QuietThreadStart::QuietThreadStart() : saved_{} {}

QuietThreadStart::~QuietThreadStart() = default;

}  // namespace host
