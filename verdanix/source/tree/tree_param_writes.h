// Writing tree parameters into a container from the parameter register: the value of the id's row,
// stored with the setter type the writer uses.
#pragma once

#include <span>

#include "host/container.h"
#include "tree/presets/preset_entry_list.h"

namespace verdanix {

// Writes `entry` with the register's default for its id (nothing for an id the register does not know).
void WriteRegisteredDefault(host::BaseContainer& data, const PresetEntry& entry);
// The same for a list of entries, in order.
void WriteRegisteredDefaults(host::BaseContainer& data, std::span<const PresetEntry> entries);

}  // namespace verdanix
