// The protocol between the host and a module: every module exports `c4d_main`, which the host calls with
// one of the entry messages below.
#pragma once

#include <cstdint>

namespace host {

// The interface version this host offers; a module refuses a host below its own minimum.
constexpr std::int32_t HOST_INTERFACE_VERSION = 2024000;

// Entry messages (the first argument of c4d_main).
constexpr std::int32_t MODULE_MSG_SYSTEM_INIT = 1;  // p1: const ModuleInitData*
constexpr std::int32_t MODULE_MSG_START = 2;
constexpr std::int32_t MODULE_MSG_END = 3;
constexpr std::int32_t MODULE_MSG_VERSION = 4;         // answered with MODULE_VERSION_ANSWER
constexpr std::int32_t MODULE_MSG_PLUGIN_MESSAGE = 5;  // p1: const PluginMessageData*

constexpr std::int32_t MODULE_VERSION_ANSWER = 5;
constexpr std::int32_t MODULE_INIT_REFUSED = -3;

// Plug-in message ids at the module level.
constexpr std::int32_t PLUGIN_MSG_LOAD_RESOURCES = 1;

struct ModuleInitData {
  std::int32_t interfaceVersion = HOST_INTERFACE_VERSION;
  const char* moduleFolder = nullptr;  // the module's own folder, holding its res/
};

struct PluginMessageData {
  std::int32_t id = 0;
  void* data = nullptr;
};

// Marks the module's entry as exported from its shared library (a DLL on Windows).
#ifdef _WIN32
#define HOST_MODULE_EXPORT __declspec(dllexport)
#else
#define HOST_MODULE_EXPORT __attribute__((visibility("default")))
#endif

using ModuleEntry = std::int32_t (*)(std::int32_t message, void* p1, void* p2, void* p3);
constexpr const char* MODULE_ENTRY_SYMBOL = "c4d_main";

}  // namespace host
