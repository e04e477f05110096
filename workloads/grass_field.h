// A field of grass: a flower's plants placed by count on a ground mesh, upright, `plants` of them with ten
// grass blades each.
#pragma once

#include <cstdint>

#include "flower/flower_params.h"
#include "host/container.h"
#include "host/objects.h"

namespace verdanix::testing {

inline void SowGrassField(host::BaseObject& flower, const host::BaseObject& ground, std::int32_t plants) {
  host::BaseContainer& data = flower.Data();
  data.SetBool(FLOWER_USE_DISTRIBUTION_OBJECT, true);
  data.SetLink(FLOWER_DISTRIBUTION_OBJECT, ground.AsLink());
  data.SetBool(FLOWER_DISTRIBUTION_BY_COUNT, true);
  data.SetFloat(FLOWER_DISTRIBUTION_UPRIGHT, 1.0);
  data.SetInt32(FLOWER_COUNT_MULTIPLIER, plants);
  data.SetInt32(FLOWER_COUNT, 10);
}

}  // namespace verdanix::testing
