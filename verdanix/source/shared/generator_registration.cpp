#include "shared/generator_registration.h"

#include "host/bitmap.h"
#include "module_state.h"

namespace verdanix {

bool RegisterGenerator(const GeneratorRegistration& registration) {
  host::BaseBitmap icon;
  icon.Load(sdk::ModulePath(std::string("res/") + registration.iconFile));
  return host::RegisterObjectPlugin(registration.pluginId, sdk::ModuleString(registration.nameStringId),
                                    registration.infoFlags, registration.allocator,
                                    registration.descriptionName, &icon, 0);
}

}  // namespace verdanix
