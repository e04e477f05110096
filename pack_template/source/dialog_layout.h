// Layout helpers both packs' dialogs use, also for the rows only one pack has.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host/dialog.h"

namespace sylvanset {

// The entries of the render-engine combo, in the order of the engine values.
inline constexpr std::array<const char*, 6> kEngineEntries = {"Cinema 4D", "Octane", "Arnold",
                                                              "Redshift",  "Corona", "VRay"};

// A left-aligned combo box, 10 high, whose entries take the values 0, 1, 2 ... in order.
void AddCombo(host::GeDialog& dialog, std::int32_t id, std::int32_t width, std::span<const char* const> entries);

}  // namespace sylvanset
