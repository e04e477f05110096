// The images of every module, as each module lists them, with the module's folder name, and the emblems
// of their plug-ins, as each module's records name them: the generators' records and the packs' definitions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "module_emblem.h"
#include "module_images.h"

namespace resources {

struct ModuleCatalogue {
  std::string module;  // its folder under the plug-in folder
  sdk::ModuleImages images;
};

std::vector<ModuleCatalogue> AllModuleImages();
// The emblem of a plug-in's icon and title image; none for a plug-in no catalogue names.
std::optional<sdk::Emblem> EmblemOf(std::int32_t plugin);

}  // namespace resources
