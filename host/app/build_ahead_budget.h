// The memory a single frame's independent objects may take, by their estimates, while they build ahead of
// their turn on the other threads (host::SetEvaluationMemoryBudget).
#pragma once

#include <cstdint>
#include <optional>

namespace vxhost {

// The most a run gives building ahead when the user names no budget: enough for every thread to build a
// default tree or a flower bed ahead, too little for a large preset tree (an Oak estimates 0.87 GB), which
// then builds in its turn, so that a forest of large trees still holds about one of them at a time.
inline constexpr std::uint64_t kDefaultBuildAheadBytes = std::uint64_t{512} << 20;

// The budget of a run: `givenMegabytes` (--build-ahead; 0 builds one object at a time) up to half of
// `memoryLeft`, the memory left for the process (MemoryLeftForTheProcess), the other half staying for the
// object being written and the rest of the machine; without one, kDefaultBuildAheadBytes up to a quarter of
// `memoryLeft`. Nothing builds ahead where the system does not tell what is left (`memoryLeft` 0).
std::uint64_t BuildAheadBudget(std::optional<std::uint64_t> givenMegabytes, std::uint64_t memoryLeft);

}  // namespace vxhost
