// Registering one generator object type with the host.
#pragma once

#include <cstdint>
#include <string>

#include "host/registry.h"

namespace verdanix {

struct GeneratorRegistration {
  std::int32_t pluginId;
  std::int32_t nameStringId;  // the display name in the module's strings
  std::int32_t infoFlags;
  host::NodeDataAllocator allocator;
  const char* descriptionName;
  const char* iconFile;  // under the module's res folder
  // Pass no icon at all when the image cannot be loaded (otherwise the bitmap goes as it loaded).
  bool dropMissingIcon;
};

// Loads the icon at scale 1.0, registers, releases the icon; the host's result.
bool RegisterGenerator(const GeneratorRegistration& registration);

}  // namespace verdanix
