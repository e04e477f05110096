#include "memory_limits.h"

#include <algorithm>
#include <optional>

#include "host/allocator.h"
#include "system_io.h"

namespace vxhost {

std::uint64_t KeepToMemoryLimits() {
  const std::uint64_t addressSpace = AddressSpaceLimit();
  const std::optional<std::uint64_t> room = RoomInTheMemoryGroups();
  if (!room) return addressSpace;
  // No room at all is still a budget, under which every request fails.
  const std::uint64_t budget = std::max<std::uint64_t>(*room, 1);
  host::SetResidentMemoryBudget(budget);
  return addressSpace == 0 ? budget : std::min(addressSpace, budget);
}

}  // namespace vxhost
