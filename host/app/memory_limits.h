// The memory limits a run keeps to. An address-space limit the system keeps by failing the request that
// would pass it. A memory control group's limit the system keeps by ending the process, so the run keeps
// to the room its groups leave it itself: the host allocator refuses what would pass it
// (host::SetResidentMemoryBudget), and the run ends as it does when memory runs out, with nothing written.
#pragma once

#include <cstdint>

namespace vxhost {

// Gives the host allocator the room the process's memory groups leave it now as its budget, and answers
// the tighter of that and the address-space limit, which the run's threads are chosen to fit
// (ThreadsThatFit); 0 when there is neither.
std::uint64_t KeepToMemoryLimits();

}  // namespace vxhost
