// The switches of every part of a flower (grass blades, stems, stem blades, leaves, the heads' stigmas,
// filaments, sepals and petals, branches, sub-branches and the branches' leaves and heads).
#pragma once

#include <cstdint>

#include "flower/flower_params.h"
#include "host/container.h"

namespace verdanix::testing {

inline constexpr std::int32_t kEveryFlowerPart[] = {
    FLOWER_GRASS1_ENABLED,          FLOWER_STEM_ENABLED,
    FLOWER_BLADE_ENABLED,           FLOWER_LEAF_ENABLED,
    FLOWER_STIGMA_ENABLED,          FLOWER_FILAMENT_ENABLED,
    FLOWER_SEPAL_ENABLED,           FLOWER_PETAL_ENABLED,
    FLOWER_BRANCH_ENABLED,          FLOWER_SUBBRANCH_ENABLED,
    FLOWER_BRANCH_LEAF_ENABLED,     FLOWER_BRANCH_STIGMA_ENABLED,
    FLOWER_BRANCH_FILAMENT_ENABLED, FLOWER_BRANCH_PETAL_ENABLED,
};

inline void TurnEveryFlowerPartOn(host::BaseContainer& data) {
  for (std::int32_t part : kEveryFlowerPart) data.SetBool(part, true);
}

}  // namespace verdanix::testing
