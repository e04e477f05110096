// Layout helpers both packs' dialogs use, also for the rows only one pack has.
#pragma once

#include <cstdint>
#include <span>

#include "host/dialog.h"

namespace sylvanset {

// A left-aligned combo box, 10 high, whose entries take the values 0, 1, 2 ... in order.
void AddCombo(host::GeDialog& dialog, std::int32_t id, std::int32_t width, std::span<const char* const> entries);

}  // namespace sylvanset
