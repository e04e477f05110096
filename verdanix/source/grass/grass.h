// The flower generator object. Registered with the host; it does nothing beyond the host's defaults yet.
#pragma once

#include <cstdint>

#include "host/node_data.h"

namespace verdanix {

inline constexpr std::int32_t ID_FLOWER_OBJECT = 1034620;
// While on, the flower generator builds only the light preview a wind bake needs.
inline constexpr std::int32_t FLOWER_BAKE_PREVIEW = 10675;

class Grass : public host::ObjectData {
 public:
  // Allocation function given to the host.
  static host::NodeData* Alloc();
};

bool RegisterGrass();

}  // namespace verdanix
