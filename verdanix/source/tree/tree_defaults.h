// The defaults initialiser of a new tree object.
#pragma once

#include <span>

#include "host/objects.h"
#include "tree/presets/preset_entry_list.h"

namespace verdanix {

class Verdanix;

// The settings no preset touches, in the order the initialiser writes them after the default tree.
std::span<const PresetEntry> TreeInitialiserEntries();

// Stamps the data version, gives the object its phong tag, applies the default tree, writes the settings
// no preset touches and the four spline curves. False when the host cannot supply a spline value: the
// curves from that one on are not written.
bool InitTreeDefaults(Verdanix& tree, host::BaseObject& op);

}  // namespace verdanix
