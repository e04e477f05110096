// The register of the rock generator's parameters as data: every id with its name, the type its readers
// use, the value a new rock object holds, the range the editor holds it to and its unit. The build makes
// the id constants (rock_param_ids.h) and the description resource orock.res from these rows.
#pragma once

#include <cstdint>
#include <span>

#include "shared/param_rows.h"

namespace verdanix {

// Who writes a parameter's value into a new rock object.
enum class RockParamSource : std::uint8_t {
  kNone,         // nobody: the entry is absent
  kInitialiser,  // the defaults initialiser (the curves from its own knots)
};

using RockParam = ParamRow<RockParamSource>;

// Every parameter, in the order the attribute editor shows them; the initialiser writes its rows in this
// order.
std::span<const RockParam> RockParams();
// The row of `id`, or nullptr.
const RockParam* FindRockParam(std::int32_t id);

}  // namespace verdanix
