// The tree generator's description resource, made from its parameter register: the build writes it as
// res/description/oVerdanix.res, so a setting is declared once, in its table row.
#pragma once

#include <string>

namespace verdanix {

// The whole resource: the title image, the settings of the whole tree in id order, then level 1 and each
// further level under its group, every level's settings in the builder's read order.
std::string TreeDescriptionText();

}  // namespace verdanix
