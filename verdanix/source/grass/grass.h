// The flower generator object. Registered with the host; it does nothing beyond the host's defaults yet.
#pragma once

#include <cstdint>

#include "grass/flower_params.h"
#include "host/node_data.h"

namespace verdanix {

inline constexpr std::int32_t ID_FLOWER_OBJECT = 1034620;

class Grass : public host::ObjectData {
 public:
  // Allocation function given to the host.
  static host::NodeData* Alloc();
};

bool RegisterGrass();

}  // namespace verdanix
