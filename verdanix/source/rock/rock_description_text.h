// The rock generator's description resource, made from its parameter register: the build writes it as
// res/description/orock.res, so a setting is declared once, in its table row.
#pragma once

#include <string>

namespace verdanix {

// The whole resource: every parameter in the table's order.
std::string RockDescriptionText();

}  // namespace verdanix
