// The scatter generator's description resource, made from its parameter register: the build writes it as
// res/description/oQvScatter.res, so a setting is declared once, in its table row.
#pragma once

#include <string>

namespace verdanix {

// The whole resource: the title image, then every parameter by id.
std::string ScatterDescriptionText();

}  // namespace verdanix
