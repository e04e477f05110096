/*
 * Turns preset entries into container writes: the entry gives the id and setter, the register's
 * row gives the value.
 */
#include "tree/tree_param_writes.h"

#include <cmath>

#include "tree/tree_param_table.h"

namespace verdanix {

void WriteRegisteredDefault(host::BaseContainer& data, const PresetEntry& entry) {
  const TreeParam* param = FindTreeParam(entry.id);
  if (param == nullptr) return;
  // The row holds its value as a vector, with a scalar in x.
  const host::Vector& v = param->value;
  switch (entry.setter) {
    case PresetSetter::kVector:
      data.SetVector(entry.id, v);
      break;
    case PresetSetter::kInt32:
      // Rounds to the nearest whole number, where a plain cast would truncate: 2.6 is stored as 3.
      data.SetInt32(entry.id, static_cast<std::int32_t>(std::lround(v.x)));
      break;
    case PresetSetter::kFloat:
      data.SetFloat(entry.id, v.x);
      break;
    case PresetSetter::kBool:
      data.SetBool(entry.id, v.x != 0.0);
      break;
  }
}

void WriteRegisteredDefaults(host::BaseContainer& data, std::span<const PresetEntry> entries) {
  for (const PresetEntry& entry : entries) WriteRegisteredDefault(data, entry);
}

}  // namespace verdanix
