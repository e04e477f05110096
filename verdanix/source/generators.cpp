/*
 * Lists the four generators in one table and derives the bake switches from it, so a generator
 * added there brings its own switch along.
 */
#include "generators.h"

#include <array>
#include <vector>

#include "flower/flower_generator.h"
#include "rock/rock_generator.h"
#include "scatter/scatter_generator.h"
#include "shared/bake_mode.h"
#include "tree/tree_generator.h"

namespace verdanix {

std::span<const GeneratorRecord* const> Generators() {
  static const auto kGenerators = std::to_array<const GeneratorRecord*>({
      &TreeGenerator(),
      &FlowerGenerator(),
      &ScatterGenerator(),
      &RockGenerator(),
  });
  return kGenerators;
}

std::span<const BakeSwitch> GeneratorBakeSwitches() {
  // Built on the first call and kept until the program ends, so the returned span stays valid.
  // Generators without a switch add no entry.
  static const std::vector<BakeSwitch> kSwitches = [] {
    std::vector<BakeSwitch> switches;
    for (const GeneratorRecord* generator : Generators()) {
      if (generator->bakeSwitch) switches.push_back(*generator->bakeSwitch);
    }
    return switches;
  }();
  return kSwitches;
}

}  // namespace verdanix
