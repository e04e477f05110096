// Registering one generator object type with the host.
#pragma once

#include <cstdint>
#include <string>

#include "host/registry.h"

namespace verdanix {

struct GeneratorRegistration {
  std::int32_t pluginId;
  std::int32_t nameStringId;  // the display name's id in the module's strings
  const char* displayName;    // its text: the build writes the module's strings from these rows
  std::int32_t infoFlags;
  host::NodeDataAllocator allocator;
  const char* descriptionName;
  const char* iconFile;  // under the module's res folder
};

// The icon's file, relative to the module folder.
std::string GeneratorIconImage(const GeneratorRegistration& registration);

// Loads the icon, registers, releases the icon; the host's result. The host keeps its own copy of the
// icon; an image that cannot be loaded registers the generator without one.
bool RegisterGenerator(const GeneratorRegistration& registration);

}  // namespace verdanix
