// The flower generator's description resource, made from its parameter tables and its panels: the build
// writes it as res/description/ograss.res, so a setting is declared once, in its table row.
#pragma once

#include <string>

namespace verdanix {

// The whole resource: the title image, the preset group, then each panel's group followed by its
// settings.
std::string FlowerDescriptionText();

}  // namespace verdanix
