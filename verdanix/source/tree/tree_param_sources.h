// The words the rows of the tree generator's parameter tables give their sources in: who writes a setting
// into a new object and how the presets write it (tree_param_table.h).
#pragma once

#include <optional>

#include "tree/tree_param_table.h"

namespace verdanix::tree_param_sources {

inline constexpr TreeParamSource kNone{};
inline constexpr TreeParamSource kInitialiser{TreeParamWriter::kInitialiser};
// The presets' setter types where they are not the readers'.
inline constexpr PresetSetter kWrittenAsFloat = PresetSetter::kFloat;
inline constexpr PresetSetter kWrittenAsBool = PresetSetter::kBool;

// The default tree's preset writes the row's value, at `rank`; every species preset writes `common` there
// unless it gives its own (the skeleton colour has none: each species gives its own).
constexpr TreeParamSource EveryPreset(int rank, std::optional<double> common = {},
                                      std::optional<PresetSetter> setter = {}) {
  return {TreeParamWriter::kPreset, TreePresetList::kEveryPreset, rank, common, setter};
}
// Only the default tree's preset writes the row's value, at `rank` of the order every preset's writes share.
constexpr TreeParamSource DefaultTreeOnly(int rank) {
  return {TreeParamWriter::kPreset, TreePresetList::kDefaultTreeOnly, rank};
}
// The initialiser writes the row's value; while TREE_PRESET_RESETS_EXTRAS is on every preset writes
// `common` (a species its own) at `rank` of the extras, after all its other writes.
constexpr TreeParamSource PresetExtra(int rank, std::optional<double> common = {}) {
  return {TreeParamWriter::kInitialiser, TreePresetList::kExtras, rank, common};
}

}  // namespace verdanix::tree_param_sources
