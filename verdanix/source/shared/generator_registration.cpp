/*
 * Registers a generator under its localised name, with the icon found through the same path
 * function that other code can call.
 */
#include "shared/generator_registration.h"

#include "host/bitmap.h"
#include "module_state.h"

namespace verdanix {

std::string GeneratorIconImage(const GeneratorRegistration& registration) {
  return std::string("res/") + registration.iconFile;
}

bool RegisterGenerator(const GeneratorRegistration& registration) {
  host::BaseBitmap icon;
  // The bitmap is a local, so the pointer handed to the host below is valid only until this
  // function returns.
  icon.Load(sdk::ModulePath(GeneratorIconImage(registration)));
  return host::RegisterObjectPlugin(registration.pluginId, sdk::ModuleString(registration.nameStringId),
                                    registration.infoFlags, registration.allocator,
                                    registration.descriptionName, &icon, 0);
}

}  // namespace verdanix
