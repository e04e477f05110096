/*
 * Loads a generator's icon and passes it to the host with the rest of its registration data.
 */
#include "generator_registration.h"

#include "host/bitmap.h"
#include "module_state.h"

namespace verdanix {

bool RegisterGenerator(const GeneratorRegistration& registration) {
  host::BaseBitmap icon;
  const bool loaded = icon.Load(sdk::ModulePath(std::string("res/") + registration.iconFile));
  // This points at the local bitmap, so it is valid only until the function returns.
  const host::BaseBitmap* passed = (loaded || !registration.dropMissingIcon) ? &icon : nullptr;
  return host::RegisterObjectPlugin(registration.pluginId, sdk::ModuleString(registration.nameStringId),
                                    registration.infoFlags, registration.allocator,
                                    registration.descriptionName, passed, 0);
}

}  // namespace verdanix
