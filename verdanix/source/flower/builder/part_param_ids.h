// The ids of the settings every plant part has, one row per part in assembly order. A role the part does
// not have holds 0, which no setting uses, so it reads as the getter's fallback.
#pragma once

#include <cstdint>

#include "flower/builder/flower_settings.h"

namespace verdanix::flower {

struct PartParamIds {
  std::int32_t enabled;
  std::int32_t segments;
  std::int32_t widthSegments;
  std::int32_t sides;
  std::int32_t detailThreshold;
  std::int32_t detailGain;
  std::int32_t profile;
  std::int32_t uvLength;
  std::int32_t uvWidth;
  std::int32_t uvSwap;
  std::int32_t uvSignA;
  std::int32_t uvSignB;
};

const PartParamIds& PartParamIdsOf(Part part);

}  // namespace verdanix::flower
