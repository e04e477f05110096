// The exported entry of every module. It checks the host, remembers the module's folder, and hands the
// module's life to PluginStart, PluginEnd and PluginMessage. A load count makes only the first system init
// and the last end do work.
#include "host/module_entry.h"

#include <cstdint>

#include "module_sdk.h"
#include "module_state.h"

namespace {

std::int32_t SystemInit(const host::ModuleInitData* init) {
  if (init == nullptr || init->interfaceVersion < PluginMinimumHostVersion() || init->moduleFolder == nullptr ||
      init->moduleFolder[0] == '\0') {
    return host::MODULE_INIT_REFUSED;
  }
  sdk::BeginLoad(init->moduleFolder);
  return 1;
}

std::int32_t End() {
  if (sdk::LoadCount() == 1) PluginEnd();
  sdk::EndLoad();
  return 1;
}

}  // namespace

extern "C" HOST_MODULE_EXPORT std::int32_t c4d_main(std::int32_t message, void* p1, void*, void*) {
  switch (message) {
    case host::MODULE_MSG_SYSTEM_INIT: return SystemInit(static_cast<const host::ModuleInitData*>(p1));
    case host::MODULE_MSG_START: return PluginStart() ? 1 : 0;
    case host::MODULE_MSG_END: return End();
    case host::MODULE_MSG_VERSION: return host::MODULE_VERSION_ANSWER;
    case host::MODULE_MSG_PLUGIN_MESSAGE: {
      const auto* msg = static_cast<const host::PluginMessageData*>(p1);
      if (msg == nullptr) return 0;
      return PluginMessage(msg->id, msg->data) ? 1 : 0;
    }
    default: return 0;
  }
}
