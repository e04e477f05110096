// The images of every module, as each module lists them, with the module's folder name.
#pragma once

#include <string>
#include <vector>

#include "emblem_painter.h"
#include "module_images.h"

namespace resources {

struct ModuleCatalogue {
  std::string module;  // its folder under the plug-in folder
  sdk::ModuleImages images;
};

std::vector<ModuleCatalogue> AllModuleImages();
// The emblem of a plug-in's icon and title image.
Emblem EmblemOf(std::int32_t plugin);

}  // namespace resources
