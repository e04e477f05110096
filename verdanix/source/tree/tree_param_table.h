// The register of the tree generator's parameters as data: every id with its name, the type its readers
// use, the value a new tree object holds with who writes it, and how the presets write it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "shared/param_rows.h"
#include "tree/presets/preset_entry_list.h"

namespace verdanix {

// Who writes a parameter's value into a new tree object.
enum class TreeParamWriter : std::uint8_t {
  kNone,         // nobody: the entry is absent and reads as its getter's default
  kInitialiser,  // the defaults initialiser itself
  kPreset,       // the default tree's preset, applied by the initialiser
};

// The presets' lists of writes a setting belongs to.
enum class TreePresetList : std::uint8_t {
  kNone,
  kEveryPreset,      // every preset's: the default tree's and each species'
  kDefaultTreeOnly,  // the default tree's preset's only
  kExtras,           // every preset's, after the others and only while TREE_PRESET_RESETS_EXTRAS is on
};

// Who writes a setting into a new tree object, and how the presets write it: their list, its rank there
// (a list is written by ascending rank; the default tree's writes and every preset's share one order),
// the value each species writes unless it gives its own, and the setter type where the presets write
// another than the readers use. The build makes the presets' lists from these (tree_preset_lists.h).
struct TreeParamSource {
  TreeParamWriter writer = TreeParamWriter::kNone;
  TreePresetList list = TreePresetList::kNone;
  int rank = 0;
  std::optional<double> common = {};
  std::optional<PresetSetter> setter = {};
};

constexpr bool WritesValue(const TreeParamSource& source) { return source.writer != TreeParamWriter::kNone; }

// Spline curves are written by the initialiser and have no value in their rows.
using TreeParam = ParamRow<TreeParamSource>;

// The parameters of the whole tree, in id order.
std::span<const TreeParam> TreeGlobalParams();
// The members of the per-level families, family by family, level 1 to 7.
std::span<const TreeParam> TreeLevelParams();
// The row of `id` in either table, or nullptr.
const TreeParam* FindTreeParam(std::int32_t id);

}  // namespace verdanix
