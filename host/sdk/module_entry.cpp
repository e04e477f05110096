// The exported entry of every module. It checks the host, remembers the module's folder, and hands the
// module's life to PluginStart, PluginEnd and PluginMessage. A load count makes only the first system init
// and the last end do work.
#include <cstdint>

#include "host/module_entry.h"
#include "host/resources.h"
#include "module_sdk.h"

namespace sdk {
namespace {

std::string gFolder;
host::StringTable gStrings;
int gLoadCount = 0;

std::int32_t SystemInit(const host::ModuleInitData* init) {
  if (init == nullptr || init->interfaceVersion < PluginMinimumHostVersion() || init->moduleFolder == nullptr ||
      init->moduleFolder[0] == '\0') {
    return host::MODULE_INIT_REFUSED;
  }
  if (gLoadCount++ == 0) gFolder = init->moduleFolder;
  return 1;
}

std::int32_t End() {
  if (gLoadCount == 0) return 1;
  if (--gLoadCount == 0) {
    PluginEnd();
    gStrings.Clear();
  }
  return 1;
}

}  // namespace

const std::string& ModuleFolder() { return gFolder; }
std::string ModulePath(const std::string& relative) { return gFolder + "/" + relative; }
std::string ModuleString(std::int32_t id) { return gStrings.Get(id); }
bool LoadModuleResources() { return host::LoadModuleResources(gFolder, gStrings); }
int LoadCount() { return gLoadCount; }

}  // namespace sdk

extern "C" __attribute__((visibility("default"))) std::int32_t c4d_main(std::int32_t message, void* p1, void*,
                                                                         void*) {
  switch (message) {
    case host::MODULE_MSG_SYSTEM_INIT:
      return sdk::SystemInit(static_cast<const host::ModuleInitData*>(p1));
    case host::MODULE_MSG_START:
      return PluginStart() ? 1 : 0;
    case host::MODULE_MSG_END:
      return sdk::End();
    case host::MODULE_MSG_VERSION:
      return host::MODULE_VERSION_ANSWER;
    case host::MODULE_MSG_PLUGIN_MESSAGE: {
      const auto* msg = static_cast<const host::PluginMessageData*>(p1);
      if (msg == nullptr) return 0;
      return PluginMessage(msg->id, msg->data) ? 1 : 0;
    }
    default:
      return 0;
  }
}
