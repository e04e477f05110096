// A generator registered afresh without its module: the registry and the description resources cleared,
// the plug-in registered, and its description resource read from the built module's folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/description.h"
#include "host/registry.h"

namespace verdanix::testing {

// `resource` names the description file (for example "oVerdanix"), which the registration also names.
// Callers wrap it in ASSERT_NO_FATAL_FAILURE to stop at a failed registration or read.
inline void RegisterGenerator(std::int32_t id, const std::string& name, std::int32_t info,
                              host::NodeDataAllocator allocator, const std::string& resource) {
  host::ResetRegistry();
  host::ResetDescriptionResources();
  ASSERT_TRUE(host::RegisterObjectPlugin(id, name, info, allocator, resource, nullptr, 0));
  host::Description description;
  std::string error;
  ASSERT_TRUE(host::ReadDescriptionFile(std::string(VX_PLUGIN_DIR) + "/verdanix/res/description/" + resource + ".res",
                                        description, error))
      << error;
  host::RegisterDescriptionResource(description);
}

}  // namespace verdanix::testing
