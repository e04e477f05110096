// The words the rows of the flower generator's parameter tables give their sources in: who writes a setting
// into a new object and how the presets write it (flower_param_table.h).
#pragma once

#include <optional>

#include "flower/flower_param_table.h"

namespace verdanix::flower_param_sources {

inline constexpr FlowerParamSource kNone{};
inline constexpr FlowerParamSource kInitialiser{FlowerParamWriter::kInitialiser};
inline constexpr bool kSameInFirstHalf = true;

// The initialiser writes the row's value; every preset writes the setting at `rank`, `base` unless it
// gives its own.
constexpr FlowerParamSource Preset(int rank, std::optional<double> base = {}, bool sameInFirstHalf = false) {
  return {FlowerParamWriter::kInitialiser, rank, base, sameInFirstHalf};
}

}  // namespace verdanix::flower_param_sources
