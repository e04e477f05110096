// The register of the scatter generator's parameters as data: every id with its name, the type its
// readers use and the value a new scatter object holds, and the entries of its drop-downs. The build makes
// the id constants (scatter_param_ids.h) and the description resource oQvScatter.res from these rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shared/param_rows.h"

namespace verdanix {

// Who writes a parameter's value into a new scatter object.
enum class ScatterParamSource : std::uint8_t {
  kNone,         // nobody: the entry is absent and reads as the host's empty value
  kInitialiser,  // the defaults initialiser
};

using ScatterParam = ParamRow<ScatterParamSource>;

// An entry of a drop-down: the drop-down's id, the entry's own id and name.
struct ScatterCycleEntry {
  std::int32_t cycle;
  std::int32_t id;
  std::string_view name;
};

// Every parameter: first those the initialiser writes, in the order it writes them (the version stamp
// first), then those it leaves absent, by id.
std::span<const ScatterParam> ScatterParams();
// The row of `id`, or nullptr.
const ScatterParam* FindScatterParam(std::int32_t id);
// The drop-downs' entries, each drop-down's in the order the editor lists them.
std::span<const ScatterCycleEntry> ScatterCycleEntries();

}  // namespace verdanix
