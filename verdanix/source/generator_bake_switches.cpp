// The generators that follow a document's wind bake: trees stop building while the bake plays, flowers
// show their light preview.
#include <array>

#include "grass/flower_params.h"
#include "shared/bake_mode.h"
#include "shared/generator_ids.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

constexpr std::array<BakeSwitch, 2> kBakeSwitches = {{
    {ID_TREE_OBJECT, TREE_BUILD_ALLOWED, false},
    {ID_FLOWER_OBJECT, FLOWER_BAKE_PREVIEW, true},
}};

}  // namespace

std::span<const BakeSwitch> GeneratorBakeSwitches() { return kBakeSwitches; }

}  // namespace verdanix
