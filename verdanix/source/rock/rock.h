// The rock generator object. Registered with the host; it does nothing beyond the host's defaults yet.
#pragma once

#include <cstdint>

#include "host/node_data.h"

namespace verdanix {

inline constexpr std::int32_t ID_ROCK_OBJECT = 1035502;

class Rock : public host::ObjectData {
 public:
  // Allocation function given to the host.
  static host::NodeData* Alloc();
};

bool RegisterRock();

}  // namespace verdanix
