// The species labels shown under the preset buttons.
#pragma once

#include <cstdint>
#include <string_view>

#include "tree_pack_ids.h"

namespace sylvanset1 {

// The label of species 0 to 50 ("01-Abies Grandis" ... "51-Filamentia"); empty for any other number.
std::string_view SpeciesLabel(std::int32_t species);

}  // namespace sylvanset1
