// The register of the tree generator's parameters as data: every id with its name, the type its readers
// use, and the value a new tree object holds with who writes it.
#pragma once

#include <cstdint>
#include <span>

#include "shared/param_rows.h"

namespace verdanix {

// Who writes a parameter's value into a new tree object.
enum class TreeParamSource : std::uint8_t {
  kNone,         // nobody: the entry is absent and reads as its getter's default
  kInitialiser,  // the defaults initialiser itself
  kPreset,       // the default tree's preset, applied by the initialiser
};

// Spline curves are written by the initialiser and have no value in their rows.
using TreeParam = ParamRow<TreeParamSource>;

// The parameters of the whole tree, in id order.
std::span<const TreeParam> TreeGlobalParams();
// The members of the per-level families, family by family, level 1 to 7.
std::span<const TreeParam> TreeLevelParams();
// The row of `id` in either table, or nullptr.
const TreeParam* FindTreeParam(std::int32_t id);

}  // namespace verdanix
