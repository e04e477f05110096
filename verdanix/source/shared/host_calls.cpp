/*
 * Keeps one process-wide mode per seam in an array indexed by the HostSeam value, so a new seam
 * needs its own entry.
 */
#include "shared/host_calls.h"

#include <atomic>
#include <cstddef>

namespace verdanix {
namespace {

// By HostSeam.
std::atomic<HostCalls> gSeamCalls[] = {HostCalls::kBatched, HostCalls::kBatched};

std::atomic<HostCalls>& CallsOf(HostSeam seam) { return gSeamCalls[static_cast<std::size_t>(seam)]; }

}  // namespace

// Relaxed order suffices because each mode stands alone and publishes no other data.
void SetHostCalls(HostSeam seam, HostCalls calls) { CallsOf(seam).store(calls, std::memory_order_relaxed); }

HostCalls CurrentHostCalls(HostSeam seam) { return CallsOf(seam).load(std::memory_order_relaxed); }

}  // namespace verdanix
