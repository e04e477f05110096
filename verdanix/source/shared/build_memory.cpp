/*
 * Detects failed allocations by comparing this thread's failure count with the one stored at
 * construction, so a watch must exist before the work it covers.
 */
#include "shared/build_memory.h"

#include "host/allocator.h"

namespace verdanix {

BuildMemoryWatch::BuildMemoryWatch() : failuresBefore_(host::AllocationFailuresOnThisThread()) {}

bool BuildMemoryWatch::RanShort() const { return host::AllocationFailuresOnThisThread() != failuresBefore_; }

std::string OutOfMemoryLine(const std::string& generator, const std::string& objectName, const std::string& part) {
  return generator + ": '" + objectName + "' could not be built (out of memory for its " + part + ")";
}

}  // namespace verdanix
